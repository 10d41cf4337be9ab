/*
 * Finds the user's freedesktop.org trash folders and tests whether a path lies in one. A volume's
 * top is found by climbing parent folders while the device stays the same. Membership is tested on
 * the clean path text first, then on its canonical path, so a path reaching a trash through a link
 * still counts. Volume trash names match any numeric uid.
 */
#include "platform/TrashFolders.h"

#include "platform/AppFolders.h"
#include "platform/PathKey.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Empty text fails, so a folder named ".Trash-" with no number is not taken for a trash.
bool isAllDigits(const QString& text) {
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (!c.isDigit())
            return false;
    return true;
}

// Matches ".Trash-<uid>" and ".Trash/<uid>" anywhere in a clean absolute path.
bool hasVolumeTrashComponent(const QString& cleanPath) {
    const QStringList parts = cleanPath.split('/', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        // mid(7) skips the seven characters of ".Trash-", so "/m/.Trash-1000/files" matches at its
        // second part.
        if (part.startsWith(QLatin1String(".Trash-")) && isAllDigits(part.mid(7)))
            return true;
        if (part == QLatin1String(".Trash") && i + 1 < parts.size() && isAllDigits(parts[i + 1]))
            return true;
    }
    return false;
}

bool isInTrashTextually(const QString& cleanPath) {
    const QString homeTrash = QDir::cleanPath(AppFolders::homeTrash());
    if (isSameOrInside(cleanPath, homeTrash) || hasVolumeTrashComponent(cleanPath))
        return true;
    // A second comparison covers a data home that is reached through a link.
    const QString canonicalHomeTrash = QFileInfo(homeTrash).canonicalFilePath();
    return !canonicalHomeTrash.isEmpty() && isSameOrInside(cleanPath, canonicalHomeTrash);
}

// The home trash itself, or a ".Trash-<uid>" or ".Trash/<uid>" folder itself.
bool isTrashFolderItself(const QString& cleanPath) {
    if (cleanPath == QDir::cleanPath(AppFolders::homeTrash()))
        return true;
    const QStringList parts = cleanPath.split('/', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return false;
    const QString& last = parts.last();
    if (last.startsWith(QLatin1String(".Trash-")) && isAllDigits(last.mid(7)))
        return true;
    return parts.size() >= 2 && parts[parts.size() - 2] == QLatin1String(".Trash") &&
           isAllDigits(last);
}
} // namespace

namespace TrashFolders {
QByteArray volumeTopOf(const QByteArray& canonicalFolder) {
    struct stat st {};
    if (canonicalFolder.isEmpty() || stat(canonicalFolder.constData(), &st) != 0)
        return {};
    const dev_t device = st.st_dev;
    QByteArray top = canonicalFolder;
    // Each pass moves up one parent and stops below the first parent that is on another device or
    // that stat cannot read; on the root volume the climb ends at "/".
    while (top != "/") {
        const qsizetype slash = top.lastIndexOf('/');
        const QByteArray parent = slash <= 0 ? QByteArray("/") : top.left(slash);
        if (stat(parent.constData(), &st) != 0 || st.st_dev != device)
            break;
        top = parent;
    }
    return top;
}

QByteArray sharedVolumeTrash(const QByteArray& topdir) {
    const QByteArray base = topdir == "/" ? QByteArray() : topdir;
    return base + "/.Trash/" + QByteArray::number(uint(getuid()));
}

QByteArray userVolumeTrash(const QByteArray& topdir) {
    const QByteArray base = topdir == "/" ? QByteArray() : topdir;
    return base + "/.Trash-" + QByteArray::number(uint(getuid()));
}

bool isInsideTrash(const QString& path) {
    // isInTrash also accepts the trash folders themselves, so they are removed here:
    // "/m/.Trash-1000" gives false, and "/m/.Trash-1000/files/a" gives true.
    return isInTrash(path) && !isTrashFolderItself(QDir::cleanPath(path));
}

bool isInTrash(const QString& path) {
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return false;
    const QString clean = QDir::cleanPath(path);
    if (isInTrashTextually(clean))
        return true;
    // The same folder reached through a link: compare where it really is.
    const QString canonical = QFileInfo(clean).canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so such a path counts as outside;
    // the second test is skipped when resolving changes nothing.
    return !canonical.isEmpty() && canonical != clean && isInTrashTextually(canonical);
}
} // namespace TrashFolders
