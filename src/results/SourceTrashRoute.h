#pragma once

#include "platform/Trash.h"
#include "results/TrashItem.h"

// How the items of one source other than the local disk leave: the iPhoto library, the
// Photos album, Drive. Called on the trash worker.
class SourceTrashRoute {
public:
    virtual ~SourceTrashRoute() = default;
    virtual TrashOutcome trash(const TrashItem& item) = 0;
};

// The route of a source this system cannot reach: every item stays, with the reason.
class UnavailableTrashRoute : public SourceTrashRoute {
public:
    explicit UnavailableTrashRoute(QString reason) : reason(std::move(reason)) {}
    TrashOutcome trash(const TrashItem&) override { return TrashOutcome::failure(reason); }

private:
    QString reason;
};
