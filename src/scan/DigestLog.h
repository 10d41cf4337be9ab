#pragma once

#include <QString>

// Logs why the digest of `path` could not be had.
void logMissingDigest(const QString& path, bool aborted);
