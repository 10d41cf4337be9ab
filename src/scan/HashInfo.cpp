/*
 * Checks a cached row against a live record, and converts times between the cache's seconds and
 * milliseconds.
 */
#include "scan/HashInfo.h"

#include "scan/FileInfoNode.h"

#include <cmath>

// A record without a valid modDate never matches.
bool HashInfo::matches(const FileInfoNode& node) const {
    return node.modDate.isValid() && fileSize == node.fileSize &&
           modDate == node.modDate.toMSecsSinceEpoch();
}

double secondsSince1970(const QDateTime& date) {
    return date.isValid() ? double(date.toMSecsSinceEpoch()) / 1000.0 : 0.0;
}

qint64 millisecondsFromSeconds(double seconds) {
    return std::llround(seconds * 1000.0);
}
