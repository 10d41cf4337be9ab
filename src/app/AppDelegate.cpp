/*
 * Starts the application and ties the main window's menu actions and closing to the scan view and
 * the preferences window. launch runs initialize for settings defaults and OS flags, then
 * awakeFromNib, which builds and registers the window, connects its actions, installs one
 * ResultViewController and records the installation once; only then is the window shown. The
 * preferences window is made on first request and reads the scan list's paths each time it asks.
 * Closing the window runs the saved-authorization callback and quits; quitting from the menu sets
 * isTerminating first, so a later windowWillClose returns early.
 */
#include "app/AppDelegate.h"

#include "app/DefaultSettings.h"
#include "app/MainWindow.h"
#include "app/PreferencesWindowController.h"
#include "app/ResultViewController.h"
#include "platform/OsVersion.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "platform/gui/AlertPresenter.h"
#include "platform/gui/MainWindowRegistry.h"
#include "scan/ApplicationState.h"

#include <BuildConfig.h>

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QSysInfo>
#include <QUrl>

AppDelegate::AppDelegate(ScanRunFactory makeScanRun, QObject* parent)
    : QObject(parent), makeScanRun(std::move(makeScanRun)) {}

AppDelegate::~AppDelegate() = default;

ResultViewController* AppDelegate::resultView() const {
    return scanView;
}

void AppDelegate::launch() {
    initialize();
    awakeFromNib();
    window->show();
}

void AppDelegate::initialize() {
    qInfo("initialize");
    registereUserDefaults();
    osFlags() = linuxOsProfile();
    qInfo("OS Version: %s", qUtf8Printable(QSysInfo::productVersion()));
    isPhotosAppPresent = false;
}

void AppDelegate::registereUserDefaults() {
    SettingsStore::standard().registerDefaults(defaultSettings());
}

void AppDelegate::awakeFromNib() {
    window = std::make_unique<MainWindow>();
    MainWindowRegistry::setMainWindow(window.get());
    connect(window.get(), &MainWindow::windowWillClose, this, &AppDelegate::windowWillClose);
    connect(window->actionPreferences(), &QAction::triggered, this, &AppDelegate::openPrefernces);
    connect(window->actionHelp(), &QAction::triggered, this, &AppDelegate::helpMenuTapped);
    connect(window->actionQuit(), &QAction::triggered, this, &AppDelegate::quitApplication);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &AppDelegate::applicationWillTerminate);
    // Help stays disabled unless the build configures a non-empty help URL.
    window->actionHelp()->setEnabled(*BuildConfig::helpUrl != '\0');

    subscriptionCompletedLaunchNewWindow();
    trackInstallationOnce();
    validateMenuItem();
}

void AppDelegate::subscriptionCompletedLaunchNewWindow() {
    setHeaderForWindow();
}

void AppDelegate::setHeaderForWindow() {
    addResultViewControllerOnWindow();
    window->lblStatus()->setText("Select folder to scan");
}

void AppDelegate::addResultViewControllerOnWindow() {
    // scanView is a QPointer, so it reads null once the controller is destroyed; the null checks
    // in openPrefernces and applicationWillTerminate rely on that.
    scanView = new ResultViewController(window.get(), makeScanRun);
    scanView->removeAllViewAndUpdateNewView(scanView);
    connect(scanView, &ResultViewController::preferencesRequested, this,
            &AppDelegate::openPrefernces);
    connect(scanView, &ResultViewController::scanInProgressChanged, this,
            &AppDelegate::validateMenuItem);
}

void AppDelegate::trackInstallationOnce() {
    SettingsStore& settings = SettingsStore::standard();
    // The key's presence, not its value, marks the record, so it is written only once per settings
    // store.
    if (settings.contains(SettingsKeys::trackedForAppStore))
        return;
    settings.setValue(SettingsKeys::trackedForAppStore, "TRACKING CALLED");
}

void AppDelegate::setWindowInCenterOfApp(QWidget* widget) const {
    MainWindowRegistry::centerOver(widget, window.get());
    widget->show();
}

void AppDelegate::setRemoveSavedAuthorization(std::function<void()> remove) {
    removeSavedAuthorization = std::move(remove);
}

void AppDelegate::openPrefernces() {
    if (!preferences) {
        // The lambda reads the scan list at each call, so preferences see the current paths, or
        // none once the scan view is gone.
        preferences = std::make_unique<PreferencesWindowController>([this] {
            QStringList paths;
            if (scanView)
                for (const auto& node : scanView->scanList().arrPathNodes)
                    paths.append(node->filePath);
            return paths;
        });
    }
    preferences->showWindow();
    emit preferencesRequested();
}

void AppDelegate::helpMenuTapped() {
    if (QDesktopServices::openUrl(QUrl(QString::fromUtf8(BuildConfig::helpUrl))))
        return;
    AlertPresenter::inform(window.get(), "Error occurred in opening online help.",
                           "Please try again later.");
}

void AppDelegate::validateMenuItem() {
    // Preferences is disabled while a scan runs. The flag is read with load(), and the window
    // check covers calls made before the window exists.
    if (window)
        window->actionPreferences()->setEnabled(!isScanInProgress.load());
}

void AppDelegate::windowWillClose() {
    if (isTerminating)
        return;
    qInfo("windowWillClose");
    if (removeSavedAuthorization)
        removeSavedAuthorization();
    quitApplication();
}

void AppDelegate::quitApplication() {
    isTerminating = true;
    QCoreApplication::quit();
}

void AppDelegate::applicationWillTerminate() {
    qInfo("applicationWillTerminate");
    // Waits for the scan to stop, so it is not still running while the application tears down.
    if (scanView)
        scanView->stopScanAndWait();
}
