#include "app/ExclusionTrashCheck.h"

#include "platform/AppFolders.h"
#include "platform/PathKey.h"

#include <QDir>
#include <QStringList>
#include <unistd.h>

namespace {
bool isBelow(const QString& path, const QString& folder) {
    return pathKey(path).startsWith(pathKey(folder) + "/");
}

// A volume trash sits at the top of its mount, which may be anywhere; a folder named after
// the volume-trash pattern with something below it is taken as one.
bool isBelowVolumeTrash(const QString& path) {
    const QString uid = QString::number(getuid());
    const QStringList parts = path.split('/', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i] == ".Trash-" + uid && i + 1 < parts.size())
            return true;
        if (parts[i] == ".Trash" && i + 2 < parts.size() && parts[i + 1] == uid)
            return true;
    }
    return false;
}
} // namespace

namespace ExclusionTrashCheck {
bool isInsideTrash(const QString& path) {
    const QString clean = QDir::cleanPath(path);
    return isBelow(clean, AppFolders::homeTrash()) || isBelowVolumeTrash(clean);
}
} // namespace ExclusionTrashCheck
