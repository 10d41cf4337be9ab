/*
 * Tests the trash progress window and TrashRunner. The window's bar compares the count given to
 * updateTrashCount with the total given to startRun; closing during a run only emits a stop
 * request, and finishRun hides the window. TrashRunner runs a TrashRun on a worker thread, refuses
 * a second start, reports progress and finished as signals, and stopAndWait returns only after the
 * worker has ended and finished was emitted once.
 */
#include "platform/RecordingTrash.h"
#include "results/TrashProgressWindow.h"
#include "results/TrashRunner.h"

#include "QtPrinters.h"
#include "RenderToPng.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Finds the bar by object name, so renaming it in the window breaks these tests.
QProgressBar* bar(QWidget& window) {
    return window.findChild<QProgressBar*>("progressBarTrashWindow");
}
} // namespace

TEST(TrashProgressWindow, BarFollowsTheCountOfTheRun) {
    TrashProgressWindow window;
    window.startRun(10);
    window.updateTrashCount(5, "50 bytes");
    // Five of ten items: the value is half the maximum, whatever scale the bar uses.
    EXPECT_EQ(bar(window)->value() * 2, bar(window)->maximum());
    EXPECT_EQ(window.findChild<QLabel*>("lblFileCountTrash")->text(),
              "5 items moved, 50 bytes can be saved");
    window.updateTrashCount(10, "100 bytes");
    EXPECT_EQ(bar(window)->value(), bar(window)->maximum());
}

TEST(TrashProgressWindow, ClosingDuringARunAsksToStopAndStaysOpen) {
    TrashProgressWindow window;
    QSignalSpy stops(&window, &TrashProgressWindow::abortCleanning);
    window.startRun(3);
    window.open();
    // reject is what QDialog uses for Escape; during a run it must emit abortCleanning once and
    // leave the window open.
    window.reject();
    EXPECT_EQ(stops.count(), 1);
    EXPECT_TRUE(window.isVisible());
    // After the stop request the stop button is disabled and the indicator shown, so a second stop
    // cannot be asked for while the first is pending.
    window.showStopPending();
    EXPECT_FALSE(window.findChild<QPushButton*>("btnStopTrashing")->isEnabled());
    EXPECT_TRUE(window.findChild<QWidget*>("indicatorStop")->isVisibleTo(&window));
    renderToPng(&window, "trash-progress-stopping");
    window.finishRun();
    EXPECT_FALSE(window.isVisible());
}

TEST(TrashRunner, RunsOnAWorkerAndFinishesOnTheGuiThread) {
    auto trash = std::make_shared<RecordingTrash>();
    std::vector<TrashItem> items(3);
    for (int i = 0; i < 3; ++i) {
        items[i].file.source = TrashSource::Drive; // no disk checks: the route answers
        items[i].file.size = 10;
    }
    TrashRunner runner;
    QSignalSpy finished(&runner, &TrashRunner::finished);
    QSignalSpy progress(&runner, &TrashRunner::progress);
    // The first start succeeds; a second start before finished arrives is refused.
    ASSERT_TRUE(runner.start(std::make_unique<TrashRun>(items, TrashRoutes::localOnly(trash))));
    EXPECT_FALSE(runner.start(std::make_unique<TrashRun>(items, TrashRoutes::localOnly(trash))));
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_FALSE(runner.isRunning());
    ASSERT_FALSE(progress.isEmpty());
    // The third argument of the last progress signal must reach 3, the item count.
    EXPECT_EQ(progress.last().at(2).toInt(), 3);
    EXPECT_EQ(runner.run()->results().size(), 3u);
    // Under local-only routes every drive item ends as Failed.
    for (const TrashItemResult& result : runner.run()->results())
        EXPECT_EQ(result.status, TrashItemResult::Status::Failed);
}

TEST(TrashRunner, StopAndWaitJoinsTheWorkerBeforeReturning) {
    auto trash = std::make_shared<RecordingTrash>();
    std::atomic<bool> entered{false};
    std::atomic<bool> release{false};
    // If a move ever reached the trash, this hook would hold the worker until release is set at
    // the end of the test.
    trash->beforeMove = [&](const QString&) {
        entered = true;
        while (!release.load())
            QThread::msleep(1);
    };
    std::vector<TrashItem> items(5);
    for (TrashItem& item : items)
        item.file.path = "relative"; // refused before the route: never blocks
    items[0].file.source = TrashSource::Local;
    TrashRunner runner;
    QSignalSpy finished(&runner, &TrashRunner::finished);
    // The local route refuses the relative path, so the trash is never reached: the run ends.
    ASSERT_TRUE(runner.start(std::make_unique<TrashRun>(items, TrashRoutes::localOnly(trash))));
    // When stopAndWait returns, finished must already have been counted once, without the event
    // loop running in between.
    runner.stopAndWait();
    EXPECT_FALSE(runner.isRunning());
    EXPECT_EQ(finished.count(), 1);
    QTest::qWait(20); // the worker's own queued finish must not report twice
    EXPECT_EQ(finished.count(), 1);
    release = true;
}
