#include "ResultsFixtures.h"
#include "results/DetailResultViewController.h"
#include "results/FileRevealer.h"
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
    void leaveBehind(std::shared_ptr<FileInfoNode> file) { arrFileNotTrashed.push_back(file); }
};

class RevealRecorder : public FileRevealer {
public:
    void revealFile(const QString& path) override { revealed << path; }
    void openWebPage(const QUrl&) override {}
    QStringList revealed;
};
} // namespace

TEST_F(ResultsTest, NotTrashedSheetListsRevealsAndLeadsOnWhenClosed) {
    auto recorder = std::make_shared<RevealRecorder>();
    FileRevealer::setCurrent(recorder);
    ControllerWithLeftovers view;
    view.show();
    view.leaveBehind(makeFile("locked.txt", 10, CategoryDocuments, {}, "/srv/share"));
    view.leaveBehind(makeFile("busy.mov", 10, CategoryVideos, {}, "/media/disk"));
    QSignalSpy closed(&view, &DetailResultViewController::windowFileNotDeletedListClosed);

    view.showWindowFileNotDeletedList();
    auto* sheet = view.findChild<QDialog*>("windowFileNotDeletedList");
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    auto* table = sheet->findChild<QTableView*>("tvFileNotDeletedList");
    ASSERT_EQ(table->model()->rowCount(), 2);
    EXPECT_EQ(table->model()->index(1, 0).data().toString(), "/media/disk/busy.mov");

    emit table->clicked(table->model()->index(1, NotTrashedTableModel::RevealColumn));
    EXPECT_EQ(recorder->revealed, QStringList{"/media/disk/busy.mov"});

    sheet->findChild<QPushButton*>("btnCloseNotDeletedList")->click();
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(closed.count(), 1);

    view.showWindowFileNotDeletedList();
    QTest::keyClick(sheet, Qt::Key_Escape);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(closed.count(), 2);
    FileRevealer::setCurrent(nullptr);
}
