#pragma once

#include <QDateTime>
#include <QString>
#include <atomic>

// Stateless helpers shared by the scan, the sources and the windows. Every function works
// only on its arguments (and on scanMode) and may be called from any thread.
namespace CommonFuncs {
// A byte count as text: "0 bytes", "512 bytes", "1.54 KB" ... "2.50 GB". Steps of 1000, or
// 1024 in Google Drive mode; values past the last unit stay in TB. The decimal point is
// always ".", whatever the locale.
QString getSizeInUnits(quint64 bytes);
// True when the whole text is an e-mail address of the accepted form (lower-case only).
bool validateEmail(const QString& text);
// "MMM dd, yyyy hh:mm:ss AM" in the user's locale and time zone; a null string for an
// invalid date.
QString getDateTimeStringFromDate(const QDateTime& date);
// Asks the current ConnectivityProbe for the configured host, up to three times. Blocks.
bool isInternetAvail();
bool isInternetConnected();

// The text with a backslash before each regular-expression metacharacter
// ^ | ( ) [ ] { } $ * ? . " / \ +, so that it matches only itself.
QString escapeMetaCharacters(const QString& text);
// The MD5 of the file at `path` as 32 lower-case hexadecimal characters, or a null text when
// it cannot be read or `abortFlag` was set while reading; the reason is logged.
QString getFileMD5UsingStreamWithAbortFlag(const QString& path, const std::atomic<bool>& abortFlag);
} // namespace CommonFuncs
