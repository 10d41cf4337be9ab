#pragma once

#include <QString>
#include <atomic>

// Process-wide values set at start-up or by the scan window and read by other subsystems.

// True while a local or Drive scan runs; the Preferences action is disabled meanwhile.
inline std::atomic<bool> isScanInProgress{false};
// A photo application is never present on Linux; kept as a value so tests can set it.
inline std::atomic<bool> isPhotosAppPresent{false};
// The Photos album that receives marked Photos items.
inline const QString markedPhotosAlbumName = QStringLiteral("Duplicate Marked Photos");
