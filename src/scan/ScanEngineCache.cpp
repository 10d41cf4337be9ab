#include "scan/ScanEngine.h"

#include "scan/SqliteDBOperations.h"

#include <QFileInfo>
#include <algorithm>

void ScanEngine::writeFilePathToTemp() {
    if (options.cacheFile.isEmpty() || !QFileInfo::exists(options.cacheFile))
        return;
    SqliteDBOperations::mergePendingHashes(options.cacheFile);
    SqliteDBOperations::deleteRecordsFromTable(options.cacheFile);
    SqliteDBOperations::insertDataInTempTable(options.cacheFile, arrFileNodes);
}

void ScanEngine::readFromHashFile() {
    if (options.cacheFile.isEmpty() || !QFileInfo::exists(options.cacheFile))
        return;
    // Only a file that shares its size can need its key, so only those take a cached one.
    std::vector<quint64> sizes;
    sizes.reserve(arrFileNodes.size());
    for (const auto& record : arrFileNodes)
        sizes.push_back(record->fileSize);
    std::sort(sizes.begin(), sizes.end());
    const auto isShared = [&sizes](quint64 size) {
        const auto [first, last] = std::equal_range(sizes.cbegin(), sizes.cend(), size);
        return last - first >= 2;
    };
    // The cached key is kept as the record's own text, which the grouping would make anyway;
    // until the grouping settles the key, the record counts as having none.
    SqliteDBOperations::fetchHashInfoFromDbPath(
        options.cacheFile, arrFileNodes, [&](FileInfoNode& record, const HashInfo& row) {
            // Only a plain file's digest is reused, and only while its size and modification
            // time are still the ones it was computed with.
            if (!record.isMd5Calucaluted && kindOf(record) == KindFile && row.matches(record) &&
                isShared(record.fileSize))
                record.md5 = md5Text(row.fileMd5);
        });
}

void ScanEngine::forgetUnsettledKeys() {
    for (const auto& record : arrFileNodes)
        if (!record->isMd5Calucaluted && !record->md5.isNull())
            record->md5 = QString();
}

void ScanEngine::writeHashToFile(const std::vector<FileInfoNode*>& records) {
    if (options.cacheFile.isEmpty())
        return;
    SqliteDBOperations::copyDataBaseIfRequieredAtDestination(options.cacheFile,
                                                             SqliteDBOperations::templateDbPath());
    SqliteDBOperations::insertDataInTable(options.cacheFile, records);
}

void ScanEngine::mergeCacheWrites() {
    if (options.cacheFile.isEmpty() || !QFileInfo::exists(options.cacheFile))
        return;
    SqliteDBOperations::mergePendingHashes(options.cacheFile);
}
