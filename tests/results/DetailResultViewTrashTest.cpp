/*
 * Drives the results view's trash action against real files in a temporary home. Each test writes
 * duplicate copies to disk, hands them to the view with chosen marks and clicks the trash button.
 * It then checks the confirmation, failure-list and summary dialogs, the groups left in main, and
 * what reached the trash folders. The fixture lowers the global minimumFileSizeInBytes for each
 * test and restores it afterwards, and copies() builds groups whose marks come from index lists.
 * waitFor keeps the event loop turning, because the run ends on a worker and its dialogs open
 * later.
 */
#include "ControllerFixture.h"
#include "QtPrinters.h"
#include "RenderToPng.h"

#include "platform/AppFolders.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "results/AfterCleanWindow.h"
#include "results/TrashProgressWindow.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTextDocument>
#include <functional>

namespace {
// Checks every 10 ms while the event loop runs, so a 5000 ms timeout gives 500 tries plus one last
// check after the loop. It returns whether the condition held at any check.
bool waitFor(const std::function<bool()>& condition, int timeoutMs = 5000) {
    for (int waited = 0; waited < timeoutMs; waited += 10) {
        if (condition())
            return true;
        QTest::qWait(10);
    }
    return condition();
}

// Label texts may hold HTML, so the text goes through QTextDocument and tests compare only the
// visible words.
QString plain(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

class TrashFromViewTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        // exchange stores 1 and returns the prior value. TearDown puts that value back, so the
        // lowered minimum never carries over into later tests.
        savedMinimum = minimumFileSizeInBytes.exchange(1);
    }
    void TearDown() override {
        minimumFileSizeInBytes.store(savedMinimum);
        ControllerTest::TearDown();
    }

    // Real copies on disk, members marked as listed.
    std::shared_ptr<DuplicateGroup> copies(const QStringList& relativePaths,
                                           const QList<int>& marked) {
        // Every copy gets the same 14-byte content, so a group with k marked copies queues 14·k
        // bytes. Indexes in marked that are out of range mark nothing.
        auto group = DuplicateGroup::init();
        for (int i = 0; i < relativePaths.size(); ++i) {
            const QString path = home->writeFile("home/" + relativePaths[i], "duplicate data");
            group->addMember(FileInfoNode::initWithPathForFile(path, QFileInfo(path).fileName()));
            group->children.back()->state.store(marked.contains(i) ? 1 : 0);
        }
        return group;
    }

    // Recounts the view's marked totals from the node states that copies() set directly on the
    // members.
    void handOverMarked(GroupList groups) {
        handOver(std::move(groups));
        view->updateMarkedCountSizeForSelectedFiles();
    }

    // Finds dialogs by object name among the view's children. isOpen treats a dialog that doesn't
    // exist as closed.
    QDialog* dialog(const char* name) const { return view->findChild<QDialog*>(name); }
    bool isOpen(const char* name) const {
        QDialog* window = dialog(name);
        return window && window->isVisible();
    }

    quint64 savedMinimum = 0;
};
} // namespace

TEST_F(TrashFromViewTest, ConfirmedRunTrashesListsFailuresThenShowsTheSummary) {
    // Copies 1 and 2 of three are marked here, and copy 1 of two on the next line, so three files
    // are queued and copy 0 of the photos must stay.
    auto gone = copies({"a/photo.jpg", "b/photo.jpg", "c/photo.jpg"}, {1, 2});
    auto changed = copies({"d/notes.txt", "e/notes.txt"}, {1});
    // Shrinking the marked copy from 14 to 3 bytes makes it the one failure expected below.
    QFile::resize(changed->children[1]->filePath, 3); // changed after the scan
    const QString kept = gone->children[0]->filePath;
    handOverMarked({gone, changed});

    ASSERT_TRUE(button("btnTrash")->isEnabled());
    button("btnTrash")->click();
    ASSERT_TRUE(isOpen("windowTrashConfirmation"));
    dialog("windowTrashConfirmation")->findChild<QPushButton*>("btnProceedToTrash")->click();
    EXPECT_FALSE(isOpen("windowTrashConfirmation"));

    // The run must end first, and then the list of files not trashed opens. Both the progress and
    // summary windows stay closed while that list shows.
    ASSERT_TRUE(waitFor([&] { return !view->isTrashRunning(); }));
    ASSERT_TRUE(waitFor([&] { return isOpen("windowFileNotDeletedList"); }));
    EXPECT_FALSE(isOpen("windowTrash"));
    EXPECT_FALSE(isOpen("windowAfterClean"));
    const TrashRunTally& tally = view->lastTrashRun();
    EXPECT_EQ(tally.countTrashed, 2);
    ASSERT_EQ(tally.arrFileNotTrashed.size(), 1u);
    EXPECT_EQ(tally.arrFileNotTrashed[0].reason, "The file has changed since the scan.");

    // Only the group that still has two members is left, its mark kept.
    ASSERT_EQ(main->size(), 1u);
    // The photo group drops to one member and leaves the list. The notes group still has both
    // copies, so it stays.
    EXPECT_EQ(main->at(0), changed);
    EXPECT_EQ(changed->children[1]->state.load(), 1);
    EXPECT_EQ(groupTable()->model()->rowCount(), 1);
    EXPECT_TRUE(QFileInfo::exists(kept));
    // Two of the three queued files reached the trash's files folder; the changed one stayed where
    // it was.
    EXPECT_EQ(QDir(AppFolders::homeTrash() + "/files").entryList(QDir::Files).size(), 2);

    // Closing the failure list is what brings up the summary.
    dialog("windowFileNotDeletedList")->reject();
    ASSERT_TRUE(waitFor([&] { return isOpen("windowAfterClean"); }));
    auto* summary = view->findChild<AfterCleanWindow*>();
    // The two trashed copies at 14 bytes each give the 28 bytes on the next label.
    EXPECT_EQ(plain(summary->findChild<QLabel*>("lblDupCleaned")->text()),
              "Files & Folder Items Trashed: 2");
    EXPECT_EQ(plain(summary->findChild<QLabel*>("lblDupSIzeCleaned")->text()),
              "Space to Recover : 28 bytes");
    EXPECT_EQ(summary->height(), 190); // no store page in this build: no rate offer
    EXPECT_FALSE(renderToPng(summary, "after-trash-summary-view").isEmpty());
    summary->findChild<QPushButton*>("btnOkTrash")->click();
    EXPECT_FALSE(isOpen("windowAfterClean"));
    // No alert was requested at any point in the run.
    EXPECT_TRUE(alerts->requests.empty());
}

TEST_F(TrashFromViewTest, ReviewLeavesEverythingAsItWas) {
    auto group = copies({"r/1.txt", "r/2.txt"}, {1});
    handOverMarked({group});
    button("btnTrash")->click();
    // Choosing review closes the confirmation without starting a run. No progress window exists,
    // and the marked file stays on disk with its mark.
    dialog("windowTrashConfirmation")->findChild<QPushButton*>("btnReviewBeforeTrash")->click();
    // Gives a run time to start, had one been started, before the checks.
    QTest::qWait(100);
    EXPECT_FALSE(isOpen("windowTrashConfirmation"));
    EXPECT_FALSE(view->findChild<TrashProgressWindow*>());
    EXPECT_TRUE(QFileInfo::exists(group->children[1]->filePath));
    EXPECT_EQ(group->children[1]->state.load(), 1);
}

TEST_F(TrashFromViewTest, WithoutConfirmationTheRunStartsAtOnceAndTheLastGroupLeavesAllCleaned) {
    // With confirmation turned off in settings, the click starts the run at once. Marking copy 0
    // of the only pair leaves one member, so the group and the whole list go. The view then hides
    // its split pane and trash button and shows boxAd.
    SettingsStore::standard().setValue(SettingsKeys::doNotShowConfirmationDialogOnTrash, true);
    auto group = copies({"n/1.txt", "n/2.txt"}, {0});
    handOverMarked({group});
    button("btnTrash")->click();
    EXPECT_FALSE(dialog("windowTrashConfirmation"));
    ASSERT_TRUE(waitFor([&] { return isOpen("windowAfterClean"); }));
    EXPECT_TRUE(main->empty());
    EXPECT_TRUE(child<QWidget>("boxAd")->isVisibleTo(view.get()));
    EXPECT_FALSE(child<QWidget>("splitView")->isVisibleTo(view.get()));
    EXPECT_FALSE(button("btnTrash")->isVisibleTo(view.get()));
}

TEST_F(TrashFromViewTest, LastGroupOfTheShownCategoryLeavesTheCategoryCleaned) {
    SettingsStore::standard().setValue(SettingsKeys::doNotShowConfirmationDialogOnTrash, true);
    auto images = copies({"i/1.jpg", "i/2.jpg"}, {1});
    // The text group has no marks and survives. Only the image group is trashed, so main still
    // holds one group while the image category reports itself cleaned.
    auto documents = copies({"t/1.txt", "t/2.txt"}, {});
    handOver({images, documents});
    view->showImageGroup();
    // The recount comes after switching to the image category and before the click.
    view->updateMarkedCountSizeForSelectedFiles();
    button("btnTrash")->click();
    ASSERT_TRUE(waitFor([&] { return isOpen("windowAfterClean"); }));
    EXPECT_EQ(main->size(), 1u);
    EXPECT_EQ(label("lblSelectedCatIssue"), "All duplicates in this category have been cleaned");
    EXPECT_TRUE(child<QWidget>("lblSelectedCatIssue")->isVisibleTo(view.get()));
    EXPECT_EQ(label("lblDupCount"), "There are no duplicates in this category");
    // Auto select is disabled once the shown category has no groups left.
    EXPECT_FALSE(button("btnAutoSelect")->isEnabled());
}

TEST_F(TrashFromViewTest, ClosingTheViewDuringARunStopsAndWaits) {
    SettingsStore::standard().setValue(SettingsKeys::doNotShowConfirmationDialogOnTrash, true);
    GroupList groups;
    // Thirty pairs, each with copy 1 marked, give a run that destroying the view can interrupt
    // partway.
    for (int i = 0; i < 30; ++i)
        groups.push_back(copies({QString("q%1/a.txt").arg(i), QString("q%1/b.txt").arg(i)}, {1}));
    handOverMarked(groups);
    button("btnTrash")->click();
    view.reset(); // stops the run and joins its worker

    const auto trashed = [] {
        return QDir(AppFolders::homeTrash() + "/files").entryList(QDir::Files).size();
    };
    const qsizetype trashedAtClose = trashed();
    int leftInPlace = 0;
    for (const auto& group : groups)
        leftInPlace += QFileInfo::exists(group->children[1]->filePath) ? 1 : 0;
    // Each marked file is either in the trash or still in place, never both or neither, whatever
    // point the run had reached.
    EXPECT_EQ(trashedAtClose + leftInPlace, 30);
    // The info folder holds as many entries as the files folder, one record per trashed file.
    EXPECT_EQ(QDir(AppFolders::homeTrash() + "/info").entryList(QDir::Files).size(),
              trashedAtClose);
    QTest::qWait(50);
    EXPECT_EQ(trashed(), trashedAtClose); // nothing moves once the view is gone
}
