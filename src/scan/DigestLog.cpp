/*
 * Writes the missing-digest line to the scan log, with abort lines around it when the digest
 * stopped because the flag was set.
 */
#include "scan/DigestLog.h"

#include "scan/ScanLog.h"

void logMissingDigest(const QString& path, bool aborted) {
    if (aborted)
        scanLog(QStringLiteral("abortFlag true!!"));
    scanLog(QStringLiteral("############# MD5 coming NIL for file: %1 #############").arg(path));
    if (aborted) {
        scanLog(QStringLiteral("abortFlag true!!"));
        scanLog(QStringLiteral("Aborted!!"));
    }
}
