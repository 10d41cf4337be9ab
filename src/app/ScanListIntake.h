#pragma once

#include "app/ScanList.h"
#include "platform/gui/AlertPresenter.h"

#include <QStringList>
#include <functional>
#include <optional>

// What an intake hands to its prompt.
struct AddPathPromptInfo {
    bool isShowExcludePrompt = false; // at least one offered path is excluded from scanning
    bool isAllPathAdded = false;      // every offered path was added
    bool isFileAdded = false;         // at least one path was added

    bool operator==(const AddPathPromptInfo&) const = default;
};

// The result of one intake: either the prompt to ask for, or a refusal alert that replaces it.
struct IntakeOutcome {
    std::optional<AddPathPromptInfo> prompt;
    QString refusal;  // the refusal alert's message; empty when there is none
    bool save = true; // whether the scan list is to be saved afterwards
};

// The checks every path offered to the scan list goes through. The two intakes differ on
// purpose: a drop tests the Photos-library rules on packages first and skips a migrated
// library silently; a choice tests the exclusions first and stops at the first refused
// library. Both refuse the whole offer when any path lies in a Trash.
class ScanListIntake {
public:
    using ExclusionTest = std::function<bool(const QString&)>;

    ScanListIntake(ScanList& list, ExclusionTest isPathExcluded);

    IntakeOutcome dropIntake(const QStringList& paths);
    IntakeOutcome panelIntake(const QStringList& paths);

    // The prompt for an intake's outcome; none when every path was added.
    static std::optional<AlertRequest> promptFor(const AddPathPromptInfo& info);
    // "/" stands for the home folder.
    static QString scanPathFor(const QString& path);

    static inline const QString goToPreferences = QStringLiteral("Go To Preferences");
    static inline const QString trashRefusal = QStringLiteral("Photos cannot be added form Trash.");
    static inline const QString migratedRefusal = QStringLiteral(
        "Migrated Photos library is not supported. Please select the respective Photos library.");
    static inline const QString secondPhotosRefusal =
        QStringLiteral("Only One Photos Library can be added.");

private:
    bool anyInTrash(const QStringList& paths) const;

    ScanList& list;
    ExclusionTest isPathExcluded;
};
