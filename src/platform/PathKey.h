#pragma once

#include <QString>

// The key under which every map and guard keyed by path stores a path. Linux file systems
// are case-sensitive, so the path is its own key; keeping one function for it means no
// caller lower-cases a path on its own.
inline QString pathKey(const QString& path) { return path; }

// True when `path` is `folder` itself or lies below it ("/" holds every absolute path).
inline bool isSameOrInside(const QString& path, const QString& folder) {
    const QString folderKey = pathKey(folder);
    const QString pathAsKey = pathKey(path);
    if (pathAsKey == folderKey)
        return true;
    const QString prefix = folderKey.endsWith('/') ? folderKey : folderKey + '/';
    return pathAsKey.startsWith(prefix);
}
