#pragma once

#include "platform/FileStatus.h"
#include "scan/ExclusionMatcher.h"

#include <QHash>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// One entry of a folder as the walk sees it.
struct DirectoryEntry {
    QString path;
    QString name;
    FileStatus status;
};

// Lists folders for a depth-first walk and reads ahead of it on a bounded pool of threads.
// Reading a folder and the status of each entry is what a walk waits for, so the folders the
// walk will ask for next are read in parallel, nearest first; the walk itself stays one
// sequential pass and sees exactly what it would have read alone. Hidden names and excluded
// paths are left out; names that are not valid UTF-8 are logged and left out. The read-ahead
// holds at most a fixed number of entries, so memory does not grow with the tree.
class DirectoryReader {
public:
    DirectoryReader(const ExclusionMatcher& exclusions, const std::atomic<bool>& abortFlag,
                    unsigned threadCount);
    ~DirectoryReader();
    DirectoryReader(const DirectoryReader&) = delete;
    DirectoryReader& operator=(const DirectoryReader&) = delete;

    // The entries of `folderPath` in the order the file system lists them; none when it
    // cannot be read.
    std::vector<DirectoryEntry> list(const QString& folderPath);

private:
    enum class State { Waiting, Reading, Done };
    struct Listing {
        State state = State::Waiting;
        std::vector<DirectoryEntry> entries;
    };

    std::vector<DirectoryEntry> read(const QString& folderPath,
                                     const ExclusionMatcher& exclusions) const;
    // Queues the subfolders of a listing for reading ahead, the first on top.
    void queueSubfolders(const std::vector<DirectoryEntry>& entries);
    void finish(const QString& folderPath, std::vector<DirectoryEntry> entries);
    void work();

    const ExclusionMatcher exclusions; // the walk's own; each thread makes another
    const std::atomic<bool>& abortFlag;
    std::mutex mutex;
    std::condition_variable listingDone;   // wakes the walk
    std::condition_variable workAvailable; // wakes the reading threads
    QHash<QString, Listing> listings;      // folders queued, being read, or read and not yet taken
    std::vector<QString> queue;            // folders to read ahead, the next one last
    size_t entriesAhead = 0;               // entries read and not yet taken
    bool stopping = false;
    std::vector<std::jthread> threads;
};
