#pragma once

#include "scan/DuplicateGroup.h"
#include "scan/ExclusionMatcher.h"
#include "scan/FileInfoNode.h"
#include "scan/FilePathNode.h"
#include "scan/ScanStatistics.h"

#include <QHash>
#include <QMutex>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

class DirectoryReader;
struct FileStatus;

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
    // Valid once parseAllPath has returned.
    const ScanStatistics& statistics() const { return scanStatistics; }

    // "Days:%ld  Hour:%ld  Minutes:%ld  Seconds:%ld" of the absolute number of seconds.
    static QString getTimeSpan(qint64 seconds);

    // The steps of parseAllPath, in its order; each runs on the scan thread.
    void makeRegExDirPath();
    bool isPathExcluded(const QString& path) const;
    // Walks one scan-list path: a folder level by level, a bundle or a file as one record.
    void parsePathForFilesAndFolders(const QString& path);
    void parseSubDirectoryForPath(const QString& folderPath);
    // Makes the record of one file, link or bundle unless the same file already has one.
    void createAndAddToArrayFileNodeForPath(const QString& path);
    void writeFilePathToTemp();
    // Gives every record that may need its key the key the cache holds for it, if any.
    void readFromHashFile();
    // Buckets the records by size and groups those of shared sizes by their digests.
    void filterNodesWithSizeAndMd5();
    // Adds the digests of `records` to the cache, creating it from the template when missing.
    // Runs on the grouping's writer thread, which only reads the records.
    void writeHashToFile(const std::vector<FileInfoNode*>& records);

    // Moves the digests written by the batches into the cache's path-ordered table.
    void mergeCacheWrites();

    // Called on the scan thread after each record of a shared size has been grouped (its
    // batch may still be on its way to the cache).
    std::function<void(const FileInfoNode&)> onRecordGrouped;

    std::vector<std::shared_ptr<FilePathNode>> arrPathNodes; // set before parseAllPath
    std::vector<std::shared_ptr<FileInfoNode>> arrFileNodes;
    GroupList arrMainGroup;

private:
    // What makes two records the same file whatever path reached it.
    struct FileIdentity {
        quint64 device;
        quint64 inode;
        bool operator==(const FileIdentity&) const = default;
    };
    struct FileIdentityHash {
        size_t operator()(const FileIdentity& id) const noexcept {
            return std::hash<quint64>()(id.inode * 0x9E3779B97F4A7C15ull ^ id.device);
        }
    };
    // Groups are found by key within one kind of record, so a file, a link and a bundle never
    // share a group even when their keys are equal.
    enum RecordKind { KindFile, KindLink, KindBundle, KindCount };

    void walkItem(const QString& path, const QString& name, const FileStatus& status);
    void walkFolder(const QString& folderPath, const FileStatus& status);
    // Notes the scan entries that are not walked folders, which the walk may meet again.
    void watchScanEntries();
    void createAndAdd(const QString& path, const QString& name, const FileStatus& status);
    // The current-file label follows the record being handled with one store per record;
    // progress() reads its path under labelsMutex, and keepCurrentPath() copies it there
    // before the records may go.
    void setCurrentRecord(const FileInfoNode& record);
    void keepCurrentPath();
    void groupRecord(const std::shared_ptr<FileInfoNode>& record, const QString& key);
    // Takes back the cached keys the grouping did not reach (after an abort).
    void forgetUnsettledKeys();
    static RecordKind kindOf(const FileInfoNode& record);
    // Threads that read directories or digest files at once.
    static unsigned scanThreadCount();

    ScanOptions options;
    ExclusionMatcher predDirExclusion;
    std::unique_ptr<DirectoryReader> directoryReader; // alive while folders are walked
    // The guard against two records of one file, kept only for files that can be met twice.
    std::unordered_set<FileIdentity, FileIdentityHash> dictAllFilePath;
    std::unordered_set<FileIdentity, FileIdentityHash> walkedFolders;
    std::unordered_set<FileIdentity, FileIdentityHash> watchedFiles;
    QSet<QString> pathsWithoutStatus; // the guard for items whose status could not be read
    // A key's first record waits here alone until a second record brings the same key; only
    // then is their group made, so a key that no other record shares costs no group.
    struct KeyEntry {
        std::shared_ptr<FileInfoNode> firstRecord;
        DuplicateGroup* group = nullptr;
    };
    std::array<QHash<QString, KeyEntry>, KindCount> dictMapMD5ToGroup;
    ScanStatistics scanStatistics;
    std::atomic<quint64> filesHashed{0};
    std::atomic<quint64> bytesHashed{0};
    std::atomic<quint64> bundlesHashed{0};

    std::atomic<bool> abortMe{false};
    std::atomic<int> countScanned{0};
    std::atomic<quint64> totSizeScanned{0};
    std::atomic<int> countDup{0};
    std::atomic<quint64> sizeDup{0};
    mutable QMutex labelsMutex;
    QString status;
    QString currentPath;
    std::atomic<const FileInfoNode*> currentRecord{nullptr};
};
