/*
 * Checks that osVersionFlagsFor turns a major and minor version into the expected set of version
 * flags, and that the Linux profile sets only isOS11OrLater. Expected values come from a helper
 * that sets only the listed bool members.
 */
#include "platform/OsVersion.h"

#include <gtest/gtest.h>

namespace {
struct OsCase {
    int major, minor;
    OsVersionFlags expected;
};

// Starts from a default-constructed OsVersionFlags and sets each listed pointer-to-member to true.
// Equality with the tested result therefore relies on every unlisted member keeping its default
// value.
OsVersionFlags flags(std::initializer_list<bool OsVersionFlags::*> set) {
    OsVersionFlags f;
    for (auto member : set)
        f.*member = true;
    return f;
}
} // namespace

TEST(OsVersionFlags, RuleDerivesFlagsFromVersion) {
    const OsCase cases[] = {
        {13, 0, flags({&OsVersionFlags::isOS11OrLater, &OsVersionFlags::isOS13})},
        {14, 2, flags({&OsVersionFlags::isOS11OrLater})},
        {11, 0, flags({&OsVersionFlags::isOS11OrLater})},
        {10, 15, flags({&OsVersionFlags::isOS10_15, &OsVersionFlags::isOS10_11To10_15})},
        {10, 12, flags({&OsVersionFlags::isOS10_11To10_15})},
        {10, 16, flags({&OsVersionFlags::isOS11OrLater})},
        {10, 7, flags({&OsVersionFlags::isOS10_7})},
        {10, 10, flags({&OsVersionFlags::isOS10_10})},
        {10, 1, flags({&OsVersionFlags::isOS10_11To10_15})}, // "10.1" is not "10.10"
        {0, 0, flags({&OsVersionFlags::isOS10_11To10_15})},  // unreadable version
    };
    // Streaming major.minor after each expectation names the failing case. For example, 10.1 must
    // land in the 10.11-to-10.15 range rather than being read as 10.10.
    for (const OsCase& c : cases)
        EXPECT_EQ(osVersionFlagsFor(c.major, c.minor), c.expected) << c.major << "." << c.minor;
}

TEST(OsVersionFlags, LinuxProfileIsNewestSystemOnly) {
    EXPECT_EQ(linuxOsProfile(), flags({&OsVersionFlags::isOS11OrLater}));
}
