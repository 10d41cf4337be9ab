#include "scan/ParallelDigester.h"

#include "scan/BundleDigest.h"
#include "scan/DigestLog.h"
#include "scan/FileDigest.h"
#include "scan/FileInfoNode.h"

#include <QFile>
#include <fcntl.h>

ParallelDigester::ParallelDigester(std::vector<Job> jobList, const std::atomic<bool>& abortFlag,
                                   unsigned threadCount)
    : jobs(std::move(jobList)), results(new Result[jobs.size()]), abortFlag(abortFlag) {
    size_t toDigest = 0;
    for (size_t index = 0; index < jobs.size(); ++index) {
        if (jobs[index].isKnown) {
            results[index].key = std::move(jobs[index].knownKey);
            results[index].ready.store(true);
        } else {
            ++toDigest;
        }
    }
    threadCount = unsigned(std::min<size_t>(threadCount, toDigest));
    threads.reserve(threadCount);
    for (unsigned i = 0; i < threadCount; ++i)
        threads.emplace_back([this] { work(); });
}

ParallelDigester::~ParallelDigester() {
    for (std::jthread& thread : threads)
        thread.join();
}

QString ParallelDigester::takeKey(size_t index) {
    Result& slot = results[index];
    slot.ready.wait(false, std::memory_order_acquire);
    return std::move(slot.key);
}

void ParallelDigester::work() {
    for (;;) {
        const size_t index = nextJob.fetch_add(1, std::memory_order_relaxed);
        if (index >= jobs.size())
            return;
        Result& slot = results[index];
        if (slot.ready.load(std::memory_order_relaxed))
            continue;
        if (!abortFlag.load(std::memory_order_relaxed))
            slot.key = keyOf(*jobs[index].record);
        slot.ready.store(true, std::memory_order_release);
        slot.ready.notify_one();
    }
}

QString ParallelDigester::keyOf(const FileInfoNode& record) {
    if (record.isDirectory) {
        bundlesRead.fetch_add(1, std::memory_order_relaxed);
        return calculateMd5ForPackageFile(record.filePath, abortFlag);
    }
    const QByteArray path = QFile::encodeName(record.filePath);
    const DigestResult result = record.isSymlink
                                    ? calculateLinkMD5(AT_FDCWD, path.constData())
                                    : calculateFileMD5(AT_FDCWD, path.constData(), abortFlag);
    filesRead.fetch_add(1, std::memory_order_relaxed);
    bytesRead.fetch_add(record.fileSize, std::memory_order_relaxed);
    if (!result.digest) {
        logMissingDigest(record.filePath, result.aborted);
        return QString();
    }
    return md5Text(*result.digest);
}
