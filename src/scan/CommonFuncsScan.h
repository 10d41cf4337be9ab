#pragma once

#include <QString>
#include <atomic>

namespace CommonFuncs {
// The text with a backslash before each regular-expression metacharacter
// ^ | ( ) [ ] { } $ * ? . " / \ +, so that it matches only itself.
QString escapeMetaCharacters(const QString& text);

// The MD5 of the file at `path` as 32 lower-case hexadecimal characters, or a null text when
// it cannot be read or `abortFlag` was set while reading; the reason is logged.
QString getFileMD5UsingStreamWithAbortFlag(const QString& path, const std::atomic<bool>& abortFlag);
} // namespace CommonFuncs
