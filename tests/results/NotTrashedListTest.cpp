/*
 * Drives the sheet that lists files a trash run left behind. A controller subclass fills the
 * leftover list directly, and a recording FileRevealer is installed as the current one so reveal
 * clicks can be observed. The test opens the sheet, reads path and reason cells from its table
 * model, checks that the reason column sits beside the path and is wide enough, clicks the reveal
 * column, and closes the sheet once by button and once by Escape, counting the close signal each
 * time.
 */
#include "RenderToPng.h"
#include "ResultsFixtures.h"
#include "platform/gui/FileRevealer.h"
#include "results/DetailResultViewController.h"
#include "results/NotTrashedDialog.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace {
// The trash run fills the list; here the test does.
class ControllerWithLeftovers : public DetailResultViewController {
public:
    // Appends a path-and-reason entry to the inherited list the sheet reads from; the node is
    // moved in.
    void leaveBehind(std::shared_ptr<FileInfoNode> file, const QString& reason) {
        arrFileNotTrashed.push_back({std::move(file), reason});
    }
};

// Keeps every path passed to revealFile so the test can see which row was revealed; web pages are
// ignored.
class RevealRecorder : public FileRevealer {
public:
    void revealFile(const QString& path) override { revealed << path; }
    void openWebPage(const QUrl&) override {}
    QStringList revealed;
};
} // namespace

TEST_F(ResultsTest, NotTrashedSheetListsRevealsAndLeadsOnWhenClosed) {
    auto recorder = std::make_shared<RevealRecorder>();
    // Installed before the sheet exists so its reveal click reaches the recorder; set back to null
    // at the end so later tests don't inherit it.
    FileRevealer::setCurrent(recorder);
    ControllerWithLeftovers view;
    view.show();
    view.leaveBehind(makeFile("locked.txt", 10, CategoryDocuments, {}, "/srv/share"),
                     "Permission denied");
    view.leaveBehind(makeFile("busy.mov", 10, CategoryVideos, {}, "/media/disk"),
                     "The file has changed since the scan.");
    QSignalSpy closed(&view, &DetailResultViewController::windowFileNotDeletedListClosed);

    view.showWindowFileNotDeletedList();
    auto* sheet = view.findChild<QDialog*>("windowFileNotDeletedList");
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    auto* table = sheet->findChild<QTableView*>("tvFileNotDeletedList");
    ASSERT_EQ(table->model()->rowCount(), 2);
    const auto cell = [&](int row, int column, int role = Qt::DisplayRole) {
        return table->model()->index(row, column).data(role).toString();
    };
    EXPECT_EQ(cell(0, NotTrashedTableModel::PathColumn), "/srv/share/locked.txt");
    EXPECT_EQ(cell(0, NotTrashedTableModel::ReasonColumn), "Permission denied");
    EXPECT_EQ(cell(1, NotTrashedTableModel::PathColumn), "/media/disk/busy.mov");
    EXPECT_EQ(cell(1, NotTrashedTableModel::ReasonColumn), "The file has changed since the scan.");
    EXPECT_EQ(cell(1, NotTrashedTableModel::ReasonColumn, Qt::ToolTipRole),
              "The file has changed since the scan.");
    // The reason is shown beside the path, not cut off.
    const QRect reasonCell =
        table->visualRect(table->model()->index(1, NotTrashedTableModel::ReasonColumn));
    // The reason cell must start right of the path cell and be at least as wide as the longer
    // reason text, so that text is shown whole.
    EXPECT_GT(reasonCell.left(),
              table->visualRect(table->model()->index(1, NotTrashedTableModel::PathColumn)).left());
    EXPECT_GE(reasonCell.width(),
              table->fontMetrics().horizontalAdvance("The file has changed since the scan."));
    EXPECT_FALSE(renderToPng(sheet, "not-trashed-list").isEmpty());

    // A click in the reveal column of row 1 must pass that row's full path, folder plus name, to
    // the revealer.
    emit table->clicked(table->model()->index(1, NotTrashedTableModel::RevealColumn));
    EXPECT_EQ(recorder->revealed, QStringList{"/media/disk/busy.mov"});

    sheet->findChild<QPushButton*>("btnCloseNotDeletedList")->click();
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(closed.count(), 1);

    // The test reuses the dialog pointer found earlier, so reopening must show the same object;
    // Escape on it must hide it and emit the close signal a second time.
    view.showWindowFileNotDeletedList();
    QTest::keyClick(sheet, Qt::Key_Escape);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(closed.count(), 2);
    FileRevealer::setCurrent(nullptr);
}
