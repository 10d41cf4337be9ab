#pragma once

#include "platform/Trash.h"
#include "results/SourceTrashRoute.h"
#include "results/TrashItem.h"

#include <atomic>
#include <memory>
#include <vector>

// The routes of a trash run, one per source.
struct TrashRoutes {
    std::shared_ptr<Trash> local;
    std::shared_ptr<SourceTrashRoute> iPhoto;
    std::shared_ptr<SourceTrashRoute> photos;
    std::shared_ptr<SourceTrashRoute> drive;

    // Local files to `local`; every other source answers that it is not available yet.
    static TrashRoutes localOnly(std::shared_ptr<Trash> local);
};

// One trash run over a snapshot of the marked files, on a worker thread. The worker reads
// only the snapshot; the GUI thread reads the counters while it works and applies the
// results once it has finished.
class TrashRun {
public:
    TrashRun(std::vector<TrashItem> items, TrashRoutes routes);

    // Sends every item by its source's route, in order, until done or stopped.
    void run();
    // Honoured between two files: the file being moved finishes first.
    void requestStop() { stopRequested.store(true); }

    int total() const { return int(snapshot.size()); }
    int countTrashed() const { return trashedCount.load(); }
    quint64 sizeTrashed() const { return trashedSize.load(); }

    const std::vector<TrashItem>& items() const { return snapshot; }
    // One per item, in the same order; complete once run() has returned.
    const std::vector<TrashItemResult>& results() const { return outcomes; }

private:
    TrashOutcome trashFile(const TrashItem& item);

    std::vector<TrashItem> snapshot;
    TrashRoutes routes;
    std::vector<TrashItemResult> outcomes;
    std::atomic<bool> stopRequested{false};
    std::atomic<int> trashedCount{0};
    std::atomic<quint64> trashedSize{0};
};
