#pragma once

#include <QByteArray>
#include <QString>

// Where the freedesktop.org trash folders of this user are.
namespace TrashFolders {
// The highest folder above `canonicalFolder` (itself included) on the same device: the top
// of the mounted volume that holds it. Empty when `canonicalFolder` cannot be read.
QByteArray volumeTopOf(const QByteArray& canonicalFolder);
// "$topdir/.Trash/$uid" and "$topdir/.Trash-$uid".
QByteArray sharedVolumeTrash(const QByteArray& topdir);
QByteArray userVolumeTrash(const QByteArray& topdir);
// True when `path` lies inside the home trash or inside a volume trash (".Trash/<uid>" or
// ".Trash-<uid>" of any user), the trash folder itself included.
bool isInTrash(const QString& path);
// The same, but the trash folders themselves do not count: only what they hold. This is the
// test for paths offered to the scan list or the exclusions.
bool isInsideTrash(const QString& path);
} // namespace TrashFolders
