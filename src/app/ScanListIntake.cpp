/*
 * Decides which offered paths enter the scan list and what to tell the user. Each intake runs the
 * paths through Trash, Photos-library, exclusion and duplicate checks and adds the survivors. It
 * then returns an IntakeOutcome, which the caller turns into a refusal alert or, through
 * promptFor, a prompt.
 */
#include "app/ScanListIntake.h"

#include "platform/AppFolders.h"
#include "platform/FilePackage.h"
#include "platform/TrashFolders.h"

ScanListIntake::ScanListIntake(ScanList& list, ExclusionTest isPathExcluded)
    : list(list), isPathExcluded(std::move(isPathExcluded)) {}

QString ScanListIntake::scanPathFor(const QString& path) {
    // Only the exact string "/" is replaced; every other path passes unchanged.
    return path == "/" ? AppFolders::home() : path;
}

bool ScanListIntake::anyInTrash(const QStringList& paths) const {
    for (const QString& path : paths)
        if (TrashFolders::isInsideTrash(path))
            return true;
    return false;
}

IntakeOutcome ScanListIntake::dropIntake(const QStringList& paths) {
    // One Trash path refuses the whole drop before anything is added, with save false.
    if (anyInTrash(paths))
        return {std::nullopt, trashRefusal, false};
    bool excluded = false;
    bool photosRefused = false;
    bool added = false;
    int count = 0;
    for (const QString& offered : paths) {
        // On a drop, the Photos rules apply only to directories with a package extension. A
        // skipped migrated library is not counted, so isAllPathAdded comes out false.
        if (isFilePackage(offered)) {
            if (isMigratedPhotosLibraryPath(offered))
                continue;
            // A second library is skipped rather than stopping the loop, so the other dropped
            // paths are still added.
            if (isPhotosLibraryPath(offered) && list.isPhotosLibraryPathAdded) {
                photosRefused = true;
                continue;
            }
        }
        // The exclusion and duplicate checks see the mapped path, so a dropped "/" is tested as
        // the home folder.
        const QString path = scanPathFor(offered);
        if (isPathExcluded(path)) {
            excluded = true;
            continue;
        }
        if (list.isListed(path))
            continue;
        if (isPhotosLibraryPath(path) && isFilePackage(path))
            list.isPhotosLibraryPathAdded = true;
        list.addPathInArrayToScan(path);
        ++count;
        added = true;
    }
    // The refusal replaces the prompt, but save stays true because other paths may have been
    // added.
    if (photosRefused)
        return {std::nullopt, secondPhotosRefusal, true};
    // Example: three paths, one excluded and two added, give {true, false, true}.
    return {AddPathPromptInfo{excluded, count == paths.size(), added}, QString(), true};
}

IntakeOutcome ScanListIntake::panelIntake(const QStringList& paths) {
    // An empty choice yields no prompt, no refusal and no save.
    if (paths.isEmpty())
        return {std::nullopt, QString(), false};
    if (anyInTrash(paths))
        return {std::nullopt, trashRefusal, false};
    bool excluded = false;
    bool added = false;
    int count = 0;
    for (const QString& chosen : paths) {
        const QString path = scanPathFor(chosen);
        if (isPathExcluded(path)) {
            excluded = true;
            continue;
        }
        // Stops at the first migrated library. Paths added earlier in this loop stay in the list.
        if (isMigratedPhotosLibraryPath(path))
            return {std::nullopt, migratedRefusal, false};
        if (isPhotosLibraryPath(path) && list.isPhotosLibraryPathAdded)
            return {std::nullopt, secondPhotosRefusal, false};
        if (list.isListed(path))
            continue;
        // Here the flag is set on the extension alone, with no package check.
        if (isPhotosLibraryPath(path))
            list.isPhotosLibraryPathAdded = true;
        ++count;
        list.addPathInArrayToScan(path);
        added = true;
    }
    return {AddPathPromptInfo{excluded, count == paths.size(), added}, QString(), true};
}

std::optional<AlertRequest> ScanListIntake::promptFor(const AddPathPromptInfo& info) {
    AlertRequest request;
    const QString someLeftOut = QStringLiteral("One or more items cannot be added!");
    const QString noneAdded = QStringLiteral("Item(s) cannot be added!");
    // The exclusion prompt takes precedence. Its headline depends only on whether anything was
    // added.
    if (info.isShowExcludePrompt) {
        request.text = info.isFileAdded ? someLeftOut : noneAdded;
        request.informativeText =
            QStringLiteral("Item(s) already excluded from scanning.\n\nHint: Go to Preferences > "
                           "Exclusions to remove item(s) from Exclusion list");
        request.buttons = {"OK", goToPreferences};
        return request;
    }
    // No prompt is needed only when something was added and every offered path was.
    if (info.isFileAdded && info.isAllPathAdded)
        return std::nullopt;
    request.text = info.isFileAdded ? someLeftOut : noneAdded;
    request.informativeText = QStringLiteral("Item(s) already present in scan list");
    return request;
}
