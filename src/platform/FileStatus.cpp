#include "platform/FileStatus.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace {
qint64 nanoseconds(const struct statx_timestamp& t) {
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

FileStatus::Type typeOf(unsigned mode) {
    if (S_ISREG(mode))
        return FileStatus::Type::Regular;
    if (S_ISDIR(mode))
        return FileStatus::Type::Directory;
    if (S_ISLNK(mode))
        return FileStatus::Type::Symlink;
    return FileStatus::Type::Other;
}
} // namespace

// In UTC: a local-time date costs a time-zone lookup (a stat of /etc/localtime) each time it
// is made or read, once per date of every scanned file. The instant is the same; displays
// convert with toLocalTime().
QDateTime FileStatus::modDate() const {
    return exists() ? QDateTime::fromMSecsSinceEpoch(modifiedNs / 1000000, Qt::UTC) : QDateTime();
}

QDateTime FileStatus::createDate() const {
    return exists() ? QDateTime::fromMSecsSinceEpoch(createdNs / 1000000, Qt::UTC) : QDateTime();
}

FileStatus readFileStatus(const QByteArray& encodedPath) {
    return readFileStatusAt(AT_FDCWD, encodedPath.constData());
}

FileStatus readFileStatusAt(int directoryFd, const char* name) {
    FileStatus status;
    struct statx sx {};
    const unsigned mask =
        STATX_TYPE | STATX_SIZE | STATX_MTIME | STATX_BTIME | STATX_INO | STATX_NLINK;
    if (statx(directoryFd, name, AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, mask, &sx) != 0) {
        status.error = errno;
        return status;
    }
    status.type = typeOf(sx.stx_mode);
    status.size = sx.stx_size;
    status.modifiedNs = nanoseconds(sx.stx_mtime);
    status.createdNs = (sx.stx_mask & STATX_BTIME) ? nanoseconds(sx.stx_btime) : status.modifiedNs;
    status.device = (quint64(sx.stx_dev_major) << 32) | sx.stx_dev_minor;
    status.inode = sx.stx_ino;
    status.linkCount = sx.stx_nlink;
    return status;
}

FileStatus readFileStatus(const QString& path) {
    return readFileStatus(QFile::encodeName(path));
}
