#pragma once

#include <QString>
#include <memory>

// The library data of one iPhoto item.
class iPhotoNode {
public:
    static std::shared_ptr<iPhotoNode> initWithiOPath(const QString& oPath, const QString& tPath,
                                                      const QString& iPath, int index,
                                                      const QString& eventName);

    QString oPath; // original
    QString tPath; // thumbnail
    QString iPath; // image
    QString eventName;
    int index = 0; // position in the library reader's parallel path lists
};
