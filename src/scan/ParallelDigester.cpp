#include "scan/ParallelDigester.h"

#include "scan/BundleDigest.h"
#include "scan/DigestLog.h"
#include "scan/FileDigest.h"
#include "scan/FileInfoNode.h"

#include <QFile>
#include <fcntl.h>

ParallelDigester::ParallelDigester(size_t capacity, const std::atomic<bool>& abortFlag)
    : jobs(new Job[capacity]), abortFlag(abortFlag) {}

void ParallelDigester::add(FileInfoNode* record) {
    jobs[jobCount++].record = record;
    ++toDigest;
}

void ParallelDigester::addKnown(FileInfoNode* record, QString key) {
    Job& job = jobs[jobCount++];
    job.record = record;
    job.key = std::move(key);
    job.ready.store(true, std::memory_order_relaxed);
}

void ParallelDigester::start(unsigned threadCount) {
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
    Job& job = jobs[index];
    job.ready.wait(false, std::memory_order_acquire);
    return std::move(job.key);
}

void ParallelDigester::work() {
    for (;;) {
        const size_t index = nextJob.fetch_add(1, std::memory_order_relaxed);
        if (index >= jobCount)
            return;
        Job& job = jobs[index];
        if (job.ready.load(std::memory_order_relaxed))
            continue;
        if (!abortFlag.load(std::memory_order_relaxed))
            job.key = keyOf(*job.record);
        job.ready.store(true, std::memory_order_release);
        job.ready.notify_one();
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
