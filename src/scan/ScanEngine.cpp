/*
 * Runs one local scan's phases in order on the calling thread and answers progress queries from
 * other threads. parseAllPath sets the status label, stores the minimum size, builds the exclusion
 * matcher and walks the checked entries. It then frees the walk-only state and runs the cache and
 * grouping steps, timing each phase into scanStatistics. progress() reads the counters without
 * ordering and the labels under labelsMutex. The current-file label comes from the record pointer
 * while one is set, and otherwise from the path keepCurrentPath saved.
 */
#include "scan/ScanEngine.h"

#include "scan/DirectoryReader.h"

#include <QElapsedTimer>
#include <QMutexLocker>
#include <algorithm>
#include <cstdlib>
#include <thread>

ScanEngine::ScanEngine(ScanOptions options) : options(std::move(options)) {}

ScanEngine::~ScanEngine() = default;

ScanProgress ScanEngine::progress() const {
    ScanProgress progress;
    progress.countScanned = countScanned.load(std::memory_order_relaxed);
    progress.totSizeScanned = totSizeScanned.load(std::memory_order_relaxed);
    progress.countDup = countDup.load(std::memory_order_relaxed);
    progress.sizeDup = sizeDup.load(std::memory_order_relaxed);
    QString path;
    {
        QMutexLocker locker(&labelsMutex);
        progress.status = status;
        // The pointer is read and dereferenced under the same lock keepCurrentPath holds while
        // clearing it, so a record is never read after its path has been kept.
        const FileInfoNode* record = currentRecord.load(std::memory_order_acquire);
        path = record ? record->filePath : currentPath;
    }
    // A null path means no file has been handled yet, so the label stays empty.
    if (!path.isNull())
        progress.currentPath = QStringLiteral("Processing File :") + path;
    return progress;
}

QString ScanEngine::getTimeSpan(qint64 seconds) {
    // Example: 90061 gives "Days:1  Hour:1  Minutes:1  Seconds:1", and so does -90061.
    const qint64 total = std::llabs(seconds);
    return QStringLiteral("Days:%1  Hour:%2  Minutes:%3  Seconds:%4")
        .arg(total / 86400)
        .arg(total % 86400 / 3600)
        .arg(total % 3600 / 60)
        .arg(total % 60);
}

void ScanEngine::parseAllPath() {
    {
        QMutexLocker locker(&labelsMutex);
        status = QStringLiteral("Scan in progress, please wait...");
    }
    minimumFileSizeInBytes.store(options.minimumFileSize);
    QElapsedTimer phase;
    phase.start();
    makeRegExDirPath();
    watchScanEntries();
    // Unchecked entries, excluded paths and paths starting with '.' are skipped. An abort stops
    // before the next entry.
    for (const auto& entry : arrPathNodes) {
        if (entry->state == 0)
            continue;
        if (abortMe.load())
            break;
        if (isPathExcluded(entry->filePath) || entry->filePath.startsWith(QLatin1Char('.')))
            continue;
        parsePathForFilesAndFolders(entry->filePath);
    }
    directoryReader.reset();
    // The list grew by doubling; its spare room would be kept for the whole scan.
    arrFileNodes.shrink_to_fit();
    // The guard is needed only while records are made; its memory goes to the grouping.
    dictAllFilePath = {};
    // The other walk-only guards are freed for the same reason.
    walkedFolders = {};
    watchedFiles = {};
    pathsWithoutStatus = {};
    scanStatistics.walkMs = phase.restart();

    // Whether the walk ended or was aborted, the cache steps and the grouping run; after an
    // abort the grouping makes no group.
    writeFilePathToTemp();
    readFromHashFile();
    scanStatistics.cacheReadMs = phase.restart();
    filterNodesWithSizeAndMd5();
    scanStatistics.groupingMs = phase.elapsed();
    // Must run before the records can go, so that the label keeps the last path instead of a
    // dangling pointer.
    keepCurrentPath();
    scanStatistics.filesHashed = filesHashed.load();
    scanStatistics.bytesHashed = bytesHashed.load();
    scanStatistics.bundlesHashed = bundlesHashed.load();
}

unsigned ScanEngine::scanThreadCount() {
    constexpr unsigned maximumThreads = 8;
    // Example: 16 hardware threads give 8. A count of 0 (unknown) gives 1.
    return std::clamp(std::thread::hardware_concurrency(), 1u, maximumThreads);
}

void ScanEngine::makeRegExDirPath() {
    predDirExclusion = ExclusionMatcher(options.excludedFolders);
}

bool ScanEngine::isPathExcluded(const QString& path) const {
    return predDirExclusion.isPathExcluded(path);
}

void ScanEngine::setCurrentRecord(const FileInfoNode& record) {
    currentRecord.store(&record, std::memory_order_release);
}

void ScanEngine::keepCurrentPath() {
    QMutexLocker locker(&labelsMutex);
    // The exchange stops progress() from dereferencing the record. The copy is made under the
    // lock, so the label keeps showing the last file.
    if (const FileInfoNode* record = currentRecord.exchange(nullptr))
        currentPath = record->filePath;
}
