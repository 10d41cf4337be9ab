/*
 * Tests the scan-list and result controller inside a main window. The controller is exercised
 * through drops, a scripted chooser, context menu commands, saving and reloading savedPaths, the
 * Scan Now button, fake scans, counters and hand-off to the detail view. The fixture builds the
 * window, then the controller with a fake run factory and the chooser, and shows the controller's
 * own view. makeController can be called again mid-test so a new controller reads what the old one
 * saved. Table reloads, some alerts and scan completion arrive after the call that caused them, so
 * tests poll for them with two-second limits.
 */
#include "app/ResultViewController.h"
#include "AppTestEnvironment.h"
#include "FakeScanRun.h"
#include "RenderToPng.h"
#include "app/DragDropBox.h"
#include "app/MainWindow.h"
#include "app/PathChooser.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "results/DetailResultViewController.h"
#include "scan/ApplicationState.h"
#include "scan/FileCategories.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {
class ScriptedChooser : public PathChooser {
public:
    // No dialog opens; each call returns the preset list, so tests set next before calling
    // selectPathToScan.
    QStringList choosePaths(QWidget*) override { return next; }
    QStringList next;
};

class ResultViewControllerTest : public ::testing::Test {
protected:
    void SetUp() override { makeController(); }

    void makeController() {
        // The old controller is destroyed first, so it never outlives the window it was given.
        controller.reset();
        window = std::make_unique<MainWindow>();
        controller = std::make_unique<ResultViewController>(window.get(), runs.factory());
        controller->setPathChooser(chooser);
        // This shows the controller's own view in the window's content stack, so shownView()
        // starts as the controller.
        controller->removeAllViewAndUpdateNewView(controller.get());
    }
    QStringList listed() const {
        QStringList paths;
        for (const auto& node : controller->scanList().arrPathNodes)
            paths.append(node->filePath);
        return paths;
    }
    template <typename T> T* child(const char* name) const {
        // A named child may sit under the window or under the controller; the window is searched
        // first.
        return window->findChild<T*>(name) ? window->findChild<T*>(name)
                                           : controller->findChild<T*>(name);
    }
    // The table is reloaded after the intake's prompt; each row then has its remove button.
    bool waitForRemoveButtons(int rows) {
        auto* table = child<QTableView>("tvFolderPath");
        return QTest::qWaitFor(
            [&] {
                // A widget in column 1 of the last row means the reload has finished; this assumes
                // rows is at least 1.
                return table->model()->rowCount() == rows &&
                       table->indexWidget(table->model()->index(rows - 1, 1)) != nullptr;
            },
            2000);
    }
    QWidget* shownView() const { return window->contentView()->currentWidget(); }
    bool waitForAlerts(size_t count) {
        // Some alerts are raised after the triggering call returns, so the helper polls until
        // enough have been recorded.
        return QTest::qWaitFor([&] { return env.alerts->requests.size() >= count; }, 2000);
    }
    // It sends a drag-enter, then a drop carrying the URLs, straight to the target, as a real drag
    // would; accepted reports whether the drop event was accepted.
    void drop(QWidget* target, const QList<QUrl>& urls, bool* accepted = nullptr) {
        QMimeData data;
        data.setUrls(urls);
        const QPoint centre = target->rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDropEvent dropEvent(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton,
                             Qt::NoModifier);
        QCoreApplication::sendEvent(target, &dropEvent);
        if (accepted)
            *accepted = dropEvent.isAccepted();
    }

    // Members are destroyed in reverse order, so the controller goes before the window, the
    // chooser, the run factory and the environment.
    AppTestEnvironment env;
    FakeScanRunFactory runs;
    std::shared_ptr<ScriptedChooser> chooser = std::make_shared<ScriptedChooser>();
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ResultViewController> controller;
};
} // namespace

TEST_F(ResultViewControllerTest, DropOfLocalFilesReachesTheScanListAndIsSaved) {
    const QString a = env.makeFolder("Pictures");
    const QString b = env.makeFile("notes.txt");
    auto* box = child<DragDropBox>("boxSelectFolder");
    ASSERT_NE(box, nullptr);
    bool accepted = false;
    drop(box, {QUrl::fromLocalFile(a), QUrl::fromLocalFile(b)}, &accepted);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(listed(), QStringList({a, b}));
    ASSERT_TRUE(waitForRemoveButtons(2));
    // The list is saved as a list of maps holding "path" and "state"; a newly added entry is saved
    // with state 1.
    const QVariantList saved = SettingsStore::standard().value(SettingsKeys::savedPaths).toList();
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[0].toMap().value("path").toString(), a);
    EXPECT_EQ(saved[1].toMap().value("state").toInt(), 1);
    // A short wait gives any late prompt time to arrive before the test asserts that none was
    // shown.
    QTest::qWait(20);
    EXPECT_TRUE(env.alerts->requests.empty()); // everything added: no prompt
}

TEST_F(ResultViewControllerTest, DropOfRemoteUrlsIsRefused) {
    bool accepted = true;
    // A URL that is not a local file refuses the whole drop and adds nothing.
    drop(child<DragDropBox>("boxSelectFolder"), {QUrl("https://example.com/a.jpg")}, &accepted);
    EXPECT_FALSE(accepted);
    EXPECT_TRUE(listed().isEmpty());
}

TEST_F(ResultViewControllerTest, DropInDriveModeIsRefusedWithItsAlert) {
    // scanMode is a global read at drop time, so it is restored straight after the drop for later
    // tests.
    scanMode = 1;
    drop(child<DragDropBox>("boxSelectFolder"), {QUrl::fromLocalFile(env.makeFolder("A"))});
    scanMode = 0;
    EXPECT_TRUE(listed().isEmpty());
    ASSERT_EQ(env.alerts->requests.size(), 1u);
    EXPECT_EQ(env.alerts->requests[0].text, "Item(s) cannot be added!");
    EXPECT_EQ(env.alerts->requests[0].informativeText,
              "You can't drag drop any path, Please change Scan mode and try again.");
}

TEST_F(ResultViewControllerTest, GoToPreferencesAsksForThePreferences) {
    const QString excluded = env.makeFolder("Private");
    SettingsStore::standard().setValue(SettingsKeys::excludedFolders, QStringList{excluded});
    QSignalSpy preferences(controller.get(), &ResultViewController::preferencesRequested);
    env.alerts->answers.push_back({1, false}); // "Go To Preferences"
    // A folder inside an excluded folder is refused with a two-button alert; the queued answer
    // picks the second button, which emits preferencesRequested.
    chooser->next = {excluded + "/inner"};
    controller->selectPathToScan();
    ASSERT_TRUE(waitForAlerts(1));
    EXPECT_EQ(env.alerts->requests[0].buttons, QStringList({"OK", "Go To Preferences"}));
    EXPECT_EQ(preferences.count(), 1);

    chooser->next = {excluded};
    controller->selectPathToScan(); // answered "OK" this time
    ASSERT_TRUE(waitForAlerts(2));
    EXPECT_EQ(preferences.count(), 1);
    // Neither the excluded folder nor its subfolder reached the list.
    EXPECT_TRUE(listed().isEmpty());
}

TEST_F(ResultViewControllerTest, RefusedChoiceShowsItsAlertAndIsNotSaved) {
    const QString a = env.makeFolder("A");
    const QString migrated = env.makeFolder("Old.migratedphotolibrary");
    chooser->next = {a, migrated};
    // The migrated library is refused with its own alert while the other folder is still listed;
    // the test expects nothing saved at this point.
    controller->selectPathToScan();
    ASSERT_TRUE(waitForAlerts(1));
    EXPECT_EQ(env.alerts->requests[0].text, ScanListIntake::migratedRefusal);
    EXPECT_EQ(listed(), QStringList{a});
    EXPECT_FALSE(SettingsStore::standard().contains(SettingsKeys::savedPaths));
}

TEST_F(ResultViewControllerTest, SavedListComesBackWithItsStatesAndWithoutMissingPaths) {
    const QString a = env.makeFolder("A");
    const QString gone = env.makeFolder("Gone");
    const QString library = env.makeFolder("Family.photoslibrary");
    chooser->next = {a, gone, library};
    controller->selectPathToScan();
    auto* model = child<QTableView>("tvFolderPath")->model();
    ASSERT_TRUE(waitForRemoveButtons(3));
    // Unchecking row 0 through the table model sets its state to 0, which the reload below finds
    // saved.
    ASSERT_TRUE(model->setData(model->index(0, 0), Qt::Unchecked, Qt::CheckStateRole));
    ASSERT_TRUE(QDir(gone).removeRecursively());

    // A new controller reads the saved list. The deleted folder is dropped, and the library entry
    // sets isPhotosLibraryPathAdded.
    makeController();
    EXPECT_EQ(listed(), QStringList({a, library}));
    EXPECT_EQ(controller->scanList().arrPathNodes[0]->state, 0);
    EXPECT_EQ(controller->scanList().arrPathNodes[1]->state, 1);
    EXPECT_TRUE(controller->scanList().isPhotosLibraryPathAdded);
    // The load rewrote the setting at once without the missing path.
    const QVariantList saved = SettingsStore::standard().value(SettingsKeys::savedPaths).toList();
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[0].toMap(), QVariantMap({{"path", a}, {"state", 0}}));
    EXPECT_EQ(saved[1].toMap(), QVariantMap({{"path", library}, {"state", 1}}));
}

TEST_F(ResultViewControllerTest, ScanNowFollowsTheChecksThenTheDelayedUpdate) {
    const QString a = env.makeFolder("A");
    SettingsStore::standard().setValue(SettingsKeys::savedPaths,
                                       QVariantList{QVariantMap{{"path", a}, {"state", 0}}});
    makeController();
    auto* scanNow = child<QPushButton>("btnScanNow");
    // Right after loading, Scan Now is disabled and turns on within two seconds, so its update
    // runs some time after the load.
    EXPECT_FALSE(scanNow->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return scanNow->isEnabled(); }, 2000));
}

TEST(ScanPathButtonState, NeedsAFolderOrTwoOtherEntries) {
    AppTestEnvironment env;
    const QString folder = env.makeFolder("Folder");
    const QString library = env.makeFolder("Lib.photoslibrary");
    const QString file1 = env.makeFile("one.txt");
    const QString file2 = env.makeFile("two.txt");
    const QString missing1 = env.home.home() + "/missing1";
    const QString missing2 = env.home.home() + "/missing2";
    const struct {
        const char* name;
        std::vector<std::pair<QString, int>> entries;
        bool allowed;
    } cases[] = {
        {"empty list", {}, false},
        {"one checked file", {{file1, 1}}, false},
        {"one checked folder", {{folder, 1}}, true},
        {"a package counts as a folder", {{library, 1}}, true},
        {"two checked files", {{file1, 1}, {file2, 1}}, true},
        {"two missing paths", {{missing1, 1}, {missing2, 1}}, true},
        {"missing folder, the rest unchecked", {{missing1, 1}, {folder, 0}}, false},
        {"unchecked folder and one file", {{folder, 0}, {file1, 1}}, false},
    };
    for (const auto& c : cases) {
        ScanList list;
        for (const auto& [path, state] : c.entries) {
            list.addPathInArrayToScan(path);
            // The state is set on the node after adding: 1 is checked and 0 unchecked, matching
            // what the table writes.
            list.arrPathNodes.back()->state = state;
        }
        EXPECT_EQ(list.scanPathButtonState(), c.allowed) << c.name;
    }
}

TEST_F(ResultViewControllerTest, ContextMenuValidation) {
    const int tags[] = {1, 2, 3, 4, 6, 51};
    const struct {
        const char* name;
        bool withEntries;
        int clickedRow;
        int mode;
        // In these cases, tag 51 is enabled in every case, tags 1, 2 and 4 need entries, tag 3
        // needs a clicked row, and tag 6 needs a clicked row and mode 0.
        std::vector<bool> enabled; // in the order of tags
    } cases[] = {
        {"empty list", false, -1, 0, {false, false, false, false, false, true}},
        {"entries, no row clicked", true, -1, 0, {true, true, false, true, false, true}},
        {"row clicked", true, 0, 0, {true, true, true, true, true, true}},
        {"row clicked in Drive mode", true, 0, 1, {true, true, true, true, false, true}},
    };
    for (const auto& c : cases) {
        // Each case rebuilds the controller so entries from earlier cases do not carry over;
        // clickedRow -1 means no row was clicked.
        makeController();
        if (c.withEntries)
            controller->addPathInArrayToScan(env.makeFolder("A"));
        controller->clickedRow = c.clickedRow;
        scanMode = c.mode;
        for (size_t i = 0; i < std::size(tags); ++i)
            EXPECT_EQ(controller->validateMenuItem(tags[i]), c.enabled[i])
                << c.name << ", tag " << tags[i];
        scanMode = 0;
    }
}

TEST_F(ResultViewControllerTest, ContextMenuCommands) {
    const QString a = env.makeFolder("A");
    const QString library = env.makeFolder("Lib.photoslibrary");
    chooser->next = {a, library};
    controller->selectPathToScan();
    controller->showFileInFinder(2); // uncheck all: shown, not saved
    EXPECT_EQ(controller->scanList().arrPathNodes[0]->state, 0);
    EXPECT_FALSE(child<QPushButton>("btnScanNow")->isEnabled());
    // The saved state is still 1 even though the entry now shows 0.
    EXPECT_EQ(
        SettingsStore::standard().value(SettingsKeys::savedPaths).toList()[0].toMap()["state"], 1);
    // clickedRow picks the row the next command acts on.
    controller->clickedRow = 1;
    controller->showFileInFinder(3); // remove the library row: saved, room for another library
    EXPECT_EQ(listed(), QStringList{a});
    EXPECT_FALSE(controller->scanList().isPhotosLibraryPathAdded);
    EXPECT_EQ(SettingsStore::standard().value(SettingsKeys::savedPaths).toList().size(), 1);
    controller->clickedRow = -1;
    controller->showFileInFinder(4); // remove all
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_TRUE(SettingsStore::standard().value(SettingsKeys::savedPaths).toList().isEmpty());
    chooser->next = {a};
    controller->selectPathToScan(); // the guard was emptied too
    EXPECT_EQ(listed(), QStringList{a});
}

TEST_F(ResultViewControllerTest, RowRemoveButtonRemovesItsEntry) {
    const QString a = env.makeFolder("A");
    const QString b = env.makeFolder("B");
    chooser->next = {a, b};
    controller->selectPathToScan();
    auto* table = child<QTableView>("tvFolderPath");
    ASSERT_TRUE(waitForRemoveButtons(2));
    // Each row's remove button is the widget in column 1; clicking row 0's removes a, reloads the
    // table and saves the shorter list.
    auto* remove = qobject_cast<QAbstractButton*>(table->indexWidget(table->model()->index(0, 1)));
    ASSERT_NE(remove, nullptr);
    remove->click();
    EXPECT_EQ(listed(), QStringList{b});
    EXPECT_EQ(table->model()->rowCount(), 1);
    EXPECT_EQ(SettingsStore::standard().value(SettingsKeys::savedPaths).toList().size(), 1);
}

TEST_F(ResultViewControllerTest, ScanNowRefusesASingleFile) {
    chooser->next = {env.makeFile("only.txt")};
    controller->selectPathToScan();
    // A single checked file is refused with a hint, no run is created and the view stays on the
    // scan list.
    controller->startScanning();
    ASSERT_FALSE(env.alerts->requests.empty());
    EXPECT_EQ(env.alerts->requests.back().text, "Only one item detected in the selected path(s).");
    EXPECT_EQ(env.alerts->requests.back().informativeText,
              "Hint: Please try scanning another path for duplicates.");
    EXPECT_EQ(runs.last, nullptr);
    EXPECT_EQ(shownView(), controller.get());
}

TEST_F(ResultViewControllerTest, ScanNowStartsAScanOfTheCheckedListWithTheSettings) {
    const QString a = env.makeFolder("A");
    chooser->next = {a};
    controller->selectPathToScan();
    SettingsStore::standard().setValue(SettingsKeys::minimumFileSize, 2);
    SettingsStore::standard().setValue(SettingsKeys::fileSizeUnit, 1);
    // A minimumFileSize of 2 with unit 1 reaches the run as 2 * 1024 * 1024 bytes, so unit 1
    // scales by 1024 twice. The excluded folders are passed as stored.
    controller->startScanning();
    ASSERT_NE(runs.lastRecord, nullptr);
    EXPECT_TRUE(runs.lastRecord->started);
    ASSERT_EQ(runs.lastRecord->entries.size(), 1u);
    EXPECT_EQ(runs.lastRecord->entries[0]->filePath, a);
    EXPECT_EQ(runs.lastRecord->options.minimumFileSize, 2u * 1024 * 1024);
    EXPECT_EQ(runs.lastRecord->options.excludedFolders,
              SettingsStore::standard().value(SettingsKeys::excludedFolders).toStringList());
    EXPECT_TRUE(runs.lastRecord->options.cacheFile.endsWith("/Tessaline.db"));
    EXPECT_TRUE(isScanInProgress.load());
    EXPECT_EQ(shownView(), controller->viewDiskReport());
    EXPECT_EQ(child<QLabel>("lblScanning")->text(), "Scan in progress, please wait...");
    EXPECT_TRUE(child<QPushButton>("btnAbortScanning")->isVisibleTo(controller->viewDiskReport()));
    EXPECT_FALSE(
        child<QPushButton>("btnShowResultDetail")->isVisibleTo(controller->viewDiskReport()));

    // Aborting marks the run aborted and disables the button, but the scan ends only when the run
    // calls finish.
    child<QPushButton>("btnAbortScanning")->click();
    EXPECT_TRUE(runs.lastRecord->aborted);
    EXPECT_FALSE(child<QPushButton>("btnAbortScanning")->isEnabled());
    // One group of two members is a duplicate, so the finished scan reports completion, enables
    // the results and raises no alert.
    runs.lastRecord->groups = {groupOf(2)};
    runs.last->finish();
    // Completion reaches the controller asynchronously, so the test polls for the global flag to
    // clear.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !isScanInProgress.load(); }, 2000));
    EXPECT_EQ(child<QLabel>("lblScanning")->text(), "Scan Completed");
    EXPECT_TRUE(child<QPushButton>("btnShowResultDetail")->isEnabled());
    EXPECT_TRUE(env.alerts->requests.empty());
}

TEST_F(ResultViewControllerTest, DestroyingTheControllerStopsAndJoinsTheScan) {
    chooser->next = {env.makeFolder("A")};
    controller->selectPathToScan();
    controller->startScanning();
    auto record = runs.lastRecord;
    // Destroying the controller mid-scan aborts the run and waits for it to end.
    controller.reset();
    EXPECT_TRUE(record->aborted);
    EXPECT_TRUE(record->waited);
}

TEST_F(ResultViewControllerTest, CountersShowSizesAndCounts) {
    controller->countScanned = 12;
    controller->totSizeScanned = 1536;
    controller->countDup = 3;
    controller->sizeDup = 2500000000ULL;
    controller->updateFileScannedCountAndSize();
    // 1536 bytes shows as 1.54 KB and 2,500,000,000 as 2.50 GB, so sizes use powers of 1000 with
    // two decimals. The duplicate size puts the unit in a smaller font span.
    EXPECT_EQ(child<QLabel>("lblTotalSizeScanned")->text(), "Total File Size : 1.54 KB");
    EXPECT_EQ(child<QLabel>("lblFileScanCount")->text(), "12");
    EXPECT_EQ(child<QLabel>("lblDupCount")->text(), "3");
    EXPECT_EQ(child<QLabel>("lblSpaceOccupied")->text(),
              "2.50<span style=\"font-size:13pt\"> GB</span>");
}

TEST_F(ResultViewControllerTest, EndOfAScanWithoutDuplicates) {
    const struct {
        const char* name;
        std::vector<int> members;
        bool resultsEnabled;
    } cases[] = {{"single-member groups", {1, 1}, true}, {"no groups", {}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        env.alerts->requests.clear();
        // The controller's group list is shared across cases, so it is emptied first.
        controller->arrMainGroup->clear();
        for (int count : c.members)
            controller->arrMainGroup->push_back(groupOf(count));
        controller->removeAllViewAndUpdateNewView(controller->viewDiskReport());
        controller->showButtonToShowDetailResult({false, false});
        // Groups of one member are not duplicates, so both cases get the same alert and return to
        // the scan list; the results button is enabled only when some group exists.
        EXPECT_EQ(child<QPushButton>("btnShowResultDetail")->isEnabled(), c.resultsEnabled);
        ASSERT_EQ(env.alerts->requests.size(), 1u);
        EXPECT_EQ(env.alerts->requests[0].text, "No duplicate items found.");
        EXPECT_EQ(env.alerts->requests[0].informativeText,
                  "Hint: Please try scanning another path for duplicates.");
        EXPECT_EQ(shownView(), controller.get()); // OK leads back to the scan list
        EXPECT_EQ(window->lblStatus()->text(), "Select folder to scan");
    }
}

TEST_F(ResultViewControllerTest, HandOffKeepsGroupsOfTwoOrMoreInTheSameList) {
    std::shared_ptr<GroupList> groups = controller->arrMainGroup;
    const auto three = groupOf(3), one = groupOf(1), two = groupOf(2), none = groupOf(0);
    *groups = {three, one, two, none};
    controller->countDup = 3;
    // showResultDetail filters the shared list in place, keeping in order only groups of two or
    // more, so everyone holding that pointer sees the filtered list.
    controller->showResultDetail();
    EXPECT_EQ(controller->arrMainGroup, groups); // the very list object
    EXPECT_EQ(*groups, GroupList({three, two}));
    EXPECT_EQ(shownView(), controller->detailResultView());
    EXPECT_EQ(window->lblStatus()->text(), "Select files to remove");
    EXPECT_TRUE(controller->detailResultView()->searchTextField->text().isEmpty());

    // The detail view's signal brings back the scan list and its status text.
    emit controller->detailResultView()->returnToScanView();
    EXPECT_EQ(shownView(), controller.get());
    EXPECT_EQ(window->lblStatus()->text(), "Select folder to scan");
}

TEST_F(ResultViewControllerTest, HeaderTextWithProgressBarIsStillReplaced) {
    // With the progress flag set, the text still goes into the label, which is hidden while the
    // progress view shows; passing false reverses this.
    controller->changeHeaderBoxText("Working", true);
    EXPECT_EQ(window->lblStatus()->text(), "Working");
    EXPECT_FALSE(window->lblStatus()->isVisibleTo(window.get()));
    EXPECT_TRUE(window->progressView()->isVisibleTo(window.get()));
    controller->changeHeaderBoxText("Select folder to scan", false);
    EXPECT_TRUE(window->lblStatus()->isVisibleTo(window.get()));
    EXPECT_FALSE(window->progressView()->isVisibleTo(window.get()));
}

TEST_F(ResultViewControllerTest, RendersTheScanList) {
    chooser->next = {env.makeFolder("Pictures"), env.makeFolder("Documents/Reports"),
                     env.makeFile("Music/song.mp3"), env.makeFolder("Family.photoslibrary")};
    controller->selectPathToScan();
    auto* model = child<QTableView>("tvFolderPath")->model();
    ASSERT_TRUE(waitForRemoveButtons(4));
    // The third entry, the file, is unchecked before rendering, so the image shows both checkbox
    // states.
    model->setData(model->index(2, 0), Qt::Unchecked, Qt::CheckStateRole);
    window->lblStatus()->setText("Select folder to scan");
    window->show();
    EXPECT_FALSE(renderToPng(window.get(), "scan-list").isEmpty());
}
