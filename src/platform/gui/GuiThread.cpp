#include "platform/gui/GuiThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

// Runs the work inline when there is no application or the caller is already on its thread.
// Otherwise it queues the work to the application object's thread and blocks until it has run.
void runOnGuiThreadAndWait(const std::function<void()>& work) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() == application->thread()) {
        work();
        return;
    }
    QMetaObject::invokeMethod(application, work, Qt::BlockingQueuedConnection);
}
