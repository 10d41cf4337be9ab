/*
 * Runs TrashRun end to end against real files in a temporary home. The fixture writes each group's
 * files and marks chosen members; runAll then snapshots the groups, runs the snapshot
 * synchronously and applies the outcome back to the groups, yielding a TrashRunTally of counts,
 * sizes and files left behind with reasons. Most cases use FreedesktopTrash with a fixed clock so
 * the written trash info can be compared; others use RecordingTrash to observe, fail or interrupt
 * moves. Together they show that a marked file goes only while an unchanged, independent kept copy
 * remains, that changed or refused files stay marked and are listed, and how groups shrink
 * afterwards.
 */
#include "results/TrashRun.h"
#include "platform/AppFolders.h"
#include "platform/FreedesktopTrash.h"
#include "platform/RecordingTrash.h"
#include "results/AfterTrashRegrouping.h"
#include "results/TrashRunTally.h"
#include "results/TrashSnapshot.h"
#include "scan/DriveFile.h"

#include "QtPrinters.h"
#include "TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <utime.h>

namespace {
// Fixed clock for FreedesktopTrash, so the DeletionDate line in each trash info file is
// predictable.
const QDateTime runTime(QDate(2026, 5, 4), QTime(22, 10, 1));

QByteArray readAll(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class TrashRunTest : public testing::Test {
protected:
    // Lowers the global minimum size to 1 byte so the small files written here meet it; TearDown
    // restores the value read when the fixture was built.
    void SetUp() override { minimumFileSizeInBytes.store(1); }
    void TearDown() override { minimumFileSizeInBytes.store(savedMinimum); }

    // A group of files made under the temporary home, each with `contents`, as the scan
    // records them; `marked` lists the members marked for trashing.
    std::shared_ptr<DuplicateGroup> group(const QStringList& relativePaths,
                                          const QList<int>& marked,
                                          const QByteArray& contents = "same bytes") {
        auto group = DuplicateGroup::init();
        for (int i = 0; i < relativePaths.size(); ++i) {
            const QString path = home.writeFile("home/" + relativePaths[i], contents);
            group->addMember(recordOf(path));
            // Members whose index is listed in marked get state 1, the rest 0.
            group->children.back()->state.store(marked.contains(i) ? 1 : 0);
        }
        // Every group made here joins groups, the list runAll snapshots and the regrouping step
        // prunes.
        groups.push_back(group);
        return group;
    }

    static std::shared_ptr<FileInfoNode> recordOf(const QString& path) {
        // Builds the record from the file as it now is on disk; a failed build is reported with
        // the path, and the null record is still returned.
        auto node = FileInfoNode::initWithPathForFile(path, QFileInfo(path).fileName());
        EXPECT_TRUE(node) << path.toStdString();
        return node;
    }

    TrashRunTally runAll(const TrashRoutes& routes, TrashRun** keep = nullptr) {
        // Snapshot, run, apply: the snapshot is taken from the groups before anything moves, run
        // performs the moves, and applyTrashRun writes the outcome into the groups and returns the
        // tally. keep exposes the run while it is going, which the stop test uses.
        run = std::make_unique<TrashRun>(takeTrashSnapshot(groups), routes);
        if (keep)
            *keep = run.get();
        run->run();
        return applyTrashRun(*run);
    }

    TrashRunTally runWithFreedesktopTrash() {
        return runAll(
            TrashRoutes::localOnly(std::make_shared<FreedesktopTrash>([] { return runTime; })));
    }

    static QString path(const std::shared_ptr<DuplicateGroup>& group, int index) {
        return group->children.at(index)->filePath;
    }

    TempHome home;
    GroupList groups;
    std::unique_ptr<TrashRun> run;
    // Read when the fixture is built, before SetUp changes it.
    quint64 savedMinimum = minimumFileSizeInBytes.load();
};

// Reason given for each marked file held back because no kept copy qualifies.
const QString noKeptCopy = "No unchanged copy of this file remains in its group.";

QStringList trashInfoLines(const QString& trashedName) {
    const QByteArray info =
        readAll(AppFolders::homeTrash() + "/info/" + trashedName + ".trashinfo");
    // Splits the trash info file into its non-empty lines, so a trailing newline adds no empty
    // entry.
    return QString::fromUtf8(info).split('\n', Qt::SkipEmptyParts);
}
} // namespace

TEST_F(TrashRunTest, TwoMarkedOfThreeCopiesGoToTrashAndTheGroupDisappears) {
    auto copies = group({"a/copy.txt", "b/copy.txt", "c/other name.txt"}, {1, 2});
    const QString kept = path(copies, 0);
    // Canonical paths are taken before the run, since the files are gone afterwards, and the trash
    // info records the resolved path.
    const QString first = QFileInfo(path(copies, 1)).canonicalFilePath();
    const QString second = QFileInfo(path(copies, 2)).canonicalFilePath();

    const TrashRunTally tally = runWithFreedesktopTrash();

    EXPECT_EQ(tally.countTrashed, 2);
    // Both trashed files count as folder items; none came from a photo library.
    EXPECT_EQ(tally.countTrashedFolderItems, 2);
    EXPECT_EQ(tally.countTrashedLibraryItems, 0);
    EXPECT_EQ(tally.sizeTrashed, 2 * quint64(QByteArray("same bytes").size()));
    EXPECT_TRUE(tally.arrFileNotTrashed.empty());
    EXPECT_EQ(readAll(kept), "same bytes");
    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_FALSE(QFileInfo::exists(second));
    // Each trashed file keeps its own name inside the trash's files folder.
    EXPECT_EQ(readAll(AppFolders::homeTrash() + "/files/copy.txt"), "same bytes");
    EXPECT_EQ(readAll(AppFolders::homeTrash() + "/files/other name.txt"), "same bytes");
    EXPECT_EQ(trashInfoLines("copy.txt"),
              QStringList({"[Trash Info]", "Path=" + first, "DeletionDate=2026-05-04T22:10:01"}));
    // Spaces in the recorded path are written as %20.
    EXPECT_EQ(trashInfoLines("other name.txt").value(1),
              "Path=" + QString(second).replace(" ", "%20"));

    // applyTrashRun removed the two trashed members and reduced groupSize to the one kept file's
    // 10 bytes.
    ASSERT_EQ(copies->children.size(), 1u);
    EXPECT_EQ(copies->children[0]->filePath, kept);
    EXPECT_EQ(copies->groupSize, quint64(QByteArray("same bytes").size()));
    // A group left with one member is no longer a set of duplicates, so regrouping drops it and
    // the list ends empty.
    AfterTrashRegrouping::removeGroupsWithFewerThanTwoMembers(groups);
    EXPECT_TRUE(groups.empty());
}

TEST_F(TrashRunTest, GroupWithTwoLeftStaysWithItsSizeReduced) {
    // Three 100-byte copies with one marked: two stay, groupSize becomes 200, and the group
    // survives regrouping.
    auto copies = group({"x/1.bin", "x/2.bin", "x/3.bin"}, {2}, QByteArray(100, 'z'));
    const TrashRunTally tally = runWithFreedesktopTrash();
    EXPECT_EQ(tally.countTrashed, 1);
    ASSERT_EQ(copies->children.size(), 2u);
    EXPECT_EQ(copies->filteredChildren.size(), 2u);
    EXPECT_EQ(copies->groupSize, 200u);
    AfterTrashRegrouping::removeGroupsWithFewerThanTwoMembers(groups);
    EXPECT_EQ(groups.size(), 1u);
}

TEST_F(TrashRunTest, MarkedFileChangedAfterTheScanStays) {
    const struct {
        const char* name;
        std::function<void(const QString&)> change;
    } cases[] = {
        {"contents grew",
         [](const QString& p) {
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::Append));
             f.write("more");
         }},
        {"modification time moved",
         [](const QString& p) {
             struct utimbuf times {
                 1000000000, 1000000000
             };
             ASSERT_EQ(utime(QFile::encodeName(p).constData(), &times), 0);
         }},
        {"replaced by a folder",
         [](const QString& p) {
             ASSERT_TRUE(QFile::remove(p));
             ASSERT_TRUE(QDir().mkdir(p));
         }},
        {"removed", [](const QString& p) { ASSERT_TRUE(QFile::remove(p)); }},
    };
    // Each case starts from a fresh group list. The marked file changes after its record was
    // taken, so the run finds it differing from the snapshot and leaves it in place, still marked
    // and not flagged as moved to the trash.
    for (const auto& c : cases) {
        groups.clear();
        auto copies = group({QString(c.name) + "/keep.txt", QString(c.name) + "/marked.txt"}, {1});
        const QString marked = path(copies, 1);
        c.change(marked);

        const TrashRunTally tally = runWithFreedesktopTrash();

        EXPECT_EQ(tally.countTrashed, 0) << c.name;
        ASSERT_EQ(tally.arrFileNotTrashed.size(), 1u) << c.name;
        EXPECT_EQ(tally.arrFileNotTrashed[0].file->filePath, marked) << c.name;
        EXPECT_FALSE(tally.arrFileNotTrashed[0].reason.isEmpty()) << c.name;
        EXPECT_EQ(copies->children.size(), 2u) << c.name;
        EXPECT_EQ(copies->children[1]->state.load(), 1) << c.name;
        EXPECT_FALSE(copies->children[1]->isMoveToTrash) << c.name;
    }
    // No case put marked.txt into the trash.
    EXPECT_FALSE(QFileInfo::exists(AppFolders::homeTrash() + "/files/marked.txt"));
}

// Both marked copies are held back whenever the only unmarked member no longer matches what was
// recorded for it.
TEST_F(TrashRunTest, NothingGoesWhenNoKeptCopyRemainsUnchanged) {
    const struct {
        const char* name;
        std::function<void(const QString& kept)> change;
    } cases[] = {
        {"kept copy deleted", [](const QString& p) { ASSERT_TRUE(QFile::remove(p)); }},
        {"kept copy rewritten",
         [](const QString& p) {
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("other bytes, other size");
         }},
        {"kept copy replaced by a link to the marked one",
         [](const QString& p) {
             // The kept path now leads to marked2 itself, so trashing marked2 would leave no copy
             // behind; it must not count as a kept copy.
             ASSERT_TRUE(QFile::remove(p));
             ASSERT_TRUE(QFile::link(QFileInfo(p).path() + "/marked2.txt", p));
         }},
    };
    for (const auto& c : cases) {
        groups.clear();
        const QString folder = c.name;
        auto copies =
            group({folder + "/kept.txt", folder + "/marked1.txt", folder + "/marked2.txt"}, {1, 2});
        c.change(path(copies, 0));

        const TrashRunTally tally = runWithFreedesktopTrash();

        EXPECT_EQ(tally.countTrashed, 0) << c.name;
        ASSERT_EQ(tally.arrFileNotTrashed.size(), 2u) << c.name;
        // Every held-back file is listed; only the first reason is compared here.
        EXPECT_EQ(tally.arrFileNotTrashed[0].reason, noKeptCopy) << c.name;
        EXPECT_TRUE(QFileInfo::exists(path(copies, 1))) << c.name;
        EXPECT_TRUE(QFileInfo::exists(path(copies, 2))) << c.name;
        EXPECT_EQ(copies->children.size(), 3u) << c.name;
    }
}

// With no unmarked member there is nothing to keep, so neither file goes and both carry the
// no-kept-copy reason.
TEST_F(TrashRunTest, EveryMemberMarkedMeansNothingGoes) {
    auto copies = group({"all/1.txt", "all/2.txt"}, {0, 1});
    const TrashRunTally tally = runWithFreedesktopTrash();
    EXPECT_EQ(tally.countTrashed, 0);
    ASSERT_EQ(tally.arrFileNotTrashed.size(), 2u);
    EXPECT_EQ(tally.arrFileNotTrashed[1].reason, noKeptCopy);
    EXPECT_TRUE(QFileInfo::exists(path(copies, 0)));
    EXPECT_TRUE(QFileInfo::exists(path(copies, 1)));
}

TEST_F(TrashRunTest, SameFileReachedByTwoPathsIsNeverTrashedAsItsOwnCopy) {
    const QString real = home.writeFile("home/real/photo.jpg", "one file");
    // linked is a symbolic link to the real folder, so both records below name one file.
    ASSERT_TRUE(QFile::link(home.home() + "/real", home.home() + "/linked"));
    auto sameFile = DuplicateGroup::init();
    sameFile->addMember(recordOf(real));
    sameFile->addMember(recordOf(home.home() + "/linked/photo.jpg"));
    // The member reached through the link is marked; trashing it would remove the only copy of the
    // bytes.
    sameFile->children[1]->state.store(1);
    groups.push_back(sameFile);

    const TrashRunTally tally = runWithFreedesktopTrash();

    EXPECT_EQ(tally.countTrashed, 0);
    ASSERT_EQ(tally.arrFileNotTrashed.size(), 1u);
    EXPECT_EQ(tally.arrFileNotTrashed[0].reason, noKeptCopy);
    EXPECT_EQ(readAll(real), "one file");
    EXPECT_EQ(sameFile->children.size(), 2u);
}

TEST_F(TrashRunTest, HardLinkOfTheKeptCopyIsNotACopy) {
    const QString kept = home.writeFile("home/h/kept.txt", "linked");
    const QString other = home.home() + "/h/other.txt";
    // link creates a hard link, so both names refer to one file and kept is no independent copy of
    // other; other must stay.
    ASSERT_EQ(link(QFile::encodeName(kept).constData(), QFile::encodeName(other).constData()), 0);
    auto linked = DuplicateGroup::init();
    linked->addMember(recordOf(kept));
    linked->addMember(recordOf(other));
    linked->children[1]->state.store(1);
    groups.push_back(linked);

    const TrashRunTally tally = runWithFreedesktopTrash();

    EXPECT_EQ(tally.countTrashed, 0);
    ASSERT_EQ(tally.arrFileNotTrashed.size(), 1u);
    EXPECT_EQ(tally.arrFileNotTrashed[0].reason, noKeptCopy);
    EXPECT_TRUE(QFileInfo::exists(other));
}

TEST_F(TrashRunTest, KeptCopyInsideTheFolderThatWouldGoIsNotACopy) {
    // Two bundles of equal size: the outer one holds nothing but the inner one.
    home.writeFile("home/Outer.bundle/Inner.bundle/data", "bundle bytes");
    auto nested = DuplicateGroup::init();
    // Inner is the kept member and Outer is marked; trashing Outer would take Inner with it, so
    // Inner cannot count as the kept copy.
    nested->addMember(recordOf(home.home() + "/Outer.bundle/Inner.bundle"));
    nested->addMember(recordOf(home.home() + "/Outer.bundle"));
    ASSERT_EQ(nested->children[0]->fileSize, nested->children[1]->fileSize);
    nested->children[1]->state.store(1);
    groups.push_back(nested);

    const TrashRunTally tally = runWithFreedesktopTrash();

    EXPECT_EQ(tally.countTrashed, 0);
    ASSERT_EQ(tally.arrFileNotTrashed.size(), 1u);
    EXPECT_EQ(tally.arrFileNotTrashed[0].reason, noKeptCopy);
    EXPECT_EQ(readAll(home.home() + "/Outer.bundle/Inner.bundle/data"), "bundle bytes");
}

TEST_F(TrashRunTest, StopAfterTheFirstFileLeavesTheRestMarked) {
    auto copies = group({"s/0.txt", "s/1.txt", "s/2.txt", "s/3.txt"}, {1, 2, 3});
    const QString first = path(copies, 1);
    auto trash = std::make_shared<RecordingTrash>();
    TrashRun* running = nullptr;
    // The hook asks the run to stop while the first move is under way; that move still completes
    // and counts, and the two later files are never requested.
    trash->beforeMove = [&](const QString&) { running->requestStop(); };

    const TrashRunTally tally = runAll(TrashRoutes::localOnly(trash), &running);

    EXPECT_EQ(trash->requested(), QStringList{first});
    EXPECT_EQ(running->countTrashed(), 1);
    EXPECT_EQ(tally.countTrashed, 1);
    EXPECT_TRUE(tally.arrFileNotTrashed.empty());
    // Only the trashed member was removed, so children 1 and 2 are now the former members 2 and 3,
    // both still marked.
    ASSERT_EQ(copies->children.size(), 3u);
    EXPECT_EQ(copies->children[1]->state.load(), 1);
    EXPECT_EQ(copies->children[2]->state.load(), 1);
}

TEST_F(TrashRunTest, RouteFailuresAreListedAndNeverCounted) {
    auto local = group({"r/keep.txt", "r/refused.txt", "r/goes.txt"}, {1, 2});
    auto trash = std::make_shared<RecordingTrash>();
    // RecordingTrash refuses this one path with the given message.
    trash->failures[path(local, 1)] = "Permission denied";

    auto library = DuplicateGroup::init();
    for (int i = 0; i < 3; ++i) {
        auto node = recordOf(home.writeFile(QString("home/lib/%1.jpg").arg(i), "photo"));
        // Member 1 is flagged as an iPhoto item and member 2 as a Photos item; both are marked,
        // and member 0 is the kept copy.
        node->isiPhotoNode = i == 1;
        node->isPhotosNode = i == 2;
        node->state.store(i == 0 ? 0 : 1);
        library->addMember(node);
    }
    auto drive = DuplicateGroup::init();
    for (int i = 0; i < 2; ++i) {
        // Drive records with no file on disk; state equals the index, so only d1 is marked.
        auto node = std::make_shared<FileInfoNode>();
        node->filePath = QString("/My Drive/d%1").arg(i);
        node->googleDriveFile = std::make_shared<DriveFile>();
        node->fileSize = 7;
        node->state.store(i);
        drive->addMember(node);
    }
    groups.push_back(library);
    groups.push_back(drive);

    const TrashRunTally tally = runAll(TrashRoutes::localOnly(trash));

    // Only goes.txt moved. The refused file, both library items and the drive item are listed in
    // group order with their reasons, each still marked, and only the local group lost a member.
    EXPECT_EQ(tally.countTrashed, 1);
    EXPECT_EQ(tally.sizeTrashed, quint64(QByteArray("same bytes").size()));
    QStringList notTrashed;
    for (const NotTrashedFile& file : tally.arrFileNotTrashed) {
        notTrashed << QFileInfo(file.file->filePath).fileName() + ": " + file.reason;
        EXPECT_EQ(file.file->state.load(), 1);
        EXPECT_FALSE(file.file->isMoveToTrash);
    }
    const QString unavailable = "Trashing items of this source is not available.";
    EXPECT_EQ(notTrashed, QStringList({"refused.txt: Permission denied", "1.jpg: " + unavailable,
                                       "2.jpg: " + unavailable, "d1: " + unavailable}));
    EXPECT_EQ(local->children.size(), 2u);
    EXPECT_EQ(library->children.size(), 3u);
    EXPECT_EQ(drive->children.size(), 2u);
}

TEST_F(TrashRunTest, FileTheTrashCannotTakeStaysAndIsListedWithTheReason) {
    auto copies = group({"u/keep.txt", "u/marked.txt"}, {1});
    // A plain file where the home trash folder would be created makes FreedesktopTrash fail, and
    // its message becomes the listed reason.
    home.writeFile("home/.local/share/Trash", "a plain file where the trash folder belongs");

    const TrashRunTally tally = runWithFreedesktopTrash();

    EXPECT_EQ(tally.countTrashed, 0);
    EXPECT_EQ(tally.sizeTrashed, 0u);
    ASSERT_EQ(tally.arrFileNotTrashed.size(), 1u);
    EXPECT_TRUE(tally.arrFileNotTrashed[0].reason.startsWith("The Trash folder cannot be created"))
        << tally.arrFileNotTrashed[0].reason.toStdString();
    EXPECT_EQ(readAll(path(copies, 1)), "same bytes");
    EXPECT_EQ(copies->children.size(), 2u);
}

TEST_F(TrashRunTest, LocalRouteRefusesARelativePath) {
    auto copies = group({"rel/keep.txt", "rel/marked.txt"}, {1});
    // The record's path is made relative after the file was written; the local route refuses it
    // before asking the trash.
    copies->children[1]->filePath = "rel/marked.txt";
    auto trash = std::make_shared<RecordingTrash>();
    const TrashRunTally tally = runAll(TrashRoutes::localOnly(trash));
    EXPECT_TRUE(trash->requested().isEmpty());
    ASSERT_EQ(tally.arrFileNotTrashed.size(), 1u);
    EXPECT_EQ(tally.arrFileNotTrashed[0].reason, "The path is not absolute.");
}

TEST_F(TrashRunTest, OnlyShownMarkedMembersAreTakenAndUnmarkedOnesAreTheKeptCopies) {
    auto copies = group({"f/0.txt", "f/1.txt", "f/2.txt", "f/3.txt"}, {1, 2});
    // A search hides member 2: it stays marked but is not part of this run.
    copies->filteredChildren.erase(copies->filteredChildren.begin() + 2);
    // The snapshot holds one item per shown marked member; its kept copies are the unmarked
    // members 0 and 3, in group order, and an identity of the file is captured with it.
    const std::vector<TrashItem> items = takeTrashSnapshot(groups);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].file.path, path(copies, 1));
    ASSERT_TRUE(items[0].keptCopies);
    ASSERT_EQ(items[0].keptCopies->size(), 2u);
    EXPECT_EQ(items[0].keptCopies->at(0).path, path(copies, 0));
    EXPECT_EQ(items[0].keptCopies->at(1).path, path(copies, 3));
    EXPECT_TRUE(items[0].file.identity.has_value());
}
