#pragma once

#include <QString>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

class FileInfoNode;

// Computes the keys of a list of records on a bounded pool of threads while the caller takes
// them in list order: the caller sees exactly what a sequential pass would have given, only
// sooner. A record whose key is already known is handed over as it is. Records are digested
// ahead of the caller in list order; an abort makes every record not yet digested come back
// without a key. The threads are joined before the object is gone.
class ParallelDigester {
public:
    // Room for `jobCount` records, added in the order their keys will be taken.
    ParallelDigester(size_t jobCount, const std::atomic<bool>& abortFlag);
    ~ParallelDigester();
    ParallelDigester(const ParallelDigester&) = delete;
    ParallelDigester& operator=(const ParallelDigester&) = delete;

    // A record to digest, or one whose key is known already.
    void add(FileInfoNode* record);
    void addKnown(FileInfoNode* record, QString key);
    // Starts digesting the records added so far.
    void start(unsigned threadCount);

    // Waits for the key of record `index` (a null text when there is none) and hands it over;
    // each index is taken once.
    QString takeKey(size_t index);

    quint64 filesHashed() const { return filesRead.load(); }
    quint64 bytesHashed() const { return bytesRead.load(); }
    quint64 bundlesHashed() const { return bundlesRead.load(); }

private:
    struct Job {
        FileInfoNode* record = nullptr;
        QString key;
        std::atomic<bool> ready{false};
    };

    void work();
    QString keyOf(const FileInfoNode& record);

    std::unique_ptr<Job[]> jobs;
    size_t jobCount = 0;
    size_t toDigest = 0;
    const std::atomic<bool>& abortFlag;
    std::atomic<size_t> nextJob{0};
    std::atomic<quint64> filesRead{0};
    std::atomic<quint64> bytesRead{0};
    std::atomic<quint64> bundlesRead{0};
    std::vector<std::jthread> threads;
};
