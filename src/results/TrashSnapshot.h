#pragma once

#include "results/TrashItem.h"

// The marked files among the shown members of `visibleGroups`, in display order, each with
// the unmarked members of its group: the copies that must still be there when it goes.
std::vector<TrashItem> takeTrashSnapshot(const GroupList& visibleGroups);

// The source of a record: iPhoto before Photos, a Drive file by its Drive data.
TrashSource trashSourceOf(const FileInfoNode& node);

// The record's recorded values with the file's present device and inode.
RecordedFile recordFile(const FileInfoNode& node);
