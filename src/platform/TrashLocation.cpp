#include "platform/TrashLocation.h"

#include "platform/AppFolders.h"

#include <QDir>

#include <unistd.h>

bool isInsideTrash(const QString& path) {
    const QString clean = QDir::cleanPath(path);
    if (clean.startsWith(AppFolders::homeTrash() + "/"))
        return true;
    const QString uid = QString::number(::getuid());
    const QStringList parts = clean.split('/', Qt::SkipEmptyParts);
    // The last component is what is being tested, so a trash folder must come before it.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        if (parts[i] == ".Trash-" + uid)
            return true;
        if (parts[i] == ".Trash" && i + 2 < parts.size() && parts[i + 1] == uid)
            return true;
    }
    return false;
}
