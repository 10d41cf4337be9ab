/*
 * Digests a path taken relative to the current directory and turns the result into hex text. A
 * null result is logged together with whether the abort flag caused it.
 */
#include "scan/CommonFuncs.h"

#include "scan/DigestLog.h"
#include "scan/FileDigest.h"

#include <QFile>
#include <fcntl.h>

namespace CommonFuncs {
QString getFileMD5UsingStreamWithAbortFlag(const QString& path,
                                           const std::atomic<bool>& abortFlag) {
    const DigestResult result = calculateFileMD5(AT_FDCWD, QFile::encodeName(path), abortFlag);
    if (result.digest)
        return md5Text(*result.digest);
    logMissingDigest(path, result.aborted);
    return QString();
}
} // namespace CommonFuncs
