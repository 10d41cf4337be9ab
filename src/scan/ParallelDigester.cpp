/*
 * Digests a list on worker threads that hand keys to the caller through a ring of `window` slots.
 * Workers claim indices from nextRecord and compute each key: a known key, a bundle digest, a
 * link-text digest or a file digest. A key goes into slot index % window. takeKey waits on that
 * slot's filledFor, moves the key out and advances `taken`, which frees workers waiting for room.
 */
#include "scan/ParallelDigester.h"

#include "scan/BundleDigest.h"
#include "scan/DigestLog.h"
#include "scan/FileDigest.h"
#include "scan/FileInfoNode.h"

#include <QFile>
#include <algorithm>
#include <fcntl.h>

namespace {
// How far the threads may run ahead of the caller: enough to keep them busy behind a large
// file, small enough to be a constant.
constexpr quint32 window = 4096;
} // namespace

ParallelDigester::ParallelDigester(size_t recordCount, RecordAt recordAt, KnownKey knownKey,
                                   const std::atomic<bool>& abortFlag, unsigned threadCount)
    : recordCount(recordCount), recordAt(std::move(recordAt)), knownKey(std::move(knownKey)),
      abortFlag(abortFlag), ring(new Slot[window]) {
    // One thread per record at most; an empty list starts none.
    threadCount = unsigned(std::min<size_t>(threadCount, recordCount));
    threads.reserve(threadCount);
    for (unsigned i = 0; i < threadCount; ++i)
        threads.emplace_back([this] { work(); });
}

ParallelDigester::~ParallelDigester() {
    // Threads waiting for room behind records that will never be taken are let go.
    taken.store(quint32(recordCount), std::memory_order_release);
    taken.notify_all();
    for (std::jthread& thread : threads)
        thread.join();
}

QString ParallelDigester::takeKey(size_t index) {
    Slot& slot = ring[index % window];
    // filledFor holds index + 1, so 0 means never filled, and a value left by the slot's previous
    // record never matches. With window 4096, index 5000 uses slot 904 and waits for 5001, not the
    // 905 left by index 904.
    const quint32 wanted = quint32(index) + 1;
    for (quint32 filled = slot.filledFor.load(std::memory_order_acquire); filled != wanted;
         filled = slot.filledFor.load(std::memory_order_acquire))
        slot.filledFor.wait(filled, std::memory_order_acquire);
    QString key = std::move(slot.key);
    taken.store(wanted, std::memory_order_release);
    taken.notify_all();
    return key;
}

void ParallelDigester::work() {
    for (;;) {
        // A relaxed add is enough: it only has to give each index to exactly one thread.
        const size_t index = nextRecord.fetch_add(1, std::memory_order_relaxed);
        if (index >= recordCount)
            return;
        // Wait for the slot's previous record to be taken.
        for (quint32 done = taken.load(std::memory_order_acquire); index >= done + window;
             done = taken.load(std::memory_order_acquire))
            taken.wait(done, std::memory_order_acquire);
        // The slot is free here: for example, index 4096 gets this far only once taken is at least
        // 1, that is, after record 0 has left slot 0.
        Slot& slot = ring[index % window];
        // Under abort the key is not computed, but the slot is still marked filled, so the caller
        // never waits for it.
        if (!abortFlag.load(std::memory_order_relaxed))
            slot.key = keyOf(recordAt(index));
        slot.filledFor.store(quint32(index) + 1, std::memory_order_release);
        slot.filledFor.notify_all();
    }
}

QString ParallelDigester::keyOf(const FileInfoNode& record) {
    // A known key returns at once and counts toward none of the statistics.
    QString known = knownKey(record);
    if (!known.isNull())
        return known;
    if (record.isDirectory) {
        bundlesRead.fetch_add(1, std::memory_order_relaxed);
        return calculateMd5ForPackageFile(record.filePath, abortFlag);
    }
    const QByteArray path = QFile::encodeName(record.filePath);
    const DigestResult result = record.isSymlink
                                    ? calculateLinkMD5(AT_FDCWD, path.constData())
                                    : calculateFileMD5(AT_FDCWD, path.constData(), abortFlag);
    // Counts the record and its recorded size even when the read failed or was aborted. Bundles
    // are counted separately and add no bytes.
    filesRead.fetch_add(1, std::memory_order_relaxed);
    bytesRead.fetch_add(record.fileSize, std::memory_order_relaxed);
    if (!result.digest) {
        logMissingDigest(record.filePath, result.aborted);
        return QString();
    }
    return md5Text(*result.digest);
}
