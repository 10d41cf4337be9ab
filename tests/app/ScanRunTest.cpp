#include "AppTestEnvironment.h"
#include "RenderToPng.h"
#include "app/EngineScanRun.h"
#include "app/MainWindow.h"
#include "app/ResultViewController.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "scan/ApplicationState.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

// Whole scans through the real engine on its own thread, driven from the scan window.
namespace {
class ScanRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        SettingsStore::standard().setValue(SettingsKeys::minimumFileSize, 1); // 1 KB
        window = std::make_unique<MainWindow>();
        controller = std::make_unique<ResultViewController>(window.get(), &EngineScanRun::make);
        controller->removeAllViewAndUpdateNewView(controller.get());
    }
    // The progress view lives in the main window once a scan has shown it; the results view
    // there has labels of the same names, so the progress view is searched first.
    template <typename T> T* child(const char* name) const {
        for (const QObject* parent : {static_cast<const QObject*>(controller->viewDiskReport()),
                                      static_cast<const QObject*>(controller.get()),
                                      static_cast<const QObject*>(window.get())})
            if (T* found = parent->findChild<T*>(name))
                return found;
        return nullptr;
    }
    bool waitForScanEnd(int timeoutMs) {
        return QTest::qWaitFor([] { return !isScanInProgress.load(); }, timeoutMs);
    }

    AppTestEnvironment env;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ResultViewController> controller;
};
} // namespace

TEST_F(ScanRunTest, ScanNowRunsToScanCompletedWithExactCounters) {
    const QByteArray same(3000, 'a');
    env.makeFile("Photos/one.jpg", same);
    env.makeFile("Photos/copy of one.jpg", same);
    env.makeFile("Photos/nested/again one.jpg", same);
    env.makeFile("Photos/other.jpg", QByteArray(3000, 'b')); // same size, other content
    env.makeFile("Photos/small.txt", QByteArray(100, 'a'));  // below the minimum size
    env.makeFile("Photos/unique.bin", QByteArray(5000, 'c'));
    controller->addPathInArrayToScan(env.home.home() + "/Photos");

    controller->startScanning();
    ASSERT_TRUE(isScanInProgress.load());
    ASSERT_TRUE(waitForScanEnd(10000));

    EXPECT_EQ(child<QLabel>("lblScanning")->text(), "Scan Completed");
    EXPECT_EQ(child<QLabel>("lblFileScanCount")->text(), "5");
    EXPECT_EQ(child<QLabel>("lblTotalSizeScanned")->text(), "Total File Size : 17.00 KB");
    EXPECT_EQ(child<QLabel>("lblDupCount")->text(), "2");
    EXPECT_EQ(child<QLabel>("lblSpaceOccupied")->text(),
              "6.00<span style=\"font-size:13pt\"> KB</span>");
    // The three copies; the file of the same size with other content joins no group.
    std::vector<size_t> members;
    for (const auto& group : *controller->arrMainGroup)
        members.push_back(group->filteredChildren.size());
    EXPECT_EQ(members, std::vector<size_t>({3}));
    EXPECT_TRUE(child<QPushButton>("btnShowResultDetail")->isEnabled());
    EXPECT_TRUE(env.alerts->requests.empty());
    EXPECT_EQ(window->contentView()->currentWidget(), controller->viewDiskReport());
    window->lblStatus()->setText("Select folder to scan"); // as the start-up leaves it
    window->show();
    EXPECT_FALSE(renderToPng(window.get(), "scan-complete").isEmpty());
}

TEST_F(ScanRunTest, AbortEndsAScanOfManyFilesPromptly) {
    // Many folders of equal-sized files: plenty to walk and to digest.
    const QByteArray contents(2048, 'x');
    for (int folder = 0; folder < 90; ++folder)
        for (int file = 0; file < 100; ++file)
            env.makeFile(QStringLiteral("Many/%1/%2.dat").arg(folder).arg(file),
                         contents + QByteArray::number(file % 7));
    controller->addPathInArrayToScan(env.home.home() + "/Many");

    controller->startScanning();
    // Aborted at once: the walk of 9,000 files can end within one progress tick, and an abort
    // that lands among the digests keeps the groups already made.
    QElapsedTimer sinceAbort;
    sinceAbort.start();
    child<QPushButton>("btnAbortScanning")->click();
    ASSERT_TRUE(waitForScanEnd(5000));
    EXPECT_LT(sinceAbort.elapsed(), 2000);
    EXPECT_LT(child<QLabel>("lblFileScanCount")->text().toInt(), 9000);
    EXPECT_TRUE(controller->arrMainGroup->empty()); // an aborted scan groups nothing
    ASSERT_FALSE(env.alerts->requests.empty());
    EXPECT_EQ(env.alerts->requests.back().text, "No duplicate items found.");
}

TEST_F(ScanRunTest, DestroyingTheControllerMidScanJoinsTheThread) {
    const QByteArray contents(2048, 'y');
    for (int file = 0; file < 2000; ++file)
        env.makeFile(QStringLiteral("Lots/%1.dat").arg(file), contents);
    controller->addPathInArrayToScan(env.home.home() + "/Lots");
    controller->startScanning();
    QElapsedTimer teardown;
    teardown.start();
    controller.reset(); // must neither hang nor leave a thread behind
    EXPECT_LT(teardown.elapsed(), 2000);
}
