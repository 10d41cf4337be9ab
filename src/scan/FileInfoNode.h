#pragma once

#include <QDateTime>
#include <QString>
#include <atomic>
#include <memory>

class DuplicateGroup;
class iPhotoNode;
class DataFiller;
class PhotosNode;
struct DriveFile;
struct FileStatus;

// The smallest size a scanned file may have; set from the settings at every Scan Now
// (see minimumFileSizeFromSettings) before the scan thread starts.
inline std::atomic<quint64> minimumFileSizeInBytes{10240};

// "minimumFileSize" × 1024, × 1024 once more when "fileSizeUnit" is 1 (MB); any other unit
// counts as KB. A product past the largest byte count stays at the largest.
quint64 minimumFileSizeFromSettings(quint64 minimumFileSize, int fileSizeUnit);
// Reads both settings from the standard settings store.
quint64 minimumFileSizeFromSettings();

// One scanned file of any source: local file or bundle, iPhoto or Photos item, Drive file.
class FileInfoNode {
public:
    // A local file, link or bundle whose status the caller has read (without following a
    // link); none when it is below the minimum size or is not a regular file, link or
    // directory. Any directory is sized as a bundle: deciding which directories are
    // packages is the walk's business.
    static std::shared_ptr<FileInfoNode>
    initWithPathForFile(const QString& path, const QString& fileName, const FileStatus& attributes);
    // The same, reading the status itself.
    static std::shared_ptr<FileInfoNode> initWithPathForFile(const QString& path,
                                                             const QString& fileName);
    // An item of an iPhoto library.
    static std::shared_ptr<FileInfoNode>
    initWithiPhotoOriginalPath(const QString& originalPath, const QString& thumbPath,
                               const QString& imagePath, int index, const QString& event);
    // A Drive file; the caller sets filePath afterwards.
    static std::shared_ptr<FileInfoNode> initWithGDFile(const DriveFile& file);

    QString fileType;
    QString filePath;
    QDateTime modDate;
    QDateTime createDate;
    QString fileName;
    quint64 fileSize = 0;
    QString md5;
    bool isMd5Calucaluted = false;
    std::atomic<int> state{0};        // 1 = marked for trashing
    DuplicateGroup* parent = nullptr; // not owned: the group owns its members
    bool isiPhotoNode = false;
    bool isPhotosNode = false;
    bool isMoveToTrash = false;
    bool isDirectory = false;
    bool isSymlink = false; // a link record: its digest is of the link text
    int fileCategory = 5;
    std::shared_ptr<iPhotoNode> iPhotoInfo;
    std::shared_ptr<DataFiller> obj_iPhoto;
    std::shared_ptr<PhotosNode> photosInfo;
    QString libraryPath;
    std::shared_ptr<const DriveFile> googleDriveFile;
    QString googleDriveThumbnailLink;
};

// The size of everything below a folder: the status size of every entry that is not a
// directory (links count as links), hidden entries included. Never follows a link.
qint64 calculateFolderSize(const QByteArray& folderPath);
