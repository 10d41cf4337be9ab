#pragma once

#include "app/ScanRun.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class MainWindow;
class PreferencesWindowController;
class ResultViewController;
class QWidget;

// The application object's delegate: the start-up, the main window with the one scan-window
// controller, the menu actions, and the end of the application when the main window closes.
class AppDelegate : public QObject {
    Q_OBJECT
public:
    explicit AppDelegate(ScanRunFactory makeScanRun, QObject* parent = nullptr);
    ~AppDelegate() override;

    // The whole start-up in its order (initialize, awakeFromNib), then shows the window.
    void launch();
    // Class set-up: settings defaults, OS flags, isPhotosAppPresent.
    static void initialize();
    static void registereUserDefaults();
    // Builds the main window's content, its header text and the once-per-installation record.
    void awakeFromNib();

    MainWindow* mainWindow() const { return window.get(); }
    // The one Preferences window, made when first asked for.
    PreferencesWindowController* preferencesWindow() const { return preferences.get(); }
    ResultViewController* resultView() const;
    // Centres `window` over the main window and shows it.
    void setWindowInCenterOfApp(QWidget* window) const;
    // What closing the main window does to the saved Drive sign-in.
    void setRemoveSavedAuthorization(std::function<void()> remove);

public slots:
    void openPrefernces();
    void helpMenuTapped();
    // Keeps the menu actions' enabled state in step with the scan.
    void validateMenuItem();
    // The user closed the main window: forget the Drive sign-in and end the application.
    void windowWillClose();
    // Quit from the menu: ends the application and keeps the Drive sign-in.
    void quitApplication();
    void applicationWillTerminate();

signals:
    // The Preferences window was asked for (and is being shown).
    void preferencesRequested();

private:
    void subscriptionCompletedLaunchNewWindow();
    void setHeaderForWindow();
    void addResultViewControllerOnWindow();
    void trackInstallationOnce();

    ScanRunFactory makeScanRun;
    std::unique_ptr<MainWindow> window;
    QPointer<ResultViewController> scanView;
    std::unique_ptr<PreferencesWindowController> preferences;
    std::function<void()> removeSavedAuthorization;
    bool isTerminating = false;
};
