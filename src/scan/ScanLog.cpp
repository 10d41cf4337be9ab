/*
 * Encodes each log line in the local 8-bit encoding, appends a newline and writes it to standard
 * error in a single fwrite call.
 */
#include "scan/ScanLog.h"

#include <cstdio>

void scanLog(const QString& line) {
    const QByteArray text = line.toLocal8Bit() + '\n';
    std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
}
