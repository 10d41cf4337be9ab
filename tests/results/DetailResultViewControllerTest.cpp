/*
 * Drives the results view through its widgets. Covered are: hand-over state, group row texts,
 * category buttons and their alerts, the keep-one rule, the marked counter across searches, keep
 * and auto-mark options, back to scan, sorting, revealing, rendering and a real check-box click.
 * Alerts go to the fixture's alerts recorder. RecordingRevealer collects the paths and pages the
 * view asks to open.
 */
#include "ControllerFixture.h"
#include "RenderToPng.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "platform/gui/FileRevealer.h"
#include "results/FileTableModel.h"
#include "scan/DriveFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QToolButton>

namespace {
// Two image groups and one document group; by size: report (2000), beach (300), cat (100).
GroupList picturesAndReport() {
    // Duplicates beyond the first copy are 1 + 2 + 1 = 4, worth 1000 + 200 + 50 = 1250 bytes, the
    // 1.25 KB in the count label. The images alone give beach 200 + cat 50 = 250 bytes.
    return {makeCopies("beach.jpg", 3, 100, CategoryImages),
            makeCopies("cat.png", 2, 50, CategoryImages),
            makeCopies("report.pdf", 2, 1000, CategoryDocuments)};
}

// Category buttons show selection through a dynamic property named selected, not through a checked
// state.
bool looksSelected(QPushButton* button) {
    return button->property("selected").toBool();
}

struct CategoryCase {
    const char* button;
    QString alert;     // empty: the category has groups
    QString countText; // the count label afterwards
};

class CategoryTest : public ControllerTest, public ::testing::WithParamInterface<CategoryCase> {};

class RecordingRevealer : public FileRevealer {
public:
    // Records requests instead of opening anything, so tests can read what the view asked for.
    void revealFile(const QString& path) override { revealed << path; }
    void openWebPage(const QUrl& url) override { pages << url; }
    QStringList revealed;
    QList<QUrl> pages;
};
} // namespace

TEST_F(ControllerTest, HandOverShowsAllCategoriesLargestFirstWithNothingMarked) {
    handOver(picturesAndReport());
    EXPECT_EQ(label("lblDupCount"), "All Categories: 4 duplicate(s) found 1.25 KB");
    EXPECT_TRUE(looksSelected(button("btnAll")));
    for (const char* name :
         {"btnDocument", "btnImage", "btnMusic", "btnVideo", "btnArchives", "btnOthers"})
        EXPECT_FALSE(looksSelected(button(name))) << name;
    EXPECT_EQ(groupTable()->model()->index(0, 0).data().toString(), "report.pdf");
    // Hand-over makes the first group current and its first file current, so the preview names
    // report.pdf.
    EXPECT_EQ(groupTable()->currentIndex().row(), 0);
    EXPECT_EQ(fileTable()->model()->rowCount(), 2);
    EXPECT_EQ(fileTable()->currentIndex().row(), 0);
    EXPECT_EQ(label("lblPreviewFileName"), "report.pdf");
    EXPECT_FALSE(child<QLabel>("lblNumMarkedFiles")->isVisible());
    EXPECT_FALSE(button("btnTrash")->isEnabled());
    EXPECT_FALSE(button("btnDeselectAll")->isEnabled());
    EXPECT_TRUE(button("btnAutoSelect")->isEnabled());

    // Exactly entries 0 and 7 of the eight sort-menu entries start checked.
    const QList<QAction*> items = child<QToolButton>("popupForSorting")->menu()->actions();
    ASSERT_EQ(items.size(), 8);
    for (int i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i]->isChecked(), i == 0 || i == 7) << i;
}

TEST_F(ControllerTest, GroupRowTextsFollowTheMarks) {
    handOver({makeGroup({makeFile("a.jpg", 1500, CategoryImages), makeFile("b.jpg", 1500),
                         makeFile("c.jpg", 1500)})});
    const QAbstractItemModel* groups = groupTable()->model();
    EXPECT_EQ(groups->index(0, 0).data().toString(), "a.jpg");
    // 3 x 1500 = 4500 bytes shows as 4.50 KB, so sizes are divided by 1000 here.
    EXPECT_EQ(groups->index(0, 1).data().toString(), "3 items, 4.50 KB");
    EXPECT_EQ(groups->index(0, 2).data().toString(), "0 of 3 selected");
    clickCheckBox(1, true);
    EXPECT_EQ(groups->index(0, 2).data().toString(), "1 of 3 selected");
    EXPECT_EQ(label("lblNumMarkedFiles"), "1 item(s) marked 1.50 KB");
    EXPECT_TRUE(button("btnTrash")->isEnabled());
    EXPECT_TRUE(button("btnDeselectAll")->isEnabled());
    clickCheckBox(1, false);
    EXPECT_FALSE(child<QLabel>("lblNumMarkedFiles")->isVisible());
    EXPECT_FALSE(button("btnTrash")->isEnabled());
}

TEST_P(CategoryTest, ShowsTheCategoryOrAlertsAndKeepsTheView) {
    handOver(picturesAndReport());
    button("btnImage")->click();
    typeSearch("cat");
    const QString countBefore = label("lblDupCount");

    // With Images selected and cat typed, a button for a category that has groups clears the
    // search and switches to it. A button for a category without groups raises one alert with only
    // an OK button, and leaves the selected button, search text, count label and the single
    // filtered row as they were.
    button(GetParam().button)->click();
    QApplication::processEvents();
    if (GetParam().alert.isEmpty()) {
        EXPECT_TRUE(alerts->requests.empty());
        EXPECT_TRUE(view->searchTextField->text().isEmpty());
        EXPECT_TRUE(looksSelected(button(GetParam().button)));
        EXPECT_EQ(label("lblDupCount"), GetParam().countText);
    } else {
        ASSERT_EQ(alerts->texts(), QStringList{GetParam().alert});
        EXPECT_EQ(alerts->requests[0].informativeText, QString());
        EXPECT_EQ(alerts->requests[0].buttons, QStringList{"OK"});
        EXPECT_EQ(view->searchTextField->text(), "cat");
        EXPECT_TRUE(looksSelected(button("btnImage")));
        EXPECT_FALSE(looksSelected(button(GetParam().button)));
        EXPECT_EQ(label("lblDupCount"), countBefore);
        EXPECT_EQ(groupTable()->model()->rowCount(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryCategoryButton, CategoryTest,
    ::testing::Values(CategoryCase{"btnAll", {}, "All Categories: 4 duplicate(s) found 1.25 KB"},
                      CategoryCase{"btnDocument", {}, "Documents: 1 duplicate(s) found 1.00 KB"},
                      CategoryCase{"btnImage", {}, "Images: 3 duplicate(s) found 250 bytes"},
                      CategoryCase{"btnMusic", "Oops! No duplicate music found", {}},
                      CategoryCase{"btnVideo", "Oops! No duplicate videos found", {}},
                      CategoryCase{"btnArchives", "Oops! No duplicate archives found", {}},
                      CategoryCase{"btnOthers", "Oops! No duplicates found", {}}));

TEST_F(ControllerTest, KeepOneRefusalAlertsAndLeavesTheBoxOff) {
    handOver({makeCopies("pair.txt", 2, 10, CategoryDocuments)});
    clickCheckBox(0, true);
    clickCheckBox(1, true);
    // Checking the second of two copies would mark the whole group. The controller alerts, leaves
    // that box unchecked and keeps the count at one.
    EXPECT_EQ(alerts->texts(), QStringList{"Oops! You cannot mark all files in the same group"});
    const QAbstractItemModel* files = fileTable()->model();
    EXPECT_EQ(files->index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(label("lblNumMarkedFiles"), "1 item(s) marked 10 bytes");
    EXPECT_EQ(view->resultsModel().countMarked(), 1);
}

TEST_F(ControllerTest, CounterDriftScenarioEndsWithTheLabelEqualToTheCheckedBoxes) {
    handOver(picturesAndReport());
    typeSearch("beach");
    clickCheckBox(0, true);
    clickCheckBox(1, true);
    typeSearch("report");
    clickCheckBox(1, true);
    // With report searched, the label counts only visible groups.
    EXPECT_EQ(label("lblNumMarkedFiles"), "1 item(s) marked 1.00 KB"); // the beach marks are hidden

    button("btnDeselectAll")->click(); // clears the hidden group as well
    typeSearch("");

    EXPECT_EQ(groupTable()->model()->rowCount(), 3);
    // checkedBoxesInAllGroups reads every group's boxes. This shows the hidden beach marks were
    // cleared, not just the counter.
    EXPECT_EQ(checkedBoxesInAllGroups(), 0);
    EXPECT_EQ(view->resultsModel().countMarked(), 0);
    EXPECT_FALSE(child<QLabel>("lblNumMarkedFiles")->isVisible());
    EXPECT_FALSE(button("btnTrash")->isEnabled());
}

TEST_F(ControllerTest, CounterAfterSearchEqualsTheVisibleMarks) {
    handOver(picturesAndReport());
    typeSearch("beach");
    clickCheckBox(0, true);
    typeSearch("report");
    // countMarked covers only the groups the search shows. The beach mark still exists but reads 0
    // under report, and it comes back as 100 bytes once the search is cleared.
    EXPECT_EQ(view->resultsModel().countMarked(), 0);
    typeSearch("");
    EXPECT_EQ(label("lblNumMarkedFiles"), "1 item(s) marked 100 bytes");
    EXPECT_EQ(checkedBoxesInAllGroups(), 1);
}

TEST_F(ControllerTest, AMarkKeepsTheSelectionAndTheScrollPosition) {
    GroupList groups;
    // 300 groups with per-copy sizes falling from 1000 to 701 make the table scroll, and
    // largest-first order keeps group i at row i.
    for (int i = 0; i < 300; ++i)
        groups.push_back(makeCopies(QStringLiteral("file%1.txt").arg(i), 3, 1000 - i));
    handOver(groups);
    selectGroup(250);
    groupTable()->scrollTo(groupTable()->model()->index(250, 0));
    fileTable()->selectRow(2);
    QApplication::processEvents();
    const int scroll = groupTable()->verticalScrollBar()->value();
    // A zero scroll value would let an unchanged position pass by accident.
    ASSERT_GT(scroll, 0);

    clickCheckBox(1, true);
    QApplication::processEvents();
    // Marking must keep the current group, a single selected row, the scroll offset and the
    // current file row.
    EXPECT_EQ(groupTable()->currentIndex().row(), 250);
    EXPECT_EQ(groupTable()->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(groupTable()->verticalScrollBar()->value(), scroll);
    EXPECT_EQ(fileTable()->currentIndex().row(), 2);
    EXPECT_EQ(groupTable()->model()->index(250, 2).data().toString(), "1 of 3 selected");
}

TEST_F(ControllerTest, KeepOptionButtonsMarkTheSelectedGroup) {
    handOver({makeGroup({makeFile("a", 10, CategoryOthers, utc(2019, 1, 1)),
                         makeFile("b", 10, CategoryOthers, utc(2021, 1, 1)),
                         makeFile("c", 10, CategoryOthers, utc(2020, 1, 1))})});
    const auto& group = main->front();
    // Dates are a 2019, b 2021 and c 2020. Keep oldest leaves a unmarked; keep newest then leaves
    // b, so two 10-byte marks remain.
    button("btnKeepOldest")->click();
    EXPECT_EQ(group->children[0]->state, 0);
    EXPECT_EQ(markedCount(*group), 2);
    button("btnKeepNewest")->click();
    EXPECT_EQ(group->children[1]->state, 0);
    EXPECT_EQ(label("lblNumMarkedFiles"), "2 item(s) marked 20 bytes");
    button("btnKeepNone")->click();
    EXPECT_EQ(markedCount(*group), 0);
    // Keep none clears every mark and puts the file table's current row back to 0.
    EXPECT_EQ(fileTable()->currentIndex().row(), 0);
}

TEST_F(ControllerTest, AutoMarkAsksFirstAndCanBeToldNotToAskAgain) {
    handOver(picturesAndReport());
    button("btnAutoSelect")->click();
    // The confirmation is a window-modal child dialog, and cancelling marks nothing. Continuing
    // with do-not-ask checked marks all 4 duplicates and stores the choice. Auto-select then marks
    // again at once, without showing the dialog.
    auto* dialog = child<QDialog>("windowAutoMark");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(view->resultsModel().countMarked(), 0);

    child<QPushButton>("btnCancelAutoMark")->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(view->resultsModel().countMarked(), 0);

    button("btnAutoSelect")->click();
    child<QCheckBox>("chkDoNotShowAutoMarkDialog")->setChecked(true);
    child<QPushButton>("btnContinueAutoMark")->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(view->resultsModel().countMarked(), 4);
    EXPECT_EQ(label("lblNumMarkedFiles"), "4 item(s) marked 1.25 KB");
    EXPECT_TRUE(SettingsStore::standard().value(SettingsKeys::doNotShowAutoMarkDialog).toBool());

    button("btnDeselectAll")->click();
    button("btnAutoSelect")->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(view->resultsModel().countMarked(), 4);
}

TEST_F(ControllerTest, AutoSelectOptionOneKeepsTheNewestAndOtherValuesTheOldest) {
    // The dialog is turned off first, so each click marks at once.
    SettingsStore::standard().setValue(SettingsKeys::doNotShowAutoMarkDialog, true);
    handOver({makeGroup({makeFile("ten", 1, CategoryOthers, utc(2024, 1, 1, 10)),
                         makeFile("twelve", 1, CategoryOthers, utc(2024, 1, 1, 12)),
                         makeFile("eleven", 1, CategoryOthers, utc(2024, 1, 1, 11))})});
    const auto& files = main->front()->children;
    // Times are ten 10:00, twelve 12:00 and eleven 11:00. No stored option or option 1 keeps
    // twelve (index 1), the newest; options 2 and 0 keep ten (index 0), the oldest. Each click
    // leaves two of the three marked.
    const std::vector<std::pair<QVariant, int>> cases = {{QVariant(), 1}, {1, 1}, {2, 0}, {0, 0}};
    for (const auto& [option, kept] : cases) {
        if (option.isValid())
            SettingsStore::standard().setValue(SettingsKeys::autoSelectOption, option);
        button("btnAutoSelect")->click();
        EXPECT_EQ(files[size_t(kept)]->state, 0) << option.toString().toStdString();
        EXPECT_EQ(markedCount(*main->front()), 2);
    }
}

TEST_F(ControllerTest, AutoMarkWithNoVisibleGroupDoesNothing) {
    handOver(picturesAndReport());
    // A search with no match leaves no visible group. Auto-select is disabled, and calling
    // autoMarkAllDuplicate directly still opens no dialog and leaves the preview name empty.
    typeSearch("no such file");
    EXPECT_FALSE(button("btnAutoSelect")->isEnabled());
    EXPECT_EQ(label("lblDupCount"), "There are no duplicates in this category");
    view->autoMarkAllDuplicate();
    EXPECT_EQ(view->findChild<QDialog*>("windowAutoMark"), nullptr);
    EXPECT_EQ(label("lblPreviewFileName"), QString());
}

TEST_F(ControllerTest, BackToScanUnmarksAndSignals) {
    handOver(picturesAndReport());
    clickCheckBox(0, true);
    // The spy is attached before the click. Leaving clears every mark in every group and emits
    // returnToScanView exactly once.
    QSignalSpy back(view.get(), &DetailResultViewController::returnToScanView);
    button("btnBackFooter")->click();
    EXPECT_EQ(back.count(), 1);
    for (const auto& group : *main)
        EXPECT_EQ(markedCount(*group), 0);
    EXPECT_FALSE(button("btnTrash")->isEnabled());
}

TEST_F(ControllerTest, SortPopupResortsAndMovesItsCheckMarks) {
    handOver({makeCopies("b.txt", 2, 30), makeCopies("A.txt", 2, 20), makeCopies("c.txt", 2, 10)});
    const QList<QAction*> items = child<QToolButton>("popupForSorting")->menu()->actions();
    const auto names = [this] {
        QStringList list;
        for (int row = 0; row < groupTable()->model()->rowCount(); ++row)
            list << groupTable()->model()->index(row, 0).data().toString();
        return list;
    };
    // Each trigger re-sorts and moves the checks: afterwards exactly entries 2 and 6 are checked,
    // and the current group row returns to 0.
    items[2]->trigger();
    EXPECT_EQ(names(), (QStringList{"c.txt", "b.txt", "A.txt"}));
    items[6]->trigger();
    EXPECT_EQ(names(), (QStringList{"A.txt", "b.txt", "c.txt"}));
    items[5]->trigger(); // a separator: key and order stay
    for (int i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i]->isChecked(), i == 2 || i == 6) << i;
    EXPECT_EQ(groupTable()->currentIndex().row(), 0);
}

TEST_F(ControllerTest, MarkedCountKeyPutsTheMarkedGroupFirstButMarkingAloneDoesNotResort) {
    handOver({makeCopies("big", 3, 30), makeCopies("small", 3, 10)});
    selectGroup(1);
    clickCheckBox(0, true);
    clickCheckBox(1, true);
    EXPECT_EQ(groupTable()->model()->index(0, 0).data().toString(), "big");
    // Marking two files in small left the order alone. Only choosing entry 4 puts the marked group
    // first, and the popup's text becomes Marked files.
    child<QToolButton>("popupForSorting")->menu()->actions()[4]->trigger();
    EXPECT_EQ(groupTable()->model()->index(0, 0).data().toString(), "small");
    EXPECT_EQ(child<QToolButton>("popupForSorting")->text(), "Marked files");
}

TEST_F(ControllerTest, RevealShowsLocalFilesAndDrivePagesOnly) {
    auto revealer = std::make_shared<RecordingRevealer>();
    FileRevealer::setCurrent(revealer);
    handOver({makeCopies("a.txt", 2, 10)});
    const QModelIndex reveal = fileTable()->model()->index(1, FileTableModel::RevealColumn);
    // Clicking the reveal column of row 1 reveals the second copy's local path.
    emit fileTable()->clicked(reveal);
    EXPECT_EQ(revealer->revealed, QStringList{"/copy1/a.txt"});

    // With scanMode 1 and a drive file on the first member, the reveal column is hidden. Revealing
    // row 0 then opens an https page ending in the file id instead of a path, so the revealed list
    // stays at one entry.
    scanMode = 1;
    auto drive = std::make_shared<DriveFile>();
    drive->id = "abc123";
    main->front()->children[0]->googleDriveFile = drive;
    handOver(*main);
    EXPECT_TRUE(fileTable()->isColumnHidden(FileTableModel::RevealColumn));
    view->revealFileInFinder(0);
    ASSERT_EQ(revealer->pages.size(), 1);
    EXPECT_TRUE(revealer->pages[0].toString().endsWith("/file/d/abc123/view"));
    EXPECT_EQ(revealer->pages[0].scheme(), "https");
    EXPECT_EQ(revealer->revealed.size(), 1);
    // Clears the process-wide revealer so later tests do not record into this object.
    FileRevealer::setCurrent(nullptr);
}

TEST_F(ControllerTest, RendersMarkedResults) {
    handOver({makeCopies("beach.jpg", 3, 2400000, CategoryImages),
              makeCopies("cat.png", 2, 150000, CategoryImages),
              makeCopies("report.pdf", 2, 880000, CategoryDocuments),
              makeCopies("minutes.docx", 4, 64000, CategoryDocuments)});
    clickCheckBox(0, true);
    clickCheckBox(1, true);
    selectGroup(1);
    clickCheckBox(1, true);
    // Largest first puts beach first and report second. Two beach copies at 2400000 bytes plus one
    // report copy at 880000 come to 5680000 bytes, shown as 5.68 MB.
    EXPECT_EQ(label("lblNumMarkedFiles"), "3 item(s) marked 5.68 MB");
    EXPECT_FALSE(renderToPng(view.get(), "results-marked").isEmpty());
}

TEST_F(ControllerTest, ClickingTheCheckBoxMarksThroughTheTable) {
    handOver({makeCopies("photo.jpg", 3, 100, CategoryImages)});
    QTableView* table = fileTable();
    const QModelIndex box = table->model()->index(2, FileTableModel::StateColumn);
    QStyleOptionViewItem option;
    option.initFrom(table);
    option.rect = table->visualRect(box);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    // Asks the style where it draws the check indicator in cell (2, StateColumn) and clicks its
    // centre, so marking goes through the view's own mouse handling.
    const QRect indicator =
        table->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, table);

    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, indicator.center());
    EXPECT_EQ(main->front()->children[2]->state, 1);
    EXPECT_EQ(label("lblNumMarkedFiles"), "1 item(s) marked 100 bytes");
    // A second click on the same spot unmarks the file and hides the marked label.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, indicator.center());
    EXPECT_EQ(main->front()->children[2]->state, 0);
    EXPECT_FALSE(child<QLabel>("lblNumMarkedFiles")->isVisible());
}
