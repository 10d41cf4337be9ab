#pragma once

#include <QString>

// True when `path` lies inside a freedesktop.org Trash: the home Trash ($XDG_DATA_HOME/Trash)
// or a volume trash ($topdir/.Trash/$uid or $topdir/.Trash-$uid). The Trash folder itself
// does not count, only what it holds.
bool isInsideTrash(const QString& path);
