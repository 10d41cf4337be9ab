/*
 * Runs one consumer thread that takes handed batches off a queue under the mutex and writes them
 * in arrival order. finish() sets a flag and wakes the thread, which drains what is left before it
 * returns and is joined.
 */
#include "scan/BatchWriter.h"

BatchWriter::BatchWriter(std::function<void(const Batch&)> write)
    : write(std::move(write)), thread([this] { work(); }) {}

BatchWriter::~BatchWriter() {
    finish();
}

void BatchWriter::hand(Batch batch) {
    {
        std::lock_guard lock(mutex);
        pending.push_back(std::move(batch));
    }
    changed.notify_one();
}

void BatchWriter::finish() {
    {
        std::lock_guard lock(mutex);
        finishing = true;
    }
    changed.notify_one();
    if (thread.joinable())
        thread.join();
}

void BatchWriter::work() {
    for (;;) {
        Batch batch;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [this] { return finishing || !pending.empty(); });
            if (pending.empty())
                return;
            batch = std::move(pending.front());
            pending.pop_front();
        }
        // The write runs outside the lock, so hand() never waits for a batch being written.
        write(batch);
    }
}
