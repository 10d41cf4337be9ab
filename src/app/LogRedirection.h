#pragma once

#include <QString>

// Sends the process's standard error to the end of `logFile` (created 0600 with its folder).
// Standard error is replaced only when the file could be opened, so a failure never loses
// it. Returns whether it was redirected.
bool redirectStandardErrorTo(const QString& logFile);
