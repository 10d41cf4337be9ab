/*
 * Keeps the entries and their guard set in step: each add and remove updates both, and the
 * Photos-library flag clears when such an entry leaves. Scan readiness and the copy handed to a
 * scan are worked out from the entries.
 */
#include "app/ScanList.h"

#include "platform/FileStatus.h"
#include "platform/PathKey.h"
#include "scan/FileCategories.h"

void ScanList::addPathInArrayToScan(const QString& path) {
    arrPathNodes.push_back(FilePathNode::initWithPathForFile(path));
    // The guard stores pathKey(path), so isListed compares by the same key. A duplicate is not
    // refused here.
    dictPathFiller.insert(pathKey(path));
}

void ScanList::removeFilePathNodeFromScanList(size_t index) {
    // An out-of-range index is ignored.
    if (index >= arrPathNodes.size())
        return;
    const QString path = arrPathNodes[index]->filePath;
    if (isPhotosLibraryPath(path))
        isPhotosLibraryPathAdded = false;
    dictPathFiller.remove(pathKey(path));
    arrPathNodes.erase(arrPathNodes.begin() + qsizetype(index));
}

void ScanList::removeAll() {
    isPhotosLibraryPathAdded = false;
    dictPathFiller.clear();
    arrPathNodes.clear();
}

void ScanList::setAllStates(int state) {
    for (const auto& node : arrPathNodes)
        node->state = state;
}

bool ScanList::isListed(const QString& path) const {
    return dictPathFiller.contains(pathKey(path));
}

bool ScanList::scanPathButtonState() const {
    int checkedNonFolders = 0;
    for (const auto& node : arrPathNodes) {
        if (node->state != 1)
            continue;
        // The first checked folder is enough. readFileStatus does not follow links, so a link to a
        // folder counts among the non-folders.
        if (readFileStatus(node->filePath).type == FileStatus::Type::Directory)
            return true;
        ++checkedNonFolders;
    }
    // Example: two checked files give true; a single checked file gives false.
    return checkedNonFolders >= 2;
}

std::vector<std::shared_ptr<FilePathNode>> ScanList::snapshot() const {
    std::vector<std::shared_ptr<FilePathNode>> copy;
    copy.reserve(arrPathNodes.size());
    for (const auto& node : arrPathNodes)
        copy.push_back(std::make_shared<FilePathNode>(*node));
    return copy;
}

bool isPhotosLibraryPath(const QString& path) {
    return extensionOfPath(path).toLower() == "photoslibrary";
}

bool isMigratedPhotosLibraryPath(const QString& path) {
    return extensionOfPath(path).toLower() == "migratedphotolibrary";
}
