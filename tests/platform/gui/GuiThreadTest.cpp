#include "platform/gui/GuiThread.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>

TEST(GuiThread, RunsInlineWhenAlreadyOnTheGuiThread) {
    bool ran = false;
    // Without an event loop running, a queued call would never run: inline is the only way.
    runOnGuiThreadAndWait([&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST(GuiThread, WorkerWaitsForTheGuiThreadToRunTheWork) {
    QThread* guiThread = QCoreApplication::instance()->thread();
    std::atomic<QThread*> ranOn{nullptr};
    std::atomic<bool> returned{false};
    QThread* worker = QThread::create([&] {
        runOnGuiThreadAndWait([&] { ranOn = QThread::currentThread(); });
        // The work has run by the time the call returns.
        returned = ranOn.load() == guiThread;
    });
    worker->start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return worker->isFinished(); }, 5000));
    worker->wait();
    delete worker;
    EXPECT_EQ(ranOn.load(), guiThread);
    EXPECT_TRUE(returned.load());
}
