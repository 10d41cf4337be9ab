#pragma once

#include "scan/DuplicateGroup.h"
#include "scan/FileInfoNode.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

// The route by which a file leaves: its own record says where it came from.
enum class TrashSource { Local, iPhoto, Photos, Drive };

// What the scan recorded about one file, and who it is on disk now. Taken on the GUI thread
// so the trash worker never reads a record the GUI thread may change.
struct RecordedFile {
    QString path;
    TrashSource source = TrashSource::Local;
    quint64 size = 0;
    QDateTime modDate;
    bool isDirectory = false;
    bool isSymlink = false;
    // Device and inode when the snapshot was taken; none when the file was gone already.
    struct Identity {
        quint64 device = 0;
        quint64 inode = 0;
        bool operator==(const Identity&) const = default;
    };
    std::optional<Identity> identity;
};

// One marked file of a trash run, with the members of its group that stay.
struct TrashItem {
    std::shared_ptr<FileInfoNode> node;    // applied to on the GUI thread only
    std::shared_ptr<DuplicateGroup> group; // keeps the group alive until the results are in
    RecordedFile file;
    // Shared by every marked member of one group.
    std::shared_ptr<const std::vector<RecordedFile>> keptCopies;
};

// What became of one item.
struct TrashItemResult {
    enum class Status { NotReached, Trashed, Failed };
    Status status = Status::NotReached; // not reached: the run was stopped before it
    QString reason;                     // why a failed item stayed
};
