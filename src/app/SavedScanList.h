#pragma once

#include "app/ScanList.h"

class SettingsStore;

// The scan list kept across runs in "savedPaths": one map {"path": absolute path,
// "state": 1 or 0} per entry, in list order, rewritten whole at each save.
namespace SavedScanList {
void saveBookmarkPathsFromTableView(const ScanList& list, SettingsStore& store);
// Appends the saved entries with their saved states. A path that no longer exists or lies in
// a Trash is dropped, and the setting is then rewritten without it. No intake check applies.
void loadFromBookmarkPaths(ScanList& list, SettingsStore& store);
} // namespace SavedScanList
