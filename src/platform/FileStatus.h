#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <cstdint>

// What one lstat-like read tells about a path. A symbolic link is reported as a link, never
// followed.
struct FileStatus {
    enum class Type { Missing, Regular, Directory, Symlink, Other };

    Type type = Type::Missing;
    quint64 size = 0;
    qint64 modifiedNs = 0; // nanoseconds since the epoch
    qint64 createdNs = 0;  // birth time where the file system has one, else the mtime
    quint64 device = 0;
    quint64 inode = 0;
    quint64 linkCount = 0; // names the file has (hard links)
    int error = 0;         // errno of a failed read

    bool exists() const { return type != Type::Missing; }
    QDateTime modDate() const;
    QDateTime createDate() const;
};

// Reads the status of `path` without following a link at the last component.
FileStatus readFileStatus(const QByteArray& encodedPath);
FileStatus readFileStatus(const QString& path);
// The same for `name` relative to an open directory (AT_FDCWD: the working directory), so a
// walk reads each entry without resolving its whole path again.
FileStatus readFileStatusAt(int directoryFd, const char* name);
