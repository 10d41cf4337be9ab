/*
 * Builds a trash run's snapshot on the GUI thread. Each marked, shown member of a visible group
 * becomes a TrashItem holding its own record and the records of its group's unmarked members.
 * Files that are not on Drive also have their device and inode read now, so they can be compared
 * later.
 */
#include "results/TrashSnapshot.h"

#include "platform/FileStatus.h"

TrashSource trashSourceOf(const FileInfoNode& node) {
    // The checks run in order, so a node flagged for several sources takes the first of iPhoto,
    // Photos and Drive.
    if (node.isiPhotoNode)
        return TrashSource::iPhoto;
    if (node.isPhotosNode)
        return TrashSource::Photos;
    if (node.googleDriveFile)
        return TrashSource::Drive;
    return TrashSource::Local;
}

RecordedFile recordFile(const FileInfoNode& node) {
    RecordedFile file;
    file.path = node.filePath;
    file.source = trashSourceOf(node);
    file.size = node.fileSize;
    file.modDate = node.modDate;
    file.isDirectory = node.isDirectory;
    file.isSymlink = node.isSymlink;
    // Drive items and empty paths have no disk identity to read.
    if (file.source != TrashSource::Drive && !file.path.isEmpty()) {
        const FileStatus status = readFileStatus(file.path);
        // A file that is already gone leaves the identity empty.
        if (status.exists())
            file.identity = RecordedFile::Identity{status.device, status.inode};
    }
    return file;
}

std::vector<TrashItem> takeTrashSnapshot(const GroupList& visibleGroups) {
    std::vector<TrashItem> items;
    for (const auto& group : visibleGroups) {
        std::shared_ptr<std::vector<RecordedFile>> keptCopies;
        for (const auto& member : group->filteredChildren) {
            if (member->state.load() != 1)
                continue;
            // The kept copies are recorded once per group, only when the group has a marked shown
            // member, and that one list is shared by every item from the group.
            if (!keptCopies) {
                keptCopies = std::make_shared<std::vector<RecordedFile>>();
                // Drawn from all members, hidden ones included, so any unmarked hidden member
                // counts as a copy that stays.
                for (const auto& other : group->children)
                    if (other->state.load() != 1)
                        keptCopies->push_back(recordFile(*other));
            }
            items.push_back({member, group, recordFile(*member), keptCopies});
        }
    }
    return items;
}
