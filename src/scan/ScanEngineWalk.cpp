#include "scan/ScanEngine.h"

#include "platform/FilePackage.h"
#include "platform/FileStatus.h"
#include "platform/PathKey.h"
#include "scan/DirectoryReader.h"

#include <algorithm>
#include <thread>

namespace {
// Reading directories gains little past a few threads: the file system's own locks and the
// single walk taking the listings set the pace.
unsigned directoryThreadCount() {
    constexpr unsigned maximumThreads = 4;
    return std::min(std::thread::hardware_concurrency(), maximumThreads);
}

QString lastComponent(const QString& path) {
    return path.section(QLatin1Char('/'), -1);
}

bool isMigratedPhotoLibrary(const QString& name) {
    return name.endsWith(QLatin1String(".migratedphotolibrary"), Qt::CaseInsensitive);
}
} // namespace

void ScanEngine::parsePathForFilesAndFolders(const QString& path) {
    if (abortMe.load())
        return;
    walkItem(path, lastComponent(path), readFileStatus(path));
}

void ScanEngine::walkItem(const QString& path, const QString& name, const FileStatus& status) {
    if (status.type != FileStatus::Type::Directory) {
        createAndAdd(path, name, status);
        return;
    }
    if (!hasPackageExtension(name)) {
        walkFolder(path, status);
        return;
    }
    // Photo libraries are bundles like any other here; a migrated one is an empty shell.
    if (!isMigratedPhotoLibrary(name))
        createAndAdd(path, name, status);
}

void ScanEngine::parseSubDirectoryForPath(const QString& folderPath) {
    walkFolder(folderPath, readFileStatus(folderPath));
}

void ScanEngine::walkFolder(const QString& folderPath, const FileStatus& status) {
    // A folder met again (overlapping scan entries, a bind mount of an ancestor) is walked once.
    if (status.exists() && !walkedFolders.insert({status.device, status.inode}).second)
        return;
    if (!directoryReader)
        directoryReader =
            std::make_unique<DirectoryReader>(predDirExclusion, abortMe, directoryThreadCount());
    for (const DirectoryEntry& entry : directoryReader->list(folderPath)) {
        if (abortMe.load())
            return;
        walkItem(entry.path, entry.name, entry.status);
    }
}

void ScanEngine::createAndAddToArrayFileNodeForPath(const QString& path) {
    const FileStatus status = readFileStatus(path);
    if (status.exists())
        watchedFiles.insert({status.device, status.inode});
    createAndAdd(path, lastComponent(path), status);
}

void ScanEngine::watchScanEntries() {
    for (const auto& entry : arrPathNodes) {
        if (entry->state == 0 || isPathExcluded(entry->filePath))
            continue;
        const FileStatus status = readFileStatus(entry->filePath);
        const bool walked = status.type == FileStatus::Type::Directory &&
                            !hasPackageExtension(lastComponent(entry->filePath));
        if (status.exists() && !walked)
            watchedFiles.insert({status.device, status.inode});
    }
}

void ScanEngine::createAndAdd(const QString& path, const QString& name, const FileStatus& status) {
    std::shared_ptr<FileInfoNode> record;
    if (status.exists()) {
        // Identity, not path, so that two routes to one file make one record. Folders are
        // walked once, so only a file with several names, a bundle or a file that is itself
        // a scan entry can be met twice; every other file needs no entry in the guard.
        const FileIdentity identity{status.device, status.inode};
        const bool canBeMetAgain = status.linkCount > 1 ||
                                   status.type == FileStatus::Type::Directory ||
                                   watchedFiles.contains(identity);
        if (canBeMetAgain && dictAllFilePath.contains(identity))
            return;
        record = FileInfoNode::initWithPathForFile(path, name, status);
        if (!record)
            return;
        if (canBeMetAgain)
            dictAllFilePath.insert(identity);
    } else {
        const QString key = pathKey(path);
        if (pathsWithoutStatus.contains(key))
            return;
        record = FileInfoNode::initWithPathForFile(path, name, status);
        if (!record)
            return;
        pathsWithoutStatus.insert(key);
    }
    setCurrentRecord(*record);
    countScanned.fetch_add(1, std::memory_order_relaxed);
    totSizeScanned.fetch_add(record->fileSize, std::memory_order_relaxed);
    arrFileNodes.push_back(std::move(record));
}
