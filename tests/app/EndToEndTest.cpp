/*
 * Drives AppDelegate built with the real EngineScanRun factory, so each scan walks and hashes
 * actual files made in the temporary home. Helpers find widgets by object name, click them with
 * QTest and wait through the event loop with qWaitFor, since scan results, dialogs and summaries
 * arrive asynchronously. Files are written in two batches more than a second apart, so the newer
 * copies are the ones auto-mark keeps. Trashed files go to the freedesktop trash under
 * XDG_DATA_HOME, and recordedPath reads the .trashinfo records back to see which originals left.
 */
#include "AppTestEnvironment.h"
#include "QtPrinters.h"
#include "RenderToPng.h"
#include "app/AppDelegate.h"
#include "app/EngineScanRun.h"
#include "app/MainWindow.h"
#include "app/PathChooser.h"
#include "app/ResultViewController.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "results/AfterCleanWindow.h"
#include "results/DetailResultViewController.h"
#include "results/GroupTableModel.h"
#include "results/NotTrashedDialog.h"
#include "scan/ApplicationState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QThread>
#include <QUrl>
#include <gtest/gtest.h>

// The whole road a person takes, in the real widgets with the real scan engine and the real
// trash: add a folder, scan it, open the results, auto-mark, move to the trash, read the
// summary, go back and scan again.
namespace {
// Returns its one fixed path instead of showing a dialog, so clicking Add Path adds exactly that
// folder.
class ChooserOf : public PathChooser {
public:
    explicit ChooserOf(QString path) : path(std::move(path)) {}
    QStringList choosePaths(QWidget*) override { return {path}; }
    QString path;
};

// Summary labels hold rich text; converting through QTextDocument lets the test compare only the
// visible words.
QString plain(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

// Lists regular files, hidden ones included, sorted by name; folders are left out.
QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The original path a trash record keeps.
QString recordedPath(const QString& trashInfo) {
    // The Path= value is percent-encoded in a trash record, so mid(5) drops the key and the text
    // is decoded; an unreadable record or one without Path= gives an empty string.
    QFile file(trashInfo);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("Path="))
            return QUrl::fromPercentEncoding(line.mid(5));
    return {};
}

class EndToEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        delegate = std::make_unique<AppDelegate>(&EngineScanRun::make);
        delegate->launch();
        scan = delegate->resultView();
        results = scan->detailResultView();
    }

    // A missing widget is reported with its object name as a non-fatal failure, and the null
    // result is still returned.
    template <typename T> T* in(const QObject* parent, const char* name) const {
        T* found = parent->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QWidget* shownView() const { return delegate->mainWindow()->contentView()->currentWidget(); }
    QString groupCell(int row, int column) const {
        const QAbstractItemModel* model = in<QTableView>(results, "tvAllDupResult")->model();
        return model->index(row, column).data().toString();
    }
    // Add, through the real intake, then Scan Now to the end.
    void addAndScan(const QString& folder) {
        scan->setPathChooser(std::make_shared<ChooserOf>(folder));
        auto* scanNow = in<QPushButton>(scan, "btnScanNow");
        in<QPushButton>(scan, "btnAddPath")->click();
        auto* scanList = in<QTableView>(scan, "tvFolderPath");
        // The intake finishes through the event loop, so the test waits up to two seconds for Scan
        // Now to become enabled before checking the single list row.
        ASSERT_TRUE(QTest::qWaitFor([&] { return scanNow->isEnabled(); }, 2000));
        ASSERT_EQ(scanList->model()->rowCount(), 1);
        EXPECT_EQ(scanList->model()->index(0, 0).data().toString(), folder);
        QTest::mouseClick(scanNow, Qt::LeftButton);
        // The disk-report view is shown as soon as the scan starts, before it ends.
        EXPECT_EQ(shownView(), scan->viewDiskReport());
        ASSERT_TRUE(waitForScanEnd());
    }
    void openResults() {
        auto* showResults = in<QPushButton>(scan->viewDiskReport(), "btnShowResultDetail");
        ASSERT_TRUE(showResults->isEnabled());
        QTest::mouseClick(showResults, Qt::LeftButton);
        ASSERT_EQ(shownView(), results);
    }
    // Polls for a visible child window of type T under the results view for up to ten seconds and
    // returns null if none opens.
    template <typename T> T* waitForOpen() const {
        T* window = nullptr;
        const bool open = QTest::qWaitFor(
            [&] {
                window = results->findChild<T*>();
                return window && window->isVisible();
            },
            10000);
        return open ? window : nullptr;
    }
    // The scan counts as over only when the global flag is cleared and the label reads "Scan
    // Completed", which both come from the finished run.
    bool waitForScanEnd() {
        return QTest::qWaitFor(
            [this] {
                return !isScanInProgress.load() &&
                       in<QLabel>(scan->viewDiskReport(), "lblScanning")->text() ==
                           "Scan Completed";
            },
            10000);
    }

    AppTestEnvironment env;
    std::unique_ptr<AppDelegate> delegate;
    ResultViewController* scan = nullptr;
    DetailResultViewController* results = nullptr;
};
} // namespace

// Three 20000-byte photos match, two 30000-byte reports match, and unique.bin and sunset.jpg match
// nothing, sunset only in size; that gives 7 files scanned and (3-1)+(2-1)=3 duplicates of
// 2*20000+30000=70000 bytes, shown as 70.00 KB.
TEST_F(EndToEndTest, ScanMarkTrashAndScanAgain) {
    // The copies made last are the newest by creation time: auto-mark keeps them.
    const QByteArray photo(20000, 'p');
    const QByteArray report(30000, 'r');
    const QString oldPhotoA = env.makeFile("Fixture/camera/beach.jpg", photo);
    const QString oldPhotoB = env.makeFile("Fixture/backup/beach.jpg", photo);
    const QString oldReport = env.makeFile("Fixture/backup/report.pdf", report);
    const QString singleton = env.makeFile("Fixture/unique.bin", QByteArray(40000, 'u'));
    const QString sameSize = env.makeFile("Fixture/camera/sunset.jpg", QByteArray(20000, 's'));
    // The second batch is made more than a second later, so its creation times are newer even
    // where timestamps keep only whole seconds.
    QThread::msleep(1100);
    const QString keptPhoto = env.makeFile("Fixture/beach copy.jpg", photo);
    const QString keptReport = env.makeFile("Fixture/report.pdf", report);
    const QString fixture = env.home.home() + "/Fixture";

    ASSERT_NO_FATAL_FAILURE(addAndScan(fixture));
    EXPECT_EQ(in<QLabel>(scan->viewDiskReport(), "lblFileScanCount")->text(), "7");
    EXPECT_EQ(in<QLabel>(scan->viewDiskReport(), "lblDupCount")->text(), "3");
    EXPECT_TRUE(env.alerts->requests.empty()) << env.alerts->texts().join("; ").toStdString();

    // The results: two groups, the three photos and the two reports.
    ASSERT_NO_FATAL_FAILURE(openResults());
    auto* groups = in<QTableView>(results, "tvAllDupResult");
    ASSERT_EQ(groups->model()->rowCount(), 2);
    // A group is named after one of its copies; which one depends on the walk.
    QStringList rows;
    for (int row = 0; row < 2; ++row)
        rows << groupCell(row, GroupTableModel::NameColumn).section('.', -1) + " | " +
                    groupCell(row, GroupTableModel::DescriptionColumn) + " | " +
                    groupCell(row, GroupTableModel::MarkedColumn);
    rows.sort();
    EXPECT_EQ(rows.join("; "), "jpg | 3 items, 60.00 KB | 0 of 3 selected; "
                               "pdf | 2 items, 60.00 KB | 0 of 2 selected");
    EXPECT_EQ(in<QLabel>(results, "lblDupCount")->text(),
              "All Categories: 3 duplicate(s) found 70.00 KB");
    EXPECT_FALSE(in<QPushButton>(results, "btnTrash")->isEnabled());
    // Each group sits in its category.
    QTest::mouseClick(in<QPushButton>(results, "btnDocument"), Qt::LeftButton);
    ASSERT_EQ(groups->model()->rowCount(), 1);
    EXPECT_EQ(groupCell(0, GroupTableModel::DescriptionColumn), "2 items, 60.00 KB");
    EXPECT_EQ(in<QLabel>(results, "lblDupCount")->text(),
              "Documents: 1 duplicate(s) found 30.00 KB");
    QTest::mouseClick(in<QPushButton>(results, "btnImage"), Qt::LeftButton);
    ASSERT_EQ(groups->model()->rowCount(), 1);
    EXPECT_EQ(groupCell(0, GroupTableModel::DescriptionColumn), "3 items, 60.00 KB");
    QTest::mouseClick(in<QPushButton>(results, "btnAll"), Qt::LeftButton);
    EXPECT_EQ(groups->model()->rowCount(), 2);

    // Auto Mark, answered in its dialog.
    QTest::mouseClick(in<QPushButton>(results, "btnAutoSelect"), Qt::LeftButton);
    auto* autoMark = in<QDialog>(results, "windowAutoMark");
    ASSERT_TRUE(autoMark->isVisible());
    QTest::mouseClick(in<QPushButton>(autoMark, "btnContinueAutoMark"), Qt::LeftButton);
    EXPECT_FALSE(autoMark->isVisible());
    // The three marked items are the older copies: two photos and one report, 70.00 KB, the same
    // as the duplicate total.
    EXPECT_EQ(in<QLabel>(results, "lblNumMarkedFiles")->text(), "3 item(s) marked 70.00 KB");
    EXPECT_TRUE(in<QLabel>(results, "lblNumMarkedFiles")->isVisible());
    QTest::qWait(20); // the layouts settle as they would on screen
    EXPECT_FALSE(renderToPng(delegate->mainWindow(), "e2e-results").isEmpty());

    // Move to Trash, without the confirmation.
    SettingsStore::standard().setValue(SettingsKeys::doNotShowConfirmationDialogOnTrash, true);
    QTest::mouseClick(in<QPushButton>(results, "btnTrash"), Qt::LeftButton);
    auto* summary = waitForOpen<AfterCleanWindow>();
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(plain(in<QLabel>(summary, "lblDupCleaned")->text()),
              "Files & Folder Items Trashed: 3");
    EXPECT_EQ(plain(in<QLabel>(summary, "lblDupSIzeCleaned")->text()),
              "Space to Recover : 70.00 KB");
    EXPECT_FALSE(renderToPng(summary, "e2e-summary").isEmpty());

    // The trash holds the marked copies, each with its record; the newest copies stayed.
    const QString trash = qEnvironmentVariable("XDG_DATA_HOME") + "/Trash";
    EXPECT_TRUE(trash.startsWith(env.home.path())) << trash.toStdString();
    const QStringList trashed = namesIn(trash + "/files");
    EXPECT_EQ(trashed.size(), 3) << trashed.join(", ").toStdString();
    QStringList records, recordedPaths;
    for (const QString& name : trashed) {
        records << name + ".trashinfo";
        recordedPaths << recordedPath(trash + "/info/" + name + ".trashinfo");
    }
    records.sort();
    recordedPaths.sort();
    // Each trashed file must have exactly one .trashinfo record with a matching name, and no extra
    // records.
    EXPECT_EQ(namesIn(trash + "/info").join(", "), records.join(", "));
    QStringList gonePaths{oldPhotoA, oldPhotoB, oldReport};
    gonePaths.sort();
    EXPECT_EQ(recordedPaths.join(", "), gonePaths.join(", "));
    for (const QString& gone : {oldPhotoA, oldPhotoB, oldReport})
        EXPECT_FALSE(QFileInfo::exists(gone)) << gone.toStdString();
    // The newest copies stay, and so do the two files that never joined a group.
    for (const QString& kept : {keptPhoto, keptReport, singleton, sameSize})
        EXPECT_TRUE(QFileInfo::exists(kept)) << kept.toStdString();
    EXPECT_TRUE(env.alerts->requests.empty()) << env.alerts->texts().join("; ").toStdString();

    // Back to Scan from the summary: the scan list again.
    auto* backToScan = in<QPushButton>(summary, "btnBackToScanAfterClean");
    // The Back to Scan button carries the tag value 100 as a Qt property.
    EXPECT_EQ(backToScan->property("tag").toInt(), 100);
    QTest::mouseClick(backToScan, Qt::LeftButton);
    EXPECT_FALSE(summary->isVisible());
    ASSERT_EQ(shownView(), scan);
    EXPECT_EQ(delegate->mainWindow()->size(), QSize(990, 687));
    EXPECT_EQ(delegate->mainWindow()->lblStatus()->text(), "Select folder to scan");
    EXPECT_EQ(in<QTableView>(scan, "tvFolderPath")->model()->rowCount(), 1);
    auto* scanNow = in<QPushButton>(scan, "btnScanNow");
    ASSERT_TRUE(scanNow->isEnabled());

    // The same folder again: nothing left to find.
    QTest::mouseClick(scanNow, Qt::LeftButton);
    ASSERT_TRUE(waitForScanEnd());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !env.alerts->requests.empty(); }, 2000));
    EXPECT_EQ(env.alerts->texts().join("; "), "No duplicate items found.");
    EXPECT_EQ(shownView(), scan); // the alert's OK goes back to the scan list
}

TEST_F(EndToEndTest, FileChangedAfterTheScanIsListedWithItsReasonBeforeTheSummary) {
    const QByteArray photo(20000, 'p');
    const QByteArray report(30000, 'r');
    const QString oldPhoto = env.makeFile("Road/old/beach.jpg", photo);
    const QString oldReport = env.makeFile("Road/old/report.pdf", report);
    QThread::msleep(1100);
    env.makeFile("Road/beach.jpg", photo);
    env.makeFile("Road/report.pdf", report);
    // The auto-mark dialog is turned off here, but the trash confirmation is not, so that dialog
    // still has to be answered below.
    SettingsStore::standard().setValue(SettingsKeys::doNotShowAutoMarkDialog, true);
    ASSERT_NO_FATAL_FAILURE(addAndScan(env.home.home() + "/Road"));
    ASSERT_NO_FATAL_FAILURE(openResults());
    QTest::mouseClick(in<QPushButton>(results, "btnAutoSelect"), Qt::LeftButton);
    // The marks are the old photo and old report: 20000+30000 bytes, shown as 50.00 KB.
    EXPECT_EQ(in<QLabel>(results, "lblNumMarkedFiles")->text(), "2 item(s) marked 50.00 KB");

    // Someone edits a marked copy between the scan and the trash.
    env.makeFile("Road/old/report.pdf", QByteArray(30000, 'e'));
    QTest::mouseClick(in<QPushButton>(results, "btnTrash"), Qt::LeftButton);
    auto* confirmation = in<QDialog>(results, "windowTrashConfirmation");
    ASSERT_TRUE(confirmation->isVisible());
    QTest::mouseClick(in<QPushButton>(confirmation, "btnProceedToTrash"), Qt::LeftButton);

    auto* notTrashed = waitForOpen<NotTrashedDialog>();
    ASSERT_NE(notTrashed, nullptr);
    // The list of files left behind opens first; the summary waits until that list is closed.
    EXPECT_FALSE(results->findChild<AfterCleanWindow*>());
    const QAbstractItemModel* rows = notTrashed->table()->model();
    ASSERT_EQ(rows->rowCount(), 1);
    EXPECT_EQ(rows->index(0, NotTrashedTableModel::PathColumn).data().toString(), oldReport);
    EXPECT_EQ(rows->index(0, NotTrashedTableModel::ReasonColumn).data().toString(),
              "The file has changed since the scan.");
    EXPECT_TRUE(QFileInfo::exists(oldReport));
    EXPECT_FALSE(QFileInfo::exists(oldPhoto));
    EXPECT_FALSE(renderToPng(notTrashed, "e2e-not-trashed").isEmpty());

    QTest::mouseClick(in<QPushButton>(notTrashed, "btnCloseNotDeletedList"), Qt::LeftButton);
    auto* summary = waitForOpen<AfterCleanWindow>();
    ASSERT_NE(summary, nullptr);
    EXPECT_FALSE(notTrashed->isVisible());
    // Only the photo left: one item of 20000 bytes, 20.00 KB.
    EXPECT_EQ(plain(in<QLabel>(summary, "lblDupCleaned")->text()),
              "Files & Folder Items Trashed: 1");
    EXPECT_EQ(plain(in<QLabel>(summary, "lblDupSIzeCleaned")->text()),
              "Space to Recover : 20.00 KB");
    QTest::mouseClick(in<QPushButton>(summary, "btnOkTrash"), Qt::LeftButton);
    EXPECT_FALSE(summary->isVisible());

    // The results stay open with the edited copy's group, its mark kept.
    EXPECT_EQ(shownView(), results);
    ASSERT_EQ(in<QTableView>(results, "tvAllDupResult")->model()->rowCount(), 1);
    // The report's group stays with both copies and the old one still marked, so Move to Trash
    // stays enabled for another try.
    EXPECT_EQ(groupCell(0, GroupTableModel::MarkedColumn), "1 of 2 selected");
    EXPECT_EQ(in<QLabel>(results, "lblNumMarkedFiles")->text(), "1 item(s) marked 30.00 KB");
    EXPECT_TRUE(in<QPushButton>(results, "btnTrash")->isEnabled());
    EXPECT_TRUE(env.alerts->requests.empty()) << env.alerts->texts().join("; ").toStdString();
}
