#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class FileInfoNode;

// Writes batches of records on a thread of its own, in the order they were handed over, so
// the scan goes on digesting while a batch is being written. The records must stay unchanged
// until finish() has returned; finish() (or the destructor) writes what is left and joins.
class BatchWriter {
public:
    using Batch = std::vector<FileInfoNode*>;

    explicit BatchWriter(std::function<void(const Batch&)> write);
    ~BatchWriter();
    BatchWriter(const BatchWriter&) = delete;
    BatchWriter& operator=(const BatchWriter&) = delete;

    void hand(Batch batch);
    void finish();

private:
    void work();

    std::function<void(const Batch&)> write;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Batch> pending;
    bool finishing = false;
    std::jthread thread;
};
