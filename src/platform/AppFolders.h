#pragma once

#include <QString>

// Where the application keeps its files, by the XDG base-directory rules. Every function
// reads the environment when called, so tests can point HOME and the XDG variables into a
// temporary folder.
namespace AppFolders {
QString home();
// $XDG_CACHE_HOME or ~/.cache
QString cacheHome();
// $XDG_DATA_HOME or ~/.local/share
QString dataHome();
// $XDG_STATE_HOME or ~/.local/state
QString stateHome();
// $XDG_CONFIG_HOME or ~/.config
QString configHome();

// The hash-cache database: <cache home>/Tessaline.db
QString hashCacheFile();
// The log file: <state home>/Tessaline/Tessaline.log
QString logFile();
// The settings file: <config home>/Tessaline/Tessaline.conf
QString settingsFile();
// The home Trash: <data home>/Trash
QString homeTrash();
} // namespace AppFolders
