#pragma once

#include <QString>
#include <memory>

class GDFoldersList;

// One entry of the scan list.
class FilePathNode {
public:
    // A checked entry for `path`.
    static std::shared_ptr<FilePathNode> initWithPathForFile(const QString& path);

    QString filePath;
    int state = 1; // 1 = scanned by the next Scan Now, 0 = not
    // In Drive mode, the folder the entry stands for, shared with the folder picker's tree.
    std::shared_ptr<GDFoldersList> googleDriveFolder;
};
