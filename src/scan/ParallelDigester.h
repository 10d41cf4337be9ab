#pragma once

#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

class FileInfoNode;

// Computes the keys of a list of records on a bounded pool of threads while the caller takes
// them in list order: the caller sees exactly what a sequential pass would have given, only
// sooner. The threads work at most a fixed number of records ahead of the caller, so memory
// stays the same however long the list. An abort makes every record not yet digested come
// back without a key. The threads are joined before the object is gone.
class ParallelDigester {
public:
    // Answers the key a record already has (a null text when it must be digested); called on
    // the digesting threads, so it may only read.
    using KnownKey = std::function<QString(const FileInfoNode&)>;

    // The record of each index of the list; called on the digesting threads.
    using RecordAt = std::function<const FileInfoNode&(size_t index)>;

    ParallelDigester(size_t recordCount, RecordAt recordAt, KnownKey knownKey,
                     const std::atomic<bool>& abortFlag, unsigned threadCount);
    ~ParallelDigester();
    ParallelDigester(const ParallelDigester&) = delete;
    ParallelDigester& operator=(const ParallelDigester&) = delete;

    // Waits for the key of record `index` (a null text when there is none) and hands it over;
    // the indices are taken once each, in order.
    QString takeKey(size_t index);

    quint64 filesHashed() const { return filesRead.load(); }
    quint64 bytesHashed() const { return bytesRead.load(); }
    quint64 bundlesHashed() const { return bundlesRead.load(); }

private:
    struct Slot {
        QString key;
        std::atomic<quint32> filledFor{0}; // 1 + the index whose key the slot holds
    };

    void work();
    QString keyOf(const FileInfoNode& record);

    size_t recordCount;
    RecordAt recordAt;
    KnownKey knownKey;
    const std::atomic<bool>& abortFlag;
    std::unique_ptr<Slot[]> ring;
    std::atomic<size_t> nextRecord{0};
    std::atomic<quint32> taken{0}; // keys handed over so far
    std::atomic<quint64> filesRead{0};
    std::atomic<quint64> bytesRead{0};
    std::atomic<quint64> bundlesRead{0};
    std::vector<std::jthread> threads;
};
