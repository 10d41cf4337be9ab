/*
 * Writes the scan list to settings as an ordered list of path/state maps and reads it back. On
 * reading, entries whose paths are gone or lie in a Trash are pruned.
 */
#include "app/SavedScanList.h"

#include "platform/FileStatus.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "platform/TrashFolders.h"

#include <QVariantList>
#include <QVariantMap>

namespace SavedScanList {
void saveBookmarkPathsFromTableView(const ScanList& list, SettingsStore& store) {
    QVariantList saved;
    for (const auto& node : list.arrPathNodes)
        saved.append(QVariantMap{{"path", node->filePath}, {"state", node->state}});
    store.setValue(SettingsKeys::savedPaths, saved);
}

void loadFromBookmarkPaths(ScanList& list, SettingsStore& store) {
    bool dropped = false;
    const QVariantList saved = store.value(SettingsKeys::savedPaths).toList();
    for (const QVariant& item : saved) {
        const QVariantMap entry = item.toMap();
        const QString path = entry.value("path").toString();
        // An entry with no path string is skipped without counting as dropped, so on its own it
        // never causes a rewrite.
        if (path.isEmpty())
            continue;
        if (!readFileStatus(path).exists() || TrashFolders::isInsideTrash(path)) {
            dropped = true;
            continue;
        }
        // Restores the one-Photos-library flag, because ScanList::addPathInArrayToScan never sets
        // it itself.
        if (isPhotosLibraryPath(path))
            list.isPhotosLibraryPathAdded = true;
        list.addPathInArrayToScan(path);
        // back() is the entry just appended. The saved state overrides the checked state it was
        // added with, and a missing "state" reads as 0 (unchecked).
        list.arrPathNodes.back()->state = entry.value("state").toInt();
    }
    // The setting is rewritten only when something was dropped, so it then matches what was
    // loaded.
    if (dropped)
        saveBookmarkPathsFromTableView(list, store);
}
} // namespace SavedScanList
