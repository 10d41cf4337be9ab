#pragma once

#include <QAnyStringView>
#include <QByteArray>
#include <QString>
#include <array>
#include <atomic>
#include <optional>

using Md5Digest = std::array<unsigned char, 16>;

// What digesting one item gave: a digest, or none with the reason.
struct DigestResult {
    std::optional<Md5Digest> digest;
    bool aborted = false;
};

// The MD5 of the content of the regular file `name` (relative to `directoryFd`, or a path
// with AT_FDCWD), read in large blocks; `abortFlag` is tested before the first block and
// after every block. A link at the last component, a FIFO, a device or anything else that
// is not a regular file is never opened for reading and gives no digest.
DigestResult calculateFileMD5(int directoryFd, const char* name,
                              const std::atomic<bool>& abortFlag);
// The MD5 of the text of the symbolic link `name`: a link stands for itself, never for the
// file it points to.
DigestResult calculateLinkMD5(int directoryFd, const char* name);
// The MD5 of a block of bytes.
Md5Digest md5OfBytes(const QByteArray& bytes);

// The digest as 32 lower-case hexadecimal characters.
QString md5Text(const Md5Digest& digest);
// The digest of such a text; none for any other text.
std::optional<Md5Digest> md5FromText(QAnyStringView text);
