#pragma once

#include <QtGlobal>

// What one scan did, for measurement: counted as the scan goes, read after it has ended.
struct ScanStatistics {
    quint64 filesHashed = 0; // files and links whose content was read for a digest
    quint64 bytesHashed = 0; // bytes of those files
    quint64 bundlesHashed = 0;
    quint64 cacheHits = 0;    // digests taken from the hash cache instead of a read
    quint64 cacheBatches = 0; // batches of records handed to the cache writer
    qint64 walkMs = 0;        // the walk, until every record is made
    qint64 cacheReadMs = 0;   // refreshing tempTable and loading the cached digests
    qint64 groupingMs = 0;    // buckets, digests, groups and cache writes
};
