#pragma once

#include <QString>

// The operating-system flags that some texts, paths and queries depend on.
struct OsVersionFlags {
    bool isOS10_7 = false;
    bool isOS10_8 = false;
    bool isOS10_9 = false;
    bool isOS10_10 = false;
    bool isOS10_11To10_15 = false;
    bool isOS10_15 = false;
    bool isOS11OrLater = false;
    bool isOS13 = false;

    bool operator==(const OsVersionFlags&) const = default;
};

// The rule that derives the flags from a (major, minor) version; (0, 0) when unknown.
OsVersionFlags osVersionFlagsFor(int major, int minor);
// The version text the rule logs: "major.minor".
QString osVersionText(int major, int minor);
// Linux runs with a fixed profile: the newest system the flags know of.
OsVersionFlags linuxOsProfile();

// The process-wide flags, set once at start-up and read afterwards.
OsVersionFlags& osFlags();
