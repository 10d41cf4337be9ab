/*
 * Prepares the process-wide state each application test shares and undoes it on destruction: the
 * standard settings store points at a file in a temporary home with defaults registered, alerts go
 * to a recording presenter, and the scan flags start cleared. Tests then create folders and files
 * under that home through the helpers.
 */
#include "AppTestEnvironment.h"

#include "app/AppDelegate.h"
#include "platform/SettingsStore.h"
#include "platform/gui/MainWindowRegistry.h"
#include "scan/ApplicationState.h"
#include "scan/FileCategories.h"

#include <QDir>

// alerts is built in the initialiser list, so it exists when the body installs it as the current
// presenter.
AppTestEnvironment::AppTestEnvironment() : alerts(std::make_shared<RecordingAlertPresenter>()) {
    SettingsStore::resetStandard(settingsFile());
    AppDelegate::registereUserDefaults();
    AlertPresenter::setCurrent(alerts);
    isScanInProgress = false;
    scanMode = 0;
}

// Resetting the store with no file and clearing the registry keeps the next test from seeing this
// test's settings or a main window that no longer exists.
AppTestEnvironment::~AppTestEnvironment() {
    AlertPresenter::setCurrent(nullptr);
    SettingsStore::resetStandard();
    MainWindowRegistry::setMainWindow(nullptr);
    isScanInProgress = false;
}

QString AppTestEnvironment::settingsFile() const {
    return home.path() + "/settings.conf";
}

QString AppTestEnvironment::makeFolder(const QString& relative) const {
    const QString path = home.home() + "/" + relative;
    QDir().mkpath(path);
    return path;
}

QString AppTestEnvironment::makeFile(const QString& relative, const QByteArray& contents) const {
    return home.writeFile("home/" + relative, contents);
}
