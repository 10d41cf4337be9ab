#pragma once

#include "platform/Trash.h"

#include <QHash>
#include <QMutex>
#include <QStringList>
#include <functional>

// Test double: records every path it is given and moves nothing. Paths listed in `failures`
// answer with their reason; `beforeMove` runs first for every path (on the caller's thread).
class RecordingTrash : public Trash {
public:
    TrashOutcome moveToTrash(const QString& path) override;

    QStringList requested() const;
    QHash<QString, QString> failures;
    std::function<void(const QString&)> beforeMove;

private:
    mutable QMutex mutex;
    QStringList paths;
};
