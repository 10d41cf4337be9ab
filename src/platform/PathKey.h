#pragma once

#include <QString>

// The key under which every map and guard keyed by path stores a path. Linux file systems
// are case-sensitive, so the path is its own key; keeping one function for it means no
// caller lower-cases a path on its own.
inline QString pathKey(const QString& path) { return path; }
