/*
 * Owns the current TrashRun and the QThread that runs it, and is called from the GUI thread. start
 * launches the worker and a progress timer. The thread's finished signal, delivered to this
 * object's thread, joins the worker, stops the timer, sends a last progress and emits finished.
 * stopAndWait joins at once and is tied to application quit.
 */
#include "results/TrashRunner.h"

#include <QCoreApplication>
#include <QThread>

namespace {
// Tens of label updates a second, however fast the files go.
constexpr int progressIntervalMs = 50;
} // namespace

TrashRunner::TrashRunner(QObject* parent) : QObject(parent) {
    progressTimer.setInterval(progressIntervalMs);
    connect(&progressTimer, &QTimer::timeout, this, &TrashRunner::reportProgress);
    // Without an application instance, no quit hook is connected.
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                &TrashRunner::stopAndWait);
}

TrashRunner::~TrashRunner() {
    // The destructor stops and joins the worker but emits no finished signal.
    if (worker) {
        current->requestStop();
        worker->wait();
        delete worker;
    }
}

bool TrashRunner::start(std::unique_ptr<TrashRun> run) {
    if (worker || !run)
        return false;
    current = std::move(run);
    TrashRun* running = current.get();
    // The lambda takes a raw pointer while current keeps ownership; start refuses while a worker
    // exists, so current is not replaced under it.
    worker = QThread::create([running] { running->run(); });
    // A finish queued by a run that stopAndWait() has already joined must not join the next.
    const quint64 generation = ++runGeneration;
    // QThread::finished comes from the worker thread, so with this as the context object the
    // lambda runs queued on this object's thread.
    connect(worker, &QThread::finished, this, [this, generation] {
        if (generation == runGeneration)
            join();
    });
    progressTimer.start();
    worker->start(QThread::LowPriority);
    return true;
}

void TrashRunner::requestStop() {
    if (current)
        current->requestStop();
}

void TrashRunner::stopAndWait() {
    if (!worker)
        return;
    current->requestStop();
    worker->wait();
    join();
}

void TrashRunner::join() {
    if (!worker)
        return;
    worker->wait();
    delete worker;
    worker = nullptr;
    progressTimer.stop();
    // The last report after the timer stops passes the final counts on, even when they changed
    // between ticks.
    reportProgress();
    emit finished();
}

void TrashRunner::reportProgress() {
    if (current)
        emit progress(current->countTrashed(), current->sizeTrashed(), current->total());
}
