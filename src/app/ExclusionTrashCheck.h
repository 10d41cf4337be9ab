#pragma once

#include <QString>

// Whether a folder lies inside a trash folder: the home Trash, or a volume trash
// ($topdir/.Trash/$uid or $topdir/.Trash-$uid). Such a folder holds deleted items only, so
// excluding it from scans is refused.
namespace ExclusionTrashCheck {
bool isInsideTrash(const QString& path);
} // namespace ExclusionTrashCheck
