/*
 * Records each requested path under the mutex and answers with the failure listed for that path,
 * or with success.
 */
#include "platform/RecordingTrash.h"

#include <QMutexLocker>

TrashOutcome RecordingTrash::moveToTrash(const QString& path) {
    if (beforeMove)
        beforeMove(path);
    {
        QMutexLocker lock(&mutex);
        paths.append(path);
    }
    const auto failure = failures.constFind(path);
    if (failure != failures.constEnd())
        return TrashOutcome::failure(*failure);
    // A success reports the last component under a fixed folder: "/a/b.jpg" gives
    // "/trash/files/b.jpg".
    return TrashOutcome::success(QStringLiteral("/trash/files/") + path.section('/', -1));
}

QStringList RecordingTrash::requested() const {
    QMutexLocker lock(&mutex);
    return paths;
}
