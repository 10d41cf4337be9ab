#pragma once

#include "scan/DuplicateGroup.h"
#include "scan/FileInfoNode.h"
#include "scan/FilePathNode.h"

#include <QMutex>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <vector>

// What a scan needs besides its list: taken when the scan starts, never changed while it runs.
struct ScanOptions {
    QStringList excludedFolders;
    quint64 minimumFileSize = 10240;
    QString cacheFile; // the hash-cache database; empty: no cache
};

// What the scan window shows while a scan runs. Read from any thread at any time.
struct ScanProgress {
    int countScanned = 0;
    quint64 totSizeScanned = 0;
    int countDup = 0;
    quint64 sizeDup = 0;
    QString status;      // the status label ("Scan in progress, please wait...", ...)
    QString currentPath; // the current-file label
};

// One local scan: walks the checked entries of arrPathNodes, makes the file records, digests
// the files of equal size (reusing the hash cache) and groups them. parseAllPath runs the
// whole scan on the calling thread; every other member may be read from another thread only
// through progress(), and the result lists only after parseAllPath has returned.
class ScanEngine {
public:
    explicit ScanEngine(ScanOptions options);
    ~ScanEngine();
    ScanEngine(const ScanEngine&) = delete;
    ScanEngine& operator=(const ScanEngine&) = delete;

    void parseAllPath();
    void abortScanning() { abortMe.store(true); }
    bool isAborted() const { return abortMe.load(); }
    ScanProgress progress() const;

    std::vector<std::shared_ptr<FilePathNode>> arrPathNodes; // set before parseAllPath
    std::vector<std::shared_ptr<FileInfoNode>> arrFileNodes;
    GroupList arrMainGroup;

private:
    ScanOptions options;
    std::atomic<bool> abortMe{false};
    std::atomic<int> countScanned{0};
    std::atomic<quint64> totSizeScanned{0};
    std::atomic<int> countDup{0};
    std::atomic<quint64> sizeDup{0};
    mutable QMutex labelsMutex;
    QString status;
    QString currentPath;
};
