#pragma once

#include "platform/Trash.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <functional>

// The freedesktop.org trash: files on the home trash's volume go to $XDG_DATA_HOME/Trash,
// files on other volumes to that volume's "$topdir/.Trash/$uid" or "$topdir/.Trash-$uid".
// A file is only ever renamed into the trash, never copied and never deleted, so a file that
// cannot be renamed there (another volume, no permission) stays where it is.
class FreedesktopTrash : public Trash {
public:
    using Clock = std::function<QDateTime()>;
    explicit FreedesktopTrash(Clock clock = &QDateTime::currentDateTime);

    TrashOutcome moveToTrash(const QString& path) override;

private:
    struct TrashFolder {
        QByteArray root;   // holds files/ and info/
        QByteArray topdir; // the volume's top for a volume trash; empty for the home trash
    };

    TrashFolder trashFolderFor(const QByteArray& canonicalParent, QString& reason) const;
    TrashOutcome moveInto(const TrashFolder& folder, const QByteArray& source,
                          const QByteArray& originalPath, const QByteArray& name);
    unsigned takeSuffixHint(const QByteArray& key, unsigned attempt);

    Clock clock;
    QMutex hintMutex;
    // Next numeric suffix per trash folder and name, so a thousand files of one name do not
    // each probe the thousand names before them.
    QHash<QByteArray, unsigned> nextSuffix;
};
