#include "scan/ScanEngine.h"

#include "scan/BatchWriter.h"
#include "scan/CommonFuncs.h"
#include "scan/ParallelDigester.h"
#include "scan/ScanLog.h"

#include <QElapsedTimer>
#include <algorithm>
#include <utility>

namespace {
constexpr size_t cacheBatchSize = 1000;
// Records of one size, a run of the list sorted by size.
struct Bucket {
    size_t begin;
    size_t end;
    size_t size() const { return end - begin; }
};
} // namespace

ScanEngine::RecordKind ScanEngine::kindOf(const FileInfoNode& record) {
    if (record.isDirectory)
        return KindBundle;
    return record.isSymlink ? KindLink : KindFile;
}

void ScanEngine::filterNodesWithSizeAndMd5() {
    QElapsedTimer timer;
    timer.start();
    quint64 totalBytes = 0;
    // Sizes with indices into arrFileNodes, sorted so the buckets are runs of equal size:
    // largest first, so the long digests start early and the threads finish together, and
    // within a size in the order the records were found. The sizes are copied so the sort
    // does not chase every record.
    std::vector<std::pair<quint64, quint32>> bySize;
    bySize.reserve(arrFileNodes.size());
    for (quint32 index = 0; index < arrFileNodes.size(); ++index) {
        totalBytes += arrFileNodes[index]->fileSize;
        if (abortMe.load())
            return;
        bySize.emplace_back(arrFileNodes[index]->fileSize, index);
    }
    std::sort(bySize.begin(), bySize.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<Bucket> buckets;
    for (size_t begin = 0; begin < bySize.size();) {
        size_t end = begin + 1;
        while (end < bySize.size() && bySize[end].first == bySize[begin].first)
            ++end;
        buckets.push_back({begin, end});
        begin = end;
    }
    scanLog(QStringLiteral("Total Files Size %1").arg(CommonFuncs::getSizeInUnits(totalBytes)));
    const qint64 sizeStepSeconds = timer.elapsed() / 1000;
    scanLog(QStringLiteral("Time Calculation in grouping with size %1")
                .arg(getTimeSpan(sizeStepSeconds)));
    timer.restart();

    // Keys are computed ahead of the sequential pass below, which alone changes records,
    // groups, counters and the cache.
    std::vector<FileInfoNode*> toDigest;
    for (const Bucket& bucket : buckets)
        for (size_t i = bucket.begin; bucket.size() >= 2 && i < bucket.end; ++i)
            toDigest.push_back(arrFileNodes[bySize[i].second].get());
    std::atomic<quint64> cacheHits{0};
    const auto knownKey = [this, &cacheHits](const FileInfoNode& record) {
        if (record.isMd5Calucaluted)
            return record.md5;
        if (kindOf(record) != KindFile)
            return QString();
        // Only a plain file's digest is reused, and only while its size and modification
        // time are still the ones it was computed with.
        const auto cached = dictHashInfo.constFind(record.filePath);
        if (cached == dictHashInfo.cend() || !cached->matches(record))
            return QString();
        cacheHits.fetch_add(1, std::memory_order_relaxed);
        return md5Text(cached->fileMd5);
    };
    ParallelDigester digester(std::move(toDigest), knownKey, abortMe, scanThreadCount());

    // Writing a batch costs about as much as digesting it; it is done beside the digests.
    BatchWriter cacheWriter(
        [this](const BatchWriter::Batch& records) { writeHashToFile(records); });
    BatchWriter::Batch batch;
    size_t jobIndex = 0;
    for (const Bucket& bucket : buckets) {
        if (abortMe.load())
            break;
        if (bucket.size() < 2) {
            setCurrentRecord(*arrFileNodes[bySize[bucket.begin].second]);
            continue;
        }
        for (size_t i = bucket.begin; i < bucket.end; ++i) {
            const std::shared_ptr<FileInfoNode>& record = arrFileNodes[bySize[i].second];
            setCurrentRecord(*record);
            if (abortMe.load())
                break;
            const QString key = digester.takeKey(jobIndex++);
            record->isMd5Calucaluted = true;
            if (!key.isNull())
                groupRecord(record, key);
            batch.push_back(record.get());
            if (batch.size() == cacheBatchSize) {
                cacheWriter.hand(std::exchange(batch, {}));
                ++scanStatistics.cacheBatches;
            }
            if (onRecordGrouped)
                onRecordGrouped(*record);
        }
        // A file's or a link's digest implies its size, so its key never comes back in
        // another bucket; only bundle keys, whose sizes also count hidden members, may.
        dictMapMD5ToGroup[KindFile].clear();
        dictMapMD5ToGroup[KindLink].clear();
    }
    if (!batch.empty()) {
        cacheWriter.hand(std::move(batch));
        ++scanStatistics.cacheBatches;
    }
    cacheWriter.finish();
    if (scanStatistics.cacheBatches > 0)
        mergeCacheWrites();
    filesHashed += digester.filesHashed();
    bytesHashed += digester.bytesHashed();
    bundlesHashed += digester.bundlesHashed();
    scanStatistics.cacheHits += cacheHits.load();
    scanLog(QStringLiteral("Time Calculation in grouping with Md5 %1")
                .arg(getTimeSpan(sizeStepSeconds + timer.elapsed() / 1000)));
}

void ScanEngine::groupRecord(const std::shared_ptr<FileInfoNode>& record, const QString& key) {
    record->md5 = key;
    KeyEntry& entry = dictMapMD5ToGroup[kindOf(*record)][key];
    if (!entry.group) {
        if (!entry.firstRecord) {
            entry.firstRecord = record;
            return;
        }
        auto group = DuplicateGroup::init();
        group->addMember(std::exchange(entry.firstRecord, nullptr));
        entry.group = group.get();
        arrMainGroup.push_back(std::move(group));
    }
    entry.group->addMember(record);
    countDup.fetch_add(1, std::memory_order_relaxed);
    sizeDup.fetch_add(record->fileSize, std::memory_order_relaxed);
}
