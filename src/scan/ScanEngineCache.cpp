#include "scan/ScanEngine.h"

#include "scan/SqliteDBOperations.h"

#include <QFileInfo>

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
    SqliteDBOperations::fetchHashInfoFromDbPath(options.cacheFile, arrFileNodes, dictHashInfo);
}

void ScanEngine::writeHashToFile(const std::vector<FileInfoNode*>& records) {
    if (options.cacheFile.isEmpty())
        return;
    SqliteDBOperations::copyDataBaseIfRequieredAtDestination(options.cacheFile,
                                                             SqliteDBOperations::templateDbPath());
    SqliteDBOperations::insertDataInTable(options.cacheFile, records, dictHashInfo);
}

void ScanEngine::mergeCacheWrites() {
    if (options.cacheFile.isEmpty() || !QFileInfo::exists(options.cacheFile))
        return;
    SqliteDBOperations::mergePendingHashes(options.cacheFile);
}
