/*
 * Runs the built scan binary as a child process on fixture trees and checks its stdout groups, its
 * stderr statistics, where the cache file lands, and the exit codes for bad arguments.
 */
#include "ScanFixture.h"

#include <QFile>
#include <QProcess>
#include <algorithm>
#include <gtest/gtest.h>

namespace {
struct ScanRun {
    // Stays -1 when the process does not finish within the 30-second wait, so the exit-code
    // assertions fail.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

ScanRun runScan(const QStringList& arguments) {
    QProcess process;
    process.start(TESSALINE_SCAN_BINARY, arguments);
    ScanRun run;
    if (!process.waitForFinished(30000))
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Members are printed in the order the walk met them, which is the file system's own.
QByteArray sortedWithinGroups(const QByteArray& output) {
    // A blank line closes a group. Output ending in "\n" leaves an empty last element, which
    // flushes the final group.
    QByteArrayList groups = output.split('\n');
    QByteArrayList result;
    QByteArrayList group;
    for (const QByteArray& line : groups) {
        if (!line.isEmpty()) {
            group += line;
            continue;
        }
        // Example: "d\nc\n\nb\na\n" becomes "c\nd\n" and "a\nb\n", joined back as
        // "c\nd\n\na\nb\n".
        std::sort(group.begin(), group.end());
        if (!group.isEmpty())
            result += group.join('\n') + '\n';
        group.clear();
    }
    return result.join('\n');
}

TEST(TessalineScanCli, PrintsEachGroupOnceWithABlankLineBetween) {
    ScanFixture tree;
    tree.write("a/one", content(0, 20000));
    tree.write("b/one copy", content(0, 20000));
    tree.write("c", content(1, 30000));
    tree.write("d", content(1, 30000));
    tree.write("small", content(2, 100));
    tree.write("small copy", content(2, 100));
    // A third copy of c sits under the excluded folder; the expected two-member group shows the
    // exclusion took effect.
    tree.write("skip/c", content(1, 30000));
    const QString r = tree.root();
    // Both the root and root/a are given, so a/one can be reached twice yet must be printed only
    // once.
    const ScanRun run = runScan({"--stats", "--exclude", r + "/skip", r, r + "/a"});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    // Larger files come first; the default minimum size leaves the small pair out.
    EXPECT_EQ(sortedWithinGroups(run.out),
              QFile::encodeName(r + "/c\n" + r + "/d\n\n" + r + "/a/one\n" + r + "/b/one copy\n"));
    // Statistics go to stderr, keeping stdout limited to the groups.
    EXPECT_TRUE(run.err.contains("groups: 2")) << run.err.constData();
    // Without --cache the application's cache is used.
    EXPECT_TRUE(QFile::exists(tree.cacheFile()));
}

TEST(TessalineScanCli, HonoursMinimumSizeAndCacheOptions) {
    ScanFixture tree;
    tree.write("small", content(2, 100));
    tree.write("small copy", content(2, 100));
    // The cache sits beside the tree rather than in it, so the scan never sees it as a file.
    const QString cache = tree.root() + "/../own.db";
    const ScanRun run = runScan({"--min-size", "1", "--cache", cache, tree.root()});
    ASSERT_EQ(run.exitCode, 0) << run.err.constData();
    EXPECT_EQ(sortedWithinGroups(run.out),
              QFile::encodeName(tree.root() + "/small\n" + tree.root() + "/small copy\n"));
    EXPECT_TRUE(QFile::exists(cache));
    EXPECT_FALSE(QFile::exists(tree.cacheFile()));

    const ScanRun noCache = runScan({"--min-size", "1", "--no-cache", tree.root()});
    // Scanning without a cache must give byte-for-byte the same groups.
    EXPECT_EQ(noCache.out, run.out);
    EXPECT_FALSE(QFile::exists(tree.cacheFile()));
}

TEST(TessalineScanCli, RefusesBadArguments) {
    // Exit code 2 covers three cases: no path at all, a size that is not a number, and conflicting
    // cache options.
    EXPECT_EQ(runScan({}).exitCode, 2);
    EXPECT_EQ(runScan({"--min-size", "ten", "/tmp"}).exitCode, 2);
    EXPECT_EQ(runScan({"--no-cache", "--cache", "x", "/tmp"}).exitCode, 2);
}
} // namespace
