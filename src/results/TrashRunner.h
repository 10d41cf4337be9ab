#pragma once

#include "results/TrashRun.h"

#include <QObject>
#include <QTimer>
#include <memory>

class QThread;

// Runs one TrashRun at a time on its own thread for the GUI thread: progress comes from a
// timer reading the run's counters, the end arrives once the thread has been joined. The
// run is stopped and joined before the application quits or this object goes away, so no
// worker outlives it.
class TrashRunner : public QObject {
    Q_OBJECT
public:
    explicit TrashRunner(QObject* parent = nullptr);
    ~TrashRunner() override;

    // False while a run is still going.
    bool start(std::unique_ptr<TrashRun> run);
    bool isRunning() const { return worker != nullptr; }
    void requestStop();
    // Stops the run and waits for its thread; the run's results stay available.
    void stopAndWait();
    // The current or last run; null before the first.
    const TrashRun* run() const { return current.get(); }

signals:
    void progress(int countTrashed, quint64 sizeTrashed, int total);
    // On the GUI thread, after the worker has been joined.
    void finished();

private:
    void join();
    void reportProgress();

    std::unique_ptr<TrashRun> current;
    QThread* worker = nullptr;
    quint64 runGeneration = 0;
    QTimer progressTimer;
};
