#include "scan/DirectoryReader.h"

#include "platform/FilePackage.h"
#include "scan/ExclusionMatcher.h"
#include "scan/ScanLog.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {
// Enough to keep every thread busy, small enough to be a constant next to the records.
constexpr size_t maximumEntriesAhead = 32768;

// The name of a directory entry as text, or a null text when its bytes would not come back
// from the text (invalid UTF-8): such a file could only be opened under another name.
QString decodedName(const char* raw) {
    const QByteArrayView bytes(raw, qsizetype(std::strlen(raw)));
    bool ascii = true;
    for (const char byte : bytes)
        ascii = ascii && (static_cast<unsigned char>(byte) < 0x80);
    if (ascii)
        return QString::fromLatin1(bytes);
    const QByteArray encoded = QByteArray::fromRawData(bytes.data(), bytes.size());
    QString name = QFile::decodeName(encoded);
    if (QFile::encodeName(name) != encoded)
        return QString();
    return name;
}

// The path of an entry, allocated to its exact length: it becomes the record's path and lives as
// long as the scan, where a grown append would keep spare room in every record.
QString joinedPath(const QString& prefix, const QString& name) {
    QString path(prefix.size() + name.size(), Qt::Uninitialized);
    std::copy(name.cbegin(), name.cend(), std::copy(prefix.cbegin(), prefix.cend(), path.begin()));
    return path;
}

bool isWalkedFolder(const DirectoryEntry& entry) {
    return entry.status.type == FileStatus::Type::Directory && !hasPackageExtension(entry.name);
}
} // namespace

DirectoryReader::DirectoryReader(const ExclusionMatcher& exclusions,
                                 const std::atomic<bool>& abortFlag, unsigned threadCount)
    : exclusions(exclusions.independentCopy()), abortFlag(abortFlag) {
    threads.reserve(threadCount);
    for (unsigned i = 0; i < threadCount; ++i)
        threads.emplace_back([this] { work(); });
}

DirectoryReader::~DirectoryReader() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    workAvailable.notify_all();
    for (std::jthread& thread : threads)
        thread.join();
}

std::vector<DirectoryEntry> DirectoryReader::list(const QString& folderPath) {
    std::unique_lock lock(mutex);
    auto found = listings.find(folderPath);
    if (found == listings.end() || found->state == State::Waiting) {
        // Not read yet: reading it here is quicker than waiting for a thread to get to it.
        if (found != listings.end())
            found->state = State::Reading;
        else
            listings.insert(folderPath, Listing{State::Reading, {}});
        lock.unlock();
        finish(folderPath, read(folderPath, exclusions));
        lock.lock();
    }
    listingDone.wait(lock, [&] {
        const auto listing = listings.constFind(folderPath);
        return listing != listings.cend() && listing->state == State::Done;
    });
    std::vector<DirectoryEntry> entries = std::move(listings[folderPath].entries);
    listings.remove(folderPath);
    const bool wasFull = entriesAhead >= maximumEntriesAhead;
    entriesAhead -= entries.size();
    lock.unlock();
    if (wasFull)
        workAvailable.notify_all();
    return entries;
}

void DirectoryReader::finish(const QString& folderPath, std::vector<DirectoryEntry> entries) {
    queueSubfolders(entries);
    {
        std::lock_guard lock(mutex);
        entriesAhead += entries.size();
        Listing& listing = listings[folderPath];
        listing.entries = std::move(entries);
        listing.state = State::Done;
    }
    listingDone.notify_one();
}

void DirectoryReader::queueSubfolders(const std::vector<DirectoryEntry>& entries) {
    if (threads.empty())
        return;
    size_t queued = 0;
    {
        std::lock_guard lock(mutex);
        for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
            if (!isWalkedFolder(*it) || listings.contains(it->path))
                continue;
            listings.insert(it->path, Listing{});
            queue.push_back(it->path);
            ++queued;
        }
    }
    if (queued == 1)
        workAvailable.notify_one();
    else if (queued > 1)
        workAvailable.notify_all();
}

void DirectoryReader::work() {
    // A compiled expression is not shared between threads.
    const ExclusionMatcher ownExclusions = exclusions.independentCopy();
    for (;;) {
        QString folderPath;
        {
            std::unique_lock lock(mutex);
            for (;;) {
                if (stopping)
                    return;
                if (!queue.empty() && entriesAhead < maximumEntriesAhead) {
                    folderPath = queue.back();
                    queue.pop_back();
                    auto found = listings.find(folderPath);
                    if (found != listings.end() && found->state == State::Waiting) {
                        found->state = State::Reading;
                        break;
                    }
                    continue; // taken by the walk in the meantime
                }
                workAvailable.wait(lock);
            }
        }
        finish(folderPath,
               abortFlag.load() ? std::vector<DirectoryEntry>() : read(folderPath, ownExclusions));
    }
}

std::vector<DirectoryEntry> DirectoryReader::read(const QString& folderPath,
                                                  const ExclusionMatcher& exclusions) const {
    std::vector<DirectoryEntry> entries;
    const int fd = open(QFile::encodeName(folderPath).constData(),
                        O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return entries;
    DIR* directory = fdopendir(fd);
    if (!directory) {
        close(fd);
        return entries;
    }
    const QString prefix =
        folderPath.endsWith(QLatin1Char('/')) ? folderPath : folderPath + QLatin1Char('/');
    while (const dirent* entry = readdir(directory)) {
        // Hidden names (".DS_Store" and ".localized" among them) are never scanned.
        if (entry->d_name[0] == '.')
            continue;
        if (abortFlag.load(std::memory_order_relaxed))
            break;
        QString name = decodedName(entry->d_name);
        if (name.isNull()) {
            scanLog(QStringLiteral("Skipped a name that is not valid UTF-8 in %1: %2")
                        .arg(folderPath, QString::fromLatin1(
                                             QByteArray(entry->d_name).toPercentEncoding(" "))));
            continue;
        }
        QString path = joinedPath(prefix, name);
        if (exclusions.isPathExcluded(path))
            continue;
        entries.push_back(
            {std::move(path), std::move(name), readFileStatusAt(dirfd(directory), entry->d_name)});
    }
    closedir(directory);
    return entries;
}
