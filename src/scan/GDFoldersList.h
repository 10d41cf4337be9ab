#pragma once

#include "scan/DriveFile.h"

#include <QString>
#include <memory>
#include <vector>

// One node of the Drive folder tree.
class GDFoldersList {
public:
    static std::shared_ptr<GDFoldersList> init();

    bool isExpandable = true;
    DriveFile driveFile;
    QString folderAbsPath; // "My Drive" for the root, else parent's path + "/" + folderName
    std::vector<std::shared_ptr<GDFoldersList>> children;
    QString folderName = QStringLiteral(""); // empty, unlike the two unset fields
    QString folderId;                        // "root" for the root
};
