/*
 * Turns a local path, an iPhoto library item or a Drive file into a FileInfoNode record, and sizes
 * folders for the local case. Every factory first drops items below the shared
 * minimumFileSizeInBytes, which minimumFileSizeFromSettings computes from the stored settings
 * before a scan. Each factory then fills the fields its source provides and derives fileCategory
 * from an extension. calculateFolderSize recursively sums the status sizes beneath an open
 * directory descriptor with openat and fstatat, so no link is ever followed and no full path is
 * needed to reach an entry.
 */
#include "scan/FileInfoNode.h"

#include "platform/FileStatus.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "scan/DriveFile.h"
#include "scan/FileCategories.h"
#include "scan/iPhotoNode.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

// Example: 10 with unit 1 gives 10 × 1048576 = 10485760 bytes; 10 with unit 0, or any other unit,
// gives 10 × 1024 = 10240.
quint64 minimumFileSizeFromSettings(quint64 minimumFileSize, int fileSizeUnit) {
    // A limit too large to count in bytes stays the largest one, rather than wrapping round
    // to a small number that would let every file through.
    const quint64 unit = fileSizeUnit == 1 ? 1024 * 1024 : 1024;
    quint64 bytes = 0;
    if (__builtin_mul_overflow(minimumFileSize, unit, &bytes))
        return std::numeric_limits<quint64>::max();
    return bytes;
}

quint64 minimumFileSizeFromSettings() {
    const SettingsStore& settings = SettingsStore::standard();
    return minimumFileSizeFromSettings(settings.value(SettingsKeys::minimumFileSize).toULongLong(),
                                       settings.value(SettingsKeys::fileSizeUnit).toInt());
}

// A directory is sized by a full recursive walk before the size test, so a bundle whose content is
// under the minimum is dropped. A link keeps the size of its own status. fileType stays empty on
// this path. The category comes from the extension of the whole path.
std::shared_ptr<FileInfoNode> FileInfoNode::initWithPathForFile(const QString& path,
                                                                const QString& fileName,
                                                                const FileStatus& attributes) {
    using Type = FileStatus::Type;
    if (attributes.type == Type::Other)
        return nullptr; // FIFOs, sockets and devices are never records
    const bool isDirectory = attributes.type == Type::Directory;
    const quint64 size =
        isDirectory ? quint64(calculateFolderSize(QFile::encodeName(path))) : attributes.size;
    // The test keeps a file exactly at the minimum: with the default 10240, a 10240-byte file is
    // kept and a 10239-byte one is dropped.
    if (size < minimumFileSizeInBytes.load())
        return nullptr;
    auto node = std::make_shared<FileInfoNode>();
    node->filePath = path;
    node->fileName = fileName;
    node->isDirectory = isDirectory;
    node->isSymlink = attributes.type == Type::Symlink;
    node->fileSize = size;
    node->modDate = attributes.modDate();
    node->createDate = attributes.createDate();
    node->fileCategory = categoryForExtension(extensionOfPath(path));
    return node;
}

std::shared_ptr<FileInfoNode> FileInfoNode::initWithPathForFile(const QString& path,
                                                                const QString& fileName) {
    return initWithPathForFile(path, fileName, readFileStatus(path));
}

// The item's size is its status size even when it is a directory, and isDirectory stays false.
// fileName is the text after the last '/', so "/a/b/c.jpg" gives "c.jpg" and a path ending in '/'
// gives "".
std::shared_ptr<FileInfoNode> FileInfoNode::initWithiPhotoOriginalPath(const QString& originalPath,
                                                                       const QString& thumbPath,
                                                                       const QString& imagePath,
                                                                       int index,
                                                                       const QString& event) {
    const FileStatus attributes = readFileStatus(originalPath);
    if (attributes.type == FileStatus::Type::Other)
        return nullptr;
    if (attributes.size < minimumFileSizeInBytes.load())
        return nullptr;
    auto node = std::make_shared<FileInfoNode>();
    node->isiPhotoNode = true;
    node->iPhotoInfo = iPhotoNode::initWithiOPath(originalPath, thumbPath, imagePath, index, event);
    node->filePath = originalPath;
    node->fileName = originalPath.section('/', -1);
    node->fileSize = attributes.size;
    node->modDate = attributes.modDate();
    node->createDate = attributes.createDate();
    // Other has already returned above; any other type leaves fileType empty.
    switch (attributes.type) {
    case FileStatus::Type::Regular:
        node->fileType = "regular file";
        break;
    case FileStatus::Type::Directory:
        node->fileType = "directory";
        break;
    case FileStatus::Type::Symlink:
        node->fileType = "symbolic link";
        break;
    default:
        break;
    }
    // false makes an archive extension give Others for library items.
    node->fileCategory = categoryForExtension(extensionOfPath(originalPath), false);
    return node;
}

// A Drive file with no size counts as 0 bytes, so it is dropped whenever the minimum is above 0.
// The digest comes from Drive's checksum and isMd5Calucaluted is set, so the file is never
// digested locally. modDate and filePath stay unset here.
std::shared_ptr<FileInfoNode> FileInfoNode::initWithGDFile(const DriveFile& file) {
    const quint64 size = file.size.value_or(0);
    if (size < minimumFileSizeInBytes.load())
        return nullptr;
    auto node = std::make_shared<FileInfoNode>();
    node->fileSize = size;
    node->fileName = file.name;
    node->md5 = file.md5Checksum;
    node->createDate = file.createdTime;
    node->googleDriveFile = std::make_shared<const DriveFile>(file);
    node->isMd5Calucaluted = true;
    // Falls back to the icon link when Drive gave no thumbnail link.
    node->googleDriveThumbnailLink =
        file.thumbnailLink.isEmpty() ? file.iconLink : file.thumbnailLink;
    node->fileCategory = categoryForExtension(file.fileExtension);
    return node;
}

namespace {
void reportOpenFailure(const QByteArray& path) {
    // errno is saved first because the fprintf calls below may change it.
    const int error = errno;
    std::fprintf(stderr, "could not open directory '%s'\n", path.constData());
    std::fprintf(stderr, "error is %d/%s\n", error, std::strerror(error));
}

// Sums below an open directory (and closes it). Entries are read relative to the open
// directory, so no path is built for them and none can be cut short; `path` only names the
// folder in messages.
qint64 folderSizeAt(int directoryFd, const QByteArray& path) {
    // On success the DIR owns the descriptor and closedir closes it. On failure the descriptor is
    // still ours, hence the close below.
    DIR* directory = fdopendir(directoryFd);
    if (!directory) {
        reportOpenFailure(path);
        close(directoryFd);
        return 0;
    }
    qint64 total = 0;
    while (const dirent* entry = readdir(directory)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        struct stat status {};
        // AT_SYMLINK_NOFOLLOW makes a link add its own size, not its target's. An entry that
        // cannot be read is reported and adds nothing.
        if (fstatat(dirfd(directory), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) {
            const int error = errno;
            std::fprintf(stderr, "could not stat '%s': %d/%s\n", entry->d_name, error,
                         std::strerror(error));
            continue;
        }
        // Every non-directory adds its st_size, links and special files included. A directory's
        // own st_size is never added: a folder holding a.txt (100 bytes) and sub/b.txt (50 bytes)
        // sums to 150.
        if (!S_ISDIR(status.st_mode)) {
            total += status.st_size;
            continue;
        }
        const QByteArray childPath = path + '/' + entry->d_name;
        // O_DIRECTORY and O_NOFOLLOW make the open fail if the entry was replaced by a link or a
        // non-directory after fstatat. The recursive call closes `child`, and each nesting level
        // holds one descriptor open while it runs.
        const int child = openat(dirfd(directory), entry->d_name,
                                 O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (child < 0) {
            reportOpenFailure(childPath);
            continue;
        }
        total += folderSizeAt(child, childPath);
    }
    closedir(directory);
    return total;
}
} // namespace

qint64 calculateFolderSize(const QByteArray& folderPath) {
    // O_NOFOLLOW makes a top folder that is a link fail to open; it is reported and sized 0.
    const int fd = open(folderPath.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        reportOpenFailure(folderPath);
        return 0;
    }
    return folderSizeAt(fd, folderPath);
}
