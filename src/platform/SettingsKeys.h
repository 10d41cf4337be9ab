/*
 * Names every settings key as a constant, so each reader and writer of the settings store passes
 * the same text for the same setting.
 */
#pragma once

// Every key of the settings store. The registered defaults are set at start-up by the
// application delegate.
namespace SettingsKeys {
// The store files a value under the string, not under the constant's name; renaming a constant
// changes nothing, while editing its text leaves values stored earlier unread.
inline constexpr const char* doNotShowConfirmationDialogOnTrash =
    "doNotShowConfirmationDialogOnTrash";
inline constexpr const char* autoMarkPhotos = "autoMarkPhotos";
inline constexpr const char* doNotShowAutoMarkDialog = "doNotShowAutoMarkDialog";
inline constexpr const char* autoSelectOption = "autoSelectOption";
inline constexpr const char* minimumFileSize = "minimumFileSize";
inline constexpr const char* fileSizeUnit = "fileSizeUnit";
inline constexpr const char* excludedFolders = "excludedFolders";
inline constexpr const char* savedPaths = "savedPaths";
inline constexpr const char* appVersion = "appVersion";
inline constexpr const char* qmoShowRateUs = "qmoShowRateUs";
inline constexpr const char* phonenumber = "phonenumber";
inline constexpr const char* trackedForAppStore = "trackedForAppStore";
// These two strings begin with a capital letter, unlike the rest, and are looked up exactly as
// written.
inline constexpr const char* includeEditedCopies = "IncludeEditedCopies";
inline constexpr const char* installedDate = "InstalledDate";
inline constexpr const char* preferencesSelectedPane = "preferencesSelectedPane";
} // namespace SettingsKeys
