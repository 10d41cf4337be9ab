/*
 * Resolves application paths from HOME and the XDG variables on each call, falling back to fixed
 * folders under home.
 */
#include "platform/AppFolders.h"

#include <QDir>

namespace {
// An XDG variable counts only when it holds an absolute path.
QString xdg(const char* variable, const char* fallbackUnderHome) {
    // An empty or relative value is ignored. For example, XDG_CACHE_HOME=cache gives home() +
    // "/.cache".
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return AppFolders::home() + "/" + fallbackUnderHome;
}
} // namespace

namespace AppFolders {
QString home() {
    const QString value = qEnvironmentVariable("HOME");
    // An empty HOME falls back to QDir::homePath(). cleanPath drops a trailing slash, so
    // "/home/u/" becomes "/home/u".
    return value.isEmpty() ? QDir::homePath() : QDir::cleanPath(value);
}
QString cacheHome() { return xdg("XDG_CACHE_HOME", ".cache"); }
QString dataHome() { return xdg("XDG_DATA_HOME", ".local/share"); }
QString stateHome() { return xdg("XDG_STATE_HOME", ".local/state"); }
QString configHome() { return xdg("XDG_CONFIG_HOME", ".config"); }
QString hashCacheFile() { return cacheHome() + "/Tessaline.db"; }
QString logFile() { return stateHome() + "/Tessaline/Tessaline.log"; }
QString settingsFile() { return configHome() + "/Tessaline/Tessaline.conf"; }
QString homeTrash() { return dataHome() + "/Trash"; }
} // namespace AppFolders
