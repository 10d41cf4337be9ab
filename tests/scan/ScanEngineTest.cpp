/*
 * Checks whole ScanEngine runs over fixture trees. Hidden, unchecked and excluded items are
 * skipped; bundles, links and odd entries either become records or not; only files of a shared
 * size get keys; and records of equal key are grouped into arrMainGroup. parseAllPath runs the
 * walk, the size filter and the digest step in turn. The abort tests call
 * parsePathForFilesAndFolders and filterNodesWithSizeAndMd5 on their own, or stop the run from
 * onRecordGrouped, to see what each step leaves behind. Progress is checked after a run and while
 * one runs on another thread, and getTimeSpan's text is checked by itself.
 */
#include "ScanFixture.h"

#include "scan/FileInfoNode.h"

#include <QDir>
#include <QFile>
#include <atomic>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {
using Groups = std::vector<QStringList>;

TEST(ScanEngine, GroupsCopiesAndCountsDuplicates) {
    ScanFixture tree;
    tree.write("a.bin", content(0, 100));
    tree.write("sub/b.bin", content(0, 100));
    tree.write("c.bin", content(1, 100)); // same size, other content
    tree.write("unique.bin", content(2, 150));
    tree.write("t/one", content(3, 300));
    tree.write("t/two", content(3, 300));
    tree.write("t/deep/three", content(3, 300));
    auto engine = tree.engine();
    engine->parseAllPath();

    EXPECT_EQ(tree.duplicateGroups(*engine),
              (Groups{{"a.bin", "sub/b.bin"}, {"t/deep/three", "t/one", "t/two"}}));
    const ScanProgress progress = engine->progress();
    // Seven records are scanned, 100*3 + 150 + 300*3 = 1350 bytes in all.
    EXPECT_EQ(progress.countScanned, 7);
    EXPECT_EQ(progress.totSizeScanned, 100u * 3 + 150 + 300 * 3);
    // Each group counts every member but one as a duplicate: 1 + 2 = 3 files and 100 + 2*300 = 700
    // bytes.
    EXPECT_EQ(progress.countDup, 3);
    EXPECT_EQ(progress.sizeDup, 100u + 300 * 2);
    // Only keys met twice make groups: the file of a shared size but other content keeps its
    // key and joins none.
    EXPECT_EQ(engine->arrMainGroup.size(), 2u);
    for (const auto& record : engine->arrFileNodes)
        if (record->filePath.endsWith("/c.bin")) {
            EXPECT_FALSE(record->md5.isEmpty());
            EXPECT_EQ(record->parent, nullptr);
        }
    // Each member points back at its group. The group size is the sum of all members, and with no
    // filter the filtered list equals the full one.
    for (const auto& group : engine->arrMainGroup) {
        quint64 total = 0;
        for (const auto& member : group->children) {
            EXPECT_EQ(member->parent, group.get());
            total += member->fileSize;
        }
        EXPECT_EQ(group->groupSize, total);
        EXPECT_EQ(group->filteredChildren, group->children);
    }
}

TEST(ScanEngine, FileOfUniqueSizeIsNeverRead) {
    ScanFixture tree;
    tree.write("a", content(0, 100));
    tree.write("b", content(0, 100));
    tree.write("alone", content(1, 101));
    auto engine = tree.engine();
    engine->parseAllPath();

    // Only the two 100-byte files are read, 200 bytes in all; the 101-byte file has no partner.
    EXPECT_EQ(engine->statistics().filesHashed, 2u);
    EXPECT_EQ(engine->statistics().bytesHashed, 200u);
    for (const auto& record : engine->arrFileNodes) {
        const bool alone = record->filePath.endsWith("/alone");
        EXPECT_EQ(record->isMd5Calucaluted, !alone) << qPrintable(record->filePath);
        EXPECT_EQ(record->md5.isEmpty(), alone) << qPrintable(record->filePath);
    }
}

TEST(ScanEngine, OverlappingEntriesGiveOneRecordPerFile) {
    // Each list names the same files several ways: through parent folders, in different orders,
    // repeated, or through .. segments. The second list also names a hard link to x/a.
    const QStringList entryLists[] = {
        {"", "x", "x/sub", "x/sub/b", "x/", ""},  // folders first
        {"x/sub/b", "x/sub", "x/a", "hard", ""},  // files and subfolders first
        {"x/sub/b", "x/sub/b", "x/sub/../sub/b"}, // one file three times
    };
    for (const QStringList& entries : entryLists) {
        ScanFixture tree;
        tree.write("x/a", content(0, 100));
        tree.write("x/sub/b", content(0, 100));
        tree.write("y", content(1, 50));
        ASSERT_EQ(
            link(QFile::encodeName(tree.root() + "/x/a"), QFile::encodeName(tree.root() + "/hard")),
            0);
        auto engine = tree.engine(entries);
        engine->parseAllPath();

        // The hard link is the same file as x/a; whichever name came first stands for it.
        const size_t expected = entries.contains("") ? 3 : 1;
        // An empty entry stands for the whole root, giving x/a, x/sub/b and y once each, even with
        // hard named as well. The third list reaches only b.
        EXPECT_EQ(engine->arrFileNodes.size(), expected) << entries.join(",").toStdString();
        EXPECT_EQ(engine->progress().countScanned, int(expected));
        // Any group found pairs x/sub/b with a single name for x/a, never x/a with its hard link.
        for (const QStringList& group : tree.duplicateGroups(*engine)) {
            EXPECT_EQ(group.size(), 2);
            EXPECT_TRUE(group.contains("x/sub/b"));
        }
    }
}

TEST(ScanEngine, SkipsHiddenNamesUncheckedEntriesAndExcludedFolders) {
    ScanFixture tree;
    // Folder names full of pattern characters must match as plain text, each excluding only
    // itself.
    const QStringList excluded = {"My (old) files [2]", "a+b", "q?", "x.y", "^$|{}*\\\"z"};
    for (const QString& folder : excluded)
        tree.write("in/" + folder + "/f", content(0, 100));
    tree.write("in/.hidden/f", content(0, 100));
    tree.write("in/.dotfile", content(0, 100));
    tree.write("in/.DS_Store", content(0, 100));
    tree.write("in/My (old) files [2]x/f", content(0, 100)); // a sibling, not excluded
    tree.write("in/ab/f", content(0, 100));                  // "a+b" is not a pattern
    tree.write("in/xzy/f", content(0, 100));                 // nor is "x.y"
    tree.write("in/Q?/f", content(0, 100));                  // letter case counts
    tree.write("off/f", content(0, 100));
    ScanOptions options = tree.options();
    for (const QString& folder : excluded)
        options.excludedFolders += tree.root() + "/in/" + folder;
    ScanEngine engine(options);
    engine.arrPathNodes = {FilePathNode::initWithPathForFile(tree.root() + "/in"),
                           FilePathNode::initWithPathForFile(tree.root() + "/off")};
    // State zero marks the entry unchecked, so off is never walked.
    engine.arrPathNodes[1]->state = 0;
    engine.parseAllPath();

    // Hidden names, .DS_Store among them, are skipped along with the excluded and unchecked
    // folders, leaving the four near misses.
    EXPECT_EQ(tree.recordPaths(engine),
              (QStringList{"in/My (old) files [2]x/f", "in/Q?/f", "in/ab/f", "in/xzy/f"}));
}

TEST(ScanEngine, ExcludedScanEntryIsSkipped) {
    ScanFixture tree;
    tree.write("in/f", content(0, 100));
    ScanOptions options = tree.options();
    // Excluding the root also excludes an entry inside it, so nothing is recorded.
    options.excludedFolders = {tree.root()};
    ScanEngine engine(options);
    engine.arrPathNodes = {FilePathNode::initWithPathForFile(tree.root() + "/in")};
    engine.parseAllPath();
    EXPECT_TRUE(engine.arrFileNodes.empty());
}

TEST(ScanEngine, BundleIsOneRecordAndGroupsOnlyWithBundles) {
    ScanFixture tree;
    // Each bundle holds the same two members, 100 + 40 = 140 bytes.
    for (const QString bundle : {"A.app", "copy/B.app"}) {
        tree.write(bundle + "/Contents/MacOS/run", content(0, 100));
        tree.write(bundle + "/Contents/Info.plist", content(1, 40));
    }
    // A bundle whose one member has the same bytes as a plain file: equal size and equal
    // digest text, yet a folder is no copy of a file.
    tree.write("One.bundle/member", content(2, 140));
    tree.write("plain", content(2, 140));
    tree.write("Old.migratedphotolibrary/x", content(0, 140)); // an empty shell: skipped
    auto engine = tree.engine();
    engine->parseAllPath();

    EXPECT_EQ(tree.recordPaths(*engine),
              (QStringList{"A.app", "One.bundle", "copy/B.app", "plain"}));
    // One.bundle and plain share their size and bytes, yet only the two .app bundles form a group.
    EXPECT_EQ(tree.duplicateGroups(*engine), (Groups{{"A.app", "copy/B.app"}}));
    for (const auto& record : engine->arrFileNodes) {
        if (record->filePath.endsWith(".app")) {
            // A bundle's record size is the sum of its members.
            EXPECT_EQ(record->fileSize, 140u);
        }
    }
}

TEST(ScanEngine, LinksAreNotFollowedAndNeverGroupWithTheirTarget) {
    ScanFixture tree;
    tree.write("target.bin", content(0, 100));
    tree.write("dir/inner", content(1, 100));
    // A file holding exactly the link's text: the same bytes as the link, of the same size.
    tree.write("same-text", "target.bin");
    const QByteArray root = QFile::encodeName(tree.root());
    // The target text is relative: the link's own size is the 10 bytes of target.bin.
    ASSERT_EQ(symlink("target.bin", root + "/link"), 0);
    ASSERT_EQ(symlink("dir", root + "/dirlink"), 0);
    tree.write("copy.bin", content(0, 100));
    auto engine = tree.engine();
    engine->parseAllPath();

    EXPECT_EQ(tree.recordPaths(*engine),
              (QStringList{"copy.bin", "dir/inner", "dirlink", "link", "same-text", "target.bin"}));
    // link is grouped neither with same-text, which has its size and bytes, nor with target.bin.
    EXPECT_EQ(tree.duplicateGroups(*engine), (Groups{{"copy.bin", "target.bin"}}));
    for (const auto& record : engine->arrFileNodes) {
        if (record->filePath.endsWith("/link")) {
            EXPECT_EQ(record->fileSize, 10u);
        }
    }
}

TEST(ScanEngine, FifoNeitherHangsNorBecomesARecord) {
    ScanFixture tree;
    tree.write("a", content(0, 100));
    tree.write("b", content(0, 100));
    ASSERT_EQ(mkfifo(QFile::encodeName(tree.root() + "/fifo").constData(), 0600), 0);
    // Naming the FIFO as an entry as well as reaching it through the root checks that both routes
    // skip it.
    auto engine = tree.engine({"", "fifo"});
    engine->parseAllPath();
    EXPECT_EQ(tree.recordPaths(*engine), (QStringList{"a", "b"}));
    EXPECT_EQ(tree.duplicateGroups(*engine), (Groups{{"a", "b"}}));
}

TEST(ScanEngine, NameThatIsNotUtf8IsSkipped) {
    ScanFixture tree;
    tree.write("a", content(0, 100));
    // Bytes 0xff and 0xfe never occur in UTF-8. The file is left out even though its content
    // matches a's.
    const QByteArray oddPath = QFile::encodeName(tree.root()) + "/bad\xff\xfe";
    FILE* file = std::fopen(oddPath.constData(), "w");
    ASSERT_NE(file, nullptr);
    std::fwrite(content(0, 100).constData(), 1, 100, file);
    std::fclose(file);
    auto engine = tree.engine();
    engine->parseAllPath();
    EXPECT_EQ(tree.recordPaths(*engine), (QStringList{"a"}));
}

TEST(ScanEngine, AbortBeforeTheWalkMakesNothing) {
    ScanFixture tree;
    tree.write("a", content(0, 100));
    tree.write("b", content(0, 100));
    auto engine = tree.engine();
    // An abort before parseAllPath leaves the run nothing to do: no records and no groups.
    engine->abortScanning();
    engine->parseAllPath();
    EXPECT_TRUE(engine->arrFileNodes.empty());
    EXPECT_TRUE(engine->arrMainGroup.empty());
}

TEST(ScanEngine, AbortInTheSizeStepGroupsNothing) {
    ScanFixture tree;
    tree.write("a", content(0, 100));
    tree.write("b", content(0, 100));
    auto engine = tree.engine();
    // The one-byte limit is set only around the walk, so the walk records both 100-byte files.
    minimumFileSizeInBytes = 1;
    engine->parsePathForFilesAndFolders(tree.root());
    minimumFileSizeInBytes = 10240;
    ASSERT_EQ(engine->arrFileNodes.size(), 2u);
    // Aborting before the size step leaves every record without a key, makes no group and creates
    // no cache file.
    engine->abortScanning();
    engine->filterNodesWithSizeAndMd5();
    EXPECT_TRUE(engine->arrMainGroup.empty());
    for (const auto& record : engine->arrFileNodes)
        EXPECT_FALSE(record->isMd5Calucaluted);
    EXPECT_FALSE(QFile::exists(tree.cacheFile()));
}

TEST(ScanEngine, AbortInTheDigestStepKeepsTheGroupsMadeAndWritesThem) {
    ScanFixture tree;
    for (int size : {300, 200, 100})
        for (const char* name : {"first", "second"})
            tree.write(QString("%1-%2").arg(size).arg(name), content(size, size));
    auto engine = tree.engine();
    int handled = 0;
    // Stops the run once the third record has been grouped.
    engine->onRecordGrouped = [&](const FileInfoNode&) {
        if (++handled == 3)
            engine->abortScanning();
    };
    engine->parseAllPath();

    EXPECT_EQ(handled, 3);
    // Largest sizes are grouped first: the 300 pair is complete; the first of the 200 pair
    // has its key but no group yet.
    ASSERT_EQ(engine->arrMainGroup.size(), 1u);
    EXPECT_EQ(engine->arrMainGroup[0]->children.size(), 2u);
    EXPECT_EQ(engine->arrMainGroup[0]->children[0]->fileSize, 300u);
    int settled = 0;
    for (const auto& record : engine->arrFileNodes)
        settled += record->isMd5Calucaluted ? 1 : 0;
    // Three records have keys: the 300 pair and the first of the 200 pair.
    EXPECT_EQ(settled, 3);
    // Keys gained before the abort are still written to the cache.
    EXPECT_TRUE(QFile::exists(tree.cacheFile()));
}

TEST(ScanEngine, ProgressShowsTheStatusAndTheCurrentFile) {
    ScanFixture tree;
    tree.write("only", content(0, 100));
    auto engine = tree.engine();
    // Before any run there is no current path.
    EXPECT_TRUE(engine->progress().currentPath.isEmpty());
    engine->parseAllPath();
    const ScanProgress progress = engine->progress();
    EXPECT_EQ(progress.status, "Scan in progress, please wait...");
    // After the run, the last file processed is still shown behind its prefix.
    EXPECT_EQ(progress.currentPath, "Processing File :" + tree.root() + "/only");
}

TEST(ScanEngine, ProgressCanBeReadWhileTheScanRuns) {
    ScanFixture tree;
    for (int i = 0; i < 300; ++i)
        tree.write(QString("d%1/f%2").arg(i % 7).arg(i), content(i % 50, 100 + i % 3));
    auto engine = tree.engine();
    std::atomic<bool> done{false};
    int readings = 0;
    bool wellFormed = true;
    // Reads progress on another thread for the whole run. Each reading must be empty or name a
    // file under one of the d folders.
    std::thread reader([&] {
        while (!done.load()) {
            const ScanProgress progress = engine->progress();
            wellFormed =
                wellFormed &&
                (progress.currentPath.isEmpty() ||
                 progress.currentPath.startsWith("Processing File :" + tree.root() + "/d"));
            ++readings;
        }
    });
    engine->parseAllPath();
    done = true;
    reader.join();
    EXPECT_TRUE(wellFormed);
    EXPECT_GT(readings, 0);
    EXPECT_EQ(engine->progress().countScanned, 300);
}

TEST(ScanEngine, TimeSpanSplitsSecondsIntoDaysHoursMinutesAndSeconds) {
    const struct {
        qint64 seconds;
        const char* text;
    } cases[] = {
        {0, "Days:0  Hour:0  Minutes:0  Seconds:0"},
        {59, "Days:0  Hour:0  Minutes:0  Seconds:59"},
        {3661, "Days:0  Hour:1  Minutes:1  Seconds:1"},
        {90061, "Days:1  Hour:1  Minutes:1  Seconds:1"},
        {-3661, "Days:0  Hour:1  Minutes:1  Seconds:1"},
    };
    // 3661 = 3600 + 60 + 1 gives one hour, one minute and one second, and 90061 adds 86400 for one
    // day. A negative span shows as its absolute value.
    for (const auto& c : cases)
        EXPECT_EQ(ScanEngine::getTimeSpan(c.seconds), c.text) << c.seconds;
}
} // namespace
