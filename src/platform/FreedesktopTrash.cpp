#include "platform/FreedesktopTrash.h"

#include "platform/AppFolders.h"
#include "platform/TrashFolders.h"

#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QUrl>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Every name tried before a move fails for want of a free one; the suffix hint makes this
// limit unreachable in practice.
constexpr unsigned maxNameAttempts = 64;
// Sequential suffixes tried before jumping to a random one.
constexpr unsigned sequentialSuffixes = 8;
const QByteArray infoExtension = ".trashinfo";

QString errorText(int error) {
    return QString::fromLocal8Bit(strerror(error));
}

bool isDirectory(const QByteArray& path, bool followLink) {
    struct stat st {};
    const int rc = followLink ? stat(path.constData(), &st) : lstat(path.constData(), &st);
    return rc == 0 && S_ISDIR(st.st_mode);
}

// mkdir that accepts an existing directory.
bool ensureDirectory(const QByteArray& path, bool followLink) {
    if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    return isDirectory(path, followLink);
}

// Creates every missing folder of an absolute path, each private to the user as the XDG
// rules ask for the data home.
bool ensurePath(const QByteArray& path) {
    for (qsizetype slash = path.indexOf('/', 1); slash > 0; slash = path.indexOf('/', slash + 1))
        if (!ensureDirectory(path.left(slash), true))
            return false;
    return ensureDirectory(path, true);
}

// A volume trash folder counts only when it is a real directory of this user: anyone may
// create folders at the top of a shared volume.
bool ensureOwnDirectory(const QByteArray& path) {
    if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    return lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid();
}

bool ensureFilesAndInfo(const QByteArray& root) {
    return ensureDirectory(root + "/files", false) && ensureDirectory(root + "/info", false);
}

// "$topdir/.Trash" is usable only as a real, sticky directory.
bool isSharedTrashParent(const QByteArray& path) {
    struct stat st {};
    return lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX);
}

// Cuts a name so that it and its ".trashinfo" twin stay within NAME_MAX, never inside a
// UTF-8 sequence.
QByteArray fitName(const QByteArray& name, qsizetype reserved) {
    const qsizetype limit = NAME_MAX - infoExtension.size() - reserved;
    if (name.size() <= limit)
        return name;
    qsizetype length = limit;
    while (length > 0 && (uchar(name[length]) & 0xC0) == 0x80)
        --length;
    return name.left(length);
}

// rename() that never replaces an entry already at `target`.
int renameNoReplace(const QByteArray& source, const QByteArray& target) {
    if (renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    // A file system without RENAME_NOREPLACE: the reserved .trashinfo keeps other trashing
    // programs off this name, so a check right before the rename suffices.
    struct stat st {};
    if (lstat(target.constData(), &st) == 0) {
        errno = EEXIST;
        return -1;
    }
    return rename(source.constData(), target.constData());
}

bool writeAll(int fd, const QByteArray& data) {
    qsizetype written = 0;
    while (written < data.size()) {
        const ssize_t n = write(fd, data.constData() + written, size_t(data.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

QByteArray canonicalFolder(const QByteArray& folder) {
    char* resolved = realpath(folder.constData(), nullptr);
    if (!resolved)
        return {};
    QByteArray result(resolved);
    free(resolved);
    return result;
}
} // namespace

FreedesktopTrash::FreedesktopTrash(Clock clock) : clock(std::move(clock)) {}

TrashOutcome FreedesktopTrash::moveToTrash(const QString& path) {
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return TrashOutcome::failure(QStringLiteral("The path is not absolute."));
    const QByteArray source = QFile::encodeName(QDir::cleanPath(path));
    const qsizetype slash = source.lastIndexOf('/');
    const QByteArray name = source.mid(slash + 1);
    if (name.isEmpty() || name == "." || name == "..")
        return TrashOutcome::failure(QStringLiteral("This folder cannot be moved to the Trash."));
    struct stat st {};
    if (lstat(source.constData(), &st) != 0)
        return TrashOutcome::failure(errorText(errno), errno);

    const QByteArray parent = canonicalFolder(slash == 0 ? QByteArray("/") : source.left(slash));
    if (parent.isEmpty())
        return TrashOutcome::failure(errorText(errno), errno);
    const QByteArray originalPath = (parent == "/" ? QByteArray() : parent) + "/" + name;
    if (TrashFolders::isInTrash(QFile::decodeName(originalPath)))
        return TrashOutcome::failure(QStringLiteral("The item is already in the Trash."));

    QString reason;
    const TrashFolder folder = trashFolderFor(parent, reason);
    if (folder.root.isEmpty())
        return TrashOutcome::failure(reason);
    return moveInto(folder, source, originalPath, name);
}

FreedesktopTrash::TrashFolder FreedesktopTrash::trashFolderFor(const QByteArray& canonicalParent,
                                                               QString& reason) const {
    struct stat parentStatus {};
    if (stat(canonicalParent.constData(), &parentStatus) != 0) {
        reason = errorText(errno);
        return {};
    }
    const QByteArray homeTrash = QFile::encodeName(QDir::cleanPath(AppFolders::homeTrash()));
    // A relative home trash would land in the working directory.
    if (!homeTrash.startsWith('/')) {
        reason = QStringLiteral("The home Trash folder has no absolute path.");
        return {};
    }
    if (!ensurePath(homeTrash) || !ensureFilesAndInfo(homeTrash)) {
        reason = QStringLiteral("The Trash folder cannot be created: %1").arg(errorText(errno));
        return {};
    }
    struct stat trashStatus {};
    if (stat(homeTrash.constData(), &trashStatus) == 0 && trashStatus.st_dev == parentStatus.st_dev)
        return {homeTrash, {}};

    const QByteArray topdir = TrashFolders::volumeTopOf(canonicalParent);
    if (!topdir.isEmpty()) {
        const QByteArray shared = TrashFolders::sharedVolumeTrash(topdir);
        if (isSharedTrashParent(shared.left(shared.lastIndexOf('/'))) &&
            ensureOwnDirectory(shared) && ensureFilesAndInfo(shared))
            return {shared, topdir};
        const QByteArray own = TrashFolders::userVolumeTrash(topdir);
        if (ensureOwnDirectory(own) && ensureFilesAndInfo(own))
            return {own, topdir};
    }
    reason = QStringLiteral("The volume of this item has no usable Trash folder.");
    return {};
}

TrashOutcome FreedesktopTrash::moveInto(const TrashFolder& folder, const QByteArray& source,
                                        const QByteArray& originalPath, const QByteArray& name) {
    // Volume trashes record the path relative to the volume, so the entry stays right when
    // the volume is mounted elsewhere.
    QByteArray recordedPath = originalPath;
    if (!folder.topdir.isEmpty())
        recordedPath = originalPath.mid(folder.topdir == "/" ? 1 : folder.topdir.size() + 1);
    const QByteArray info =
        "[Trash Info]\nPath=" + QUrl::toPercentEncoding(recordedPath, "/") +
        "\nDeletionDate=" + clock().toString(QStringLiteral("yyyy-MM-dd'T'hh:mm:ss")).toLatin1() +
        "\n";

    const QByteArray hintKey = folder.root + '\0' + name;
    for (unsigned attempt = 0; attempt < maxNameAttempts; ++attempt) {
        QByteArray candidate;
        if (attempt == 0) {
            candidate = fitName(name, 0);
        } else {
            const QByteArray suffix = "." + QByteArray::number(takeSuffixHint(hintKey, attempt));
            candidate = fitName(name, suffix.size()) + suffix;
        }
        // The .trashinfo reserves the name: O_EXCL makes two trashing programs pick different
        // names.
        const QByteArray infoPath = folder.root + "/info/" + candidate + infoExtension;
        const int fd = open(infoPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return TrashOutcome::failure(errorText(errno), errno);
        }
        const bool written = writeAll(fd, info);
        const int writeError = errno;
        const bool closed = close(fd) == 0;
        if (!written || !closed) {
            const int error = written ? errno : writeError;
            unlink(infoPath.constData());
            return TrashOutcome::failure(errorText(error), error);
        }
        const QByteArray target = folder.root + "/files/" + candidate;
        if (renameNoReplace(source, target) == 0)
            return TrashOutcome::success(QFile::decodeName(target));
        const int renameError = errno;
        unlink(infoPath.constData());
        if (renameError != EEXIST)
            return TrashOutcome::failure(errorText(renameError), renameError);
    }
    return TrashOutcome::failure(QStringLiteral("The Trash has no free name for this item."));
}

unsigned FreedesktopTrash::takeSuffixHint(const QByteArray& key, unsigned attempt) {
    QMutexLocker lock(&hintMutex);
    unsigned& next = nextSuffix[key];
    if (next < 2)
        next = 2;
    // Names left by other programs or earlier sessions: leave the crowded range at once.
    if (attempt > sequentialSuffixes)
        next = 2 + QRandomGenerator::global()->bounded(1u << 30);
    return next++;
}
