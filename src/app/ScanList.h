#pragma once

#include "scan/FilePathNode.h"

#include <QSet>
#include <QString>
#include <memory>
#include <vector>

// The paths the next scan walks, each with its check state, and the guard that keeps a path
// from being listed twice. Works on the GUI thread only; a scan gets a copy of the entries.
class ScanList {
public:
    // Appends a checked entry and records its key in the guard. It does not check anything:
    // the intakes decide what may be added.
    void addPathInArrayToScan(const QString& path);
    // Takes one entry and its key out; a Photos library leaving makes room for another.
    void removeFilePathNodeFromScanList(size_t index);
    void removeAll();
    void setAllStates(int state);

    bool isListed(const QString& path) const;
    bool isEmpty() const { return arrPathNodes.empty(); }
    size_t size() const { return arrPathNodes.size(); }

    // May the list be scanned: a checked existing folder (a package counts as one), or at
    // least two checked entries that are not existing folders.
    bool scanPathButtonState() const;
    // A copy of the entries for a scan, so later edits of the list cannot reach it.
    std::vector<std::shared_ptr<FilePathNode>> snapshot() const;

    std::vector<std::shared_ptr<FilePathNode>> arrPathNodes;
    QSet<QString> dictPathFiller; // pathKey of every entry added since the last remove-all
    bool isPhotosLibraryPathAdded = false;
};

// The Photos-library rules look at the lower-cased extension of the last component.
bool isPhotosLibraryPath(const QString& path);
bool isMigratedPhotosLibraryPath(const QString& path);
