#include "scan/ScanEngine.h"

#include "platform/FilePackage.h"
#include "platform/FileStatus.h"
#include "platform/PathKey.h"
#include "scan/ScanLog.h"

#include <QFile>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

namespace {
// The name of a directory entry as text, or a null text when its bytes would not come back
// from the text (invalid UTF-8): such a file could only be opened under another name.
QString decodedName(const char* raw) {
    const size_t length = std::strlen(raw);
    const QByteArrayView bytes(raw, qsizetype(length));
    bool ascii = true;
    for (const char byte : bytes)
        ascii = ascii && (static_cast<unsigned char>(byte) < 0x80);
    if (ascii)
        return QString::fromLatin1(bytes);
    const QByteArray encoded = QByteArray::fromRawData(raw, qsizetype(length));
    QString name = QFile::decodeName(encoded);
    if (QFile::encodeName(name) != encoded)
        return QString();
    return name;
}

QString lastComponent(const QString& path) {
    return path.section(QLatin1Char('/'), -1);
}

bool isMigratedPhotoLibrary(const QString& name) {
    return name.endsWith(QLatin1String(".migratedphotolibrary"), Qt::CaseInsensitive);
}
} // namespace

void ScanEngine::parsePathForFilesAndFolders(const QString& path) {
    if (abortMe.load())
        return;
    walkItem(path, lastComponent(path), readFileStatus(path));
}

void ScanEngine::walkItem(const QString& path, const QString& name, const FileStatus& status) {
    if (status.type != FileStatus::Type::Directory) {
        createAndAdd(path, name, status);
        return;
    }
    if (!hasPackageExtension(name)) {
        parseSubDirectoryForPath(path);
        return;
    }
    // Photo libraries are bundles like any other here; a migrated one is an empty shell.
    if (!isMigratedPhotoLibrary(name))
        createAndAdd(path, name, status);
}

void ScanEngine::parseSubDirectoryForPath(const QString& folderPath) {
    const int fd = open(QFile::encodeName(folderPath).constData(),
                        O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    DIR* directory = fdopendir(fd);
    if (!directory) {
        close(fd);
        return;
    }
    struct Entry {
        QString path;
        QString name;
        FileStatus status;
    };
    // One level is read and its statuses taken while the folder is open; it is closed before
    // the subfolders are walked, so a deep tree never holds one descriptor per level.
    std::vector<Entry> entries;
    const QString prefix =
        folderPath.endsWith(QLatin1Char('/')) ? folderPath : folderPath + QLatin1Char('/');
    while (const dirent* entry = readdir(directory)) {
        // Hidden names (".DS_Store" and ".localized" among them) are never scanned.
        if (entry->d_name[0] == '.')
            continue;
        if (abortMe.load())
            break;
        QString name = decodedName(entry->d_name);
        if (name.isNull()) {
            scanLog(QStringLiteral("Skipped a name that is not valid UTF-8 in %1: %2")
                        .arg(folderPath, QString::fromLatin1(
                                             QByteArray(entry->d_name).toPercentEncoding(" "))));
            continue;
        }
        QString path = prefix + name;
        if (isPathExcluded(path))
            continue;
        entries.push_back(
            {std::move(path), std::move(name), readFileStatusAt(dirfd(directory), entry->d_name)});
    }
    closedir(directory);
    for (const Entry& entry : entries) {
        if (abortMe.load())
            return;
        walkItem(entry.path, entry.name, entry.status);
    }
}

void ScanEngine::createAndAddToArrayFileNodeForPath(const QString& path) {
    createAndAdd(path, lastComponent(path), readFileStatus(path));
}

void ScanEngine::createAndAdd(const QString& path, const QString& name, const FileStatus& status) {
    std::shared_ptr<FileInfoNode> record;
    if (status.exists()) {
        // Identity, not path, so that two routes to one file (overlapping scan entries, a
        // hard link) make one record.
        const FileIdentity identity{status.device, status.inode};
        if (dictAllFilePath.contains(identity))
            return;
        record = FileInfoNode::initWithPathForFile(path, name, status);
        if (!record)
            return;
        dictAllFilePath.insert(identity);
    } else {
        const QString key = pathKey(path);
        if (pathsWithoutStatus.contains(key))
            return;
        record = FileInfoNode::initWithPathForFile(path, name, status);
        if (!record)
            return;
        pathsWithoutStatus.insert(key);
    }
    setCurrentPath(record->filePath);
    countScanned.fetch_add(1, std::memory_order_relaxed);
    totSizeScanned.fetch_add(record->fileSize, std::memory_order_relaxed);
    arrFileNodes.push_back(std::move(record));
}
