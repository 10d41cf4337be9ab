#pragma once

#include <QStringList>
#include <QVariantMap>

// The registered defaults of the settings store; registered at start-up, never written.
QVariantMap defaultSettings();
// The folders never scanned unless the user changes the list, in this order: applications,
// the user's library folders, the home Trash, Dropbox, the system, the system library.
QStringList defaultExcludedFolders();
