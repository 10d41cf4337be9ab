/*
 * Carries out a trash run on the worker thread. Each snapshot item goes by the route of its
 * recorded source, and a local file goes only after LocalTrashGuard finds no reason to refuse it.
 * Outcomes fill one result slot per item, and the atomic counters let the GUI thread read progress
 * while the run goes on.
 */
#include "results/TrashRun.h"

#include "results/LocalTrashGuard.h"

namespace {
const QString sourceNotAvailable =
    QStringLiteral("Trashing items of this source is not available.");
}

TrashRoutes TrashRoutes::localOnly(std::shared_ptr<Trash> local) {
    auto unavailable = std::make_shared<UnavailableTrashRoute>(sourceNotAvailable);
    // The three non-local sources share one unavailable route.
    return {std::move(local), unavailable, unavailable, unavailable};
}

TrashRun::TrashRun(std::vector<TrashItem> items, TrashRoutes routes)
    : snapshot(std::move(items)), routes(std::move(routes)), outcomes(snapshot.size()) {}

void TrashRun::run() {
    // The stop flag is checked before each item, so every item after a stop keeps NotReached.
    for (size_t i = 0; i < snapshot.size() && !stopRequested.load(); ++i) {
        const TrashOutcome outcome = trashFile(snapshot[i]);
        TrashItemResult& result = outcomes[i];
        if (outcome.trashed) {
            result.status = TrashItemResult::Status::Trashed;
            // Only trashed items move the counters; a failure is kept just in its result, with the
            // reason.
            trashedSize.fetch_add(snapshot[i].file.size);
            trashedCount.fetch_add(1);
        } else {
            result.status = TrashItemResult::Status::Failed;
            result.reason = outcome.reason;
        }
    }
}

TrashOutcome TrashRun::trashFile(const TrashItem& item) {
    switch (item.file.source) {
    case TrashSource::Local: {
        // A non-empty refusal stops the file before it is handed to the trash.
        const QString refusal = LocalTrashGuard::refusal(item);
        if (!refusal.isEmpty())
            return TrashOutcome::failure(refusal);
        return routes.local->moveToTrash(item.file.path);
    }
    case TrashSource::iPhoto:
        return routes.iPhoto->trash(item);
    case TrashSource::Photos:
        return routes.photos->trash(item);
    case TrashSource::Drive:
        return routes.drive->trash(item);
    }
    // Reached only by a source value outside the enumerators.
    return TrashOutcome::failure(sourceNotAvailable);
}
