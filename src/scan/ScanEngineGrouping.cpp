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
// The grouping's order of records: indices into arrFileNodes, the first record of each size
// bucket flagged in the top bit.
constexpr quint32 bucketStart = 0x80000000u;
constexpr quint32 indexMask = ~bucketStart;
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
        if (abortMe.load()) {
            forgetUnsettledKeys();
            return;
        }
        bySize.emplace_back(arrFileNodes[index]->fileSize, index);
    }
    std::sort(bySize.begin(), bySize.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    // Buckets of two or more first, then the lone records; only indices are kept, since the
    // order lives as long as the digests do.
    const auto sharesSize = [&bySize](size_t i) {
        return (i > 0 && bySize[i - 1].first == bySize[i].first) ||
               (i + 1 < bySize.size() && bySize[i + 1].first == bySize[i].first);
    };
    std::vector<quint32> order(bySize.size());
    size_t toDigest = 0;
    for (size_t i = 0; i < bySize.size(); ++i)
        toDigest += sharesSize(i) ? 1 : 0;
    for (size_t i = 0, shared = 0, alone = toDigest; i < bySize.size(); ++i) {
        const bool starts = i == 0 || bySize[i - 1].first != bySize[i].first;
        const quint32 entry = bySize[i].second | (starts ? bucketStart : 0);
        if (sharesSize(i))
            order[shared++] = entry;
        else
            order[alone++] = entry;
    }
    bySize = {};
    const auto recordAt = [this, &order](size_t position) -> FileInfoNode& {
        return *arrFileNodes[order[position] & indexMask];
    };
    scanLog(QStringLiteral("Total Files Size %1").arg(CommonFuncs::getSizeInUnits(totalBytes)));
    const qint64 sizeStepSeconds = timer.elapsed() / 1000;
    scanLog(QStringLiteral("Time Calculation in grouping with size %1")
                .arg(getTimeSpan(sizeStepSeconds)));
    timer.restart();

    // Keys are computed ahead of the sequential pass below, which alone changes records,
    // groups, counters and the cache. A record's key is its own text once settled, or the
    // one the cache gave it.
    ParallelDigester digester(
        toDigest, recordAt, [](const FileInfoNode& record) { return record.md5; }, abortMe,
        scanThreadCount());

    // Writing a batch costs about as much as digesting it; it is done beside the digests.
    BatchWriter cacheWriter(
        [this](const BatchWriter::Batch& records) { writeHashToFile(records); });
    BatchWriter::Batch batch;
    size_t handled = 0;
    quint64 cacheHits = 0;
    for (size_t position = 0; position < order.size(); ++position) {
        const bool startsBucket = order[position] & bucketStart;
        if (startsBucket && abortMe.load())
            break;
        FileInfoNode& current = recordAt(position);
        setCurrentRecord(current);
        if (position >= toDigest)
            continue;
        if (startsBucket) {
            // A file's or a link's digest implies its size, so its key never comes back in
            // another bucket; only bundle keys, whose sizes also count hidden members, may.
            dictMapMD5ToGroup[KindFile].clear();
            dictMapMD5ToGroup[KindLink].clear();
        }
        if (abortMe.load())
            break;
        const std::shared_ptr<FileInfoNode>& record = arrFileNodes[order[position] & indexMask];
        const bool cached = !record->isMd5Calucaluted && !record->md5.isNull();
        const QString key = digester.takeKey(position);
        record->isMd5Calucaluted = true;
        if (!key.isNull())
            groupRecord(record, key);
        // A key the cache gave is there already.
        if (cached)
            ++cacheHits;
        else
            batch.push_back(record.get());
        if (++handled % cacheBatchSize == 0) {
            cacheWriter.hand(std::exchange(batch, {}));
            ++scanStatistics.cacheBatches;
        }
        if (onRecordGrouped)
            onRecordGrouped(*record);
    }
    if (handled % cacheBatchSize != 0) {
        cacheWriter.hand(std::move(batch));
        ++scanStatistics.cacheBatches;
    }
    cacheWriter.finish();
    if (scanStatistics.cacheBatches > 0)
        mergeCacheWrites();
    if (abortMe.load())
        forgetUnsettledKeys();
    filesHashed += digester.filesHashed();
    bytesHashed += digester.bytesHashed();
    bundlesHashed += digester.bundlesHashed();
    scanStatistics.cacheHits += cacheHits;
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
