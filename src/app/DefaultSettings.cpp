/*
 * Builds the defaults registered into the settings store: every flag off, auto-select option 1, a
 * minimum file size of 10 in unit 0, the build's support phone, and the excluded-folder list.
 */
#include "app/DefaultSettings.h"

#include "platform/AppFolders.h"
#include "platform/SettingsKeys.h"

#include <BuildConfig.h>

// Home-relative entries follow AppFolders::home(); the system paths are absolute.
QStringList defaultExcludedFolders() {
    const QString home = AppFolders::home();
    return {"/usr",
            "/opt",
            home + "/.local",
            home + "/.config",
            home + "/.cache",
            AppFolders::homeTrash(),
            home + "/Dropbox",
            "/proc",
            "/sys",
            "/dev",
            "/run",
            "/boot",
            "/etc"};
}

QVariantMap defaultSettings() {
    using namespace SettingsKeys;
    return {
        {doNotShowConfirmationDialogOnTrash, false},
        {autoMarkPhotos, false},
        {doNotShowAutoMarkDialog, false},
        {autoSelectOption, 1},
        {minimumFileSize, 10},
        {fileSizeUnit, 0},
        {appVersion, "0.0"},
        {phonenumber, QString::fromUtf8(BuildConfig::supportPhone)},
        {excludedFolders, defaultExcludedFolders()},
    };
}
