#pragma once

#include "results/TrashRun.h"

// A file the last trash run left where it was, and why.
struct NotTrashedFile {
    std::shared_ptr<FileInfoNode> file;
    QString reason;
};

// What the last trash run did, as the summary and the not-trashed list report it.
struct TrashRunTally {
    quint64 sizeTrashed = 0;
    int countTrashed = 0;
    int countTrashedFolderItems = 0;  // files, iPhoto and Drive items
    int countTrashedLibraryItems = 0; // Photos items
    std::vector<NotTrashedFile> arrFileNotTrashed;
};

// Applies a finished run to the records (GUI thread): every member that went leaves both
// member lists of its group and the group's size drops by its size; every failure is listed
// and stays marked in its group. Items the run did not reach are left as they were.
TrashRunTally applyTrashRun(const TrashRun& run);
