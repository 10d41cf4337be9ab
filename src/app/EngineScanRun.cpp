/*
 * Runs the scan engine's parseAllPath on its own QThread and forwards the thread's finish as
 * ScanRun::finished. Groups are handed out only after that thread has been joined.
 */
#include "app/EngineScanRun.h"

EngineScanRun::EngineScanRun(std::vector<std::shared_ptr<FilePathNode>> entries,
                             const ScanOptions& options)
    : engine(options) {
    engine.arrPathNodes = std::move(entries);
}

EngineScanRun::~EngineScanRun() {
    // Aborts before waiting, so destruction does not block until a full scan completes.
    abort();
    wait();
}

void EngineScanRun::start() {
    // A second start does nothing, so the scan runs at most once per object.
    if (thread)
        return;
    thread.reset(QThread::create([this] { engine.parseAllPath(); }));
    // Queued onto the GUI thread, where this object lives.
    connect(thread.get(), &QThread::finished, this, &ScanRun::finished, Qt::QueuedConnection);
    thread->start();
}

void EngineScanRun::abort() {
    engine.abortScanning();
}

void EngineScanRun::wait() {
    if (thread)
        thread->wait();
}

ScanProgress EngineScanRun::progress() const {
    return engine.progress();
}

GroupList EngineScanRun::takeGroups() {
    // Waits first, so the groups are not moved out while the engine thread may still write them.
    wait();
    return std::move(engine.arrMainGroup);
}

std::unique_ptr<ScanRun> EngineScanRun::make(std::vector<std::shared_ptr<FilePathNode>> entries,
                                             const ScanOptions& options) {
    return std::make_unique<EngineScanRun>(std::move(entries), options);
}
