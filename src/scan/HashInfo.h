#pragma once

#include "scan/FileDigest.h"

#include <QDateTime>
#include <QString>

class FileInfoNode;

// One file's row of the hash cache as read back: the digest as 16 bytes and the times as
// milliseconds, which is what the cache can tell apart.
struct HashInfo {
    Md5Digest fileMd5{};
    quint64 fileSize = 0;
    qint64 modDate = 0;      // milliseconds since 1970
    qint64 creationDate = 0; // milliseconds since 1970

    // True when the row still describes the file: a digest stands for the content only as
    // long as the size and the modification time are the ones it was computed with.
    bool matches(const FileInfoNode& node) const;
};

// The cache stores times as floating-point seconds since 1970; 0 stands for no date.
double secondsSince1970(const QDateTime& date);
qint64 millisecondsFromSeconds(double seconds);
