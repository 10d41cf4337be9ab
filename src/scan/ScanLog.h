#pragma once

#include <QString>

// Writes one line to standard error, which the application redirects into its log file.
// Safe from any thread: each line is written by one call.
void scanLog(const QString& line);
