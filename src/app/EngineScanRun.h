#pragma once

#include "app/ScanRun.h"

#include <QThread>

// A local scan: the scan engine on a thread of its own. The thread is joined, never
// detached: destroying the run aborts the scan and waits for it.
class EngineScanRun : public ScanRun {
public:
    EngineScanRun(std::vector<std::shared_ptr<FilePathNode>> entries, const ScanOptions& options);
    ~EngineScanRun() override;

    void start() override;
    void abort() override;
    void wait() override;
    ScanProgress progress() const override;
    GroupList takeGroups() override;

    static std::unique_ptr<ScanRun> make(std::vector<std::shared_ptr<FilePathNode>> entries,
                                         const ScanOptions& options);

private:
    ScanEngine engine;
    std::unique_ptr<QThread> thread;
};
