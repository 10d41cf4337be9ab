/*
 * Checks that BatchWriter passes each handed batch to its callback on a thread other than the
 * caller's, in the order handed, with every call done once finish returns.
 */
#include "scan/BatchWriter.h"

#include <gtest/gtest.h>
#include <thread>

namespace {
TEST(BatchWriter, WritesEveryBatchInOrderBeforeFinishReturns) {
    std::vector<size_t> written;
    const std::thread::id caller = std::this_thread::get_id();
    bool elsewhere = true;
    BatchWriter writer([&](const BatchWriter::Batch& batch) {
        // Stays true only if every callback call ran off the calling thread.
        elsewhere = elsewhere && std::this_thread::get_id() != caller;
        written.push_back(batch.size());
    });
    for (size_t size : {3u, 1u, 2u})
        writer.hand(BatchWriter::Batch(size, nullptr));
    writer.finish();
    EXPECT_EQ(written, (std::vector<size_t>{3, 1, 2}));
    EXPECT_TRUE(elsewhere);
}
} // namespace
