/*
 * Tests AppDelegate's start-up and lifecycle: each test gets a temporary environment, a settings
 * store without registered defaults and a fake scan factory whose runs end only when the test
 * calls finish. The delegate is driven through launch, its window actions and
 * applicationWillTerminate, and the tests read the settings store, the window's widgets and the
 * fake run's record to see what it did. Global flags such as isScanInProgress and osFlags are
 * shared with the code under test, so tests set or read them directly.
 */
#include "app/AppDelegate.h"
#include "AppTestEnvironment.h"
#include "FakeScanRun.h"
#include "app/MainWindow.h"
#include "app/PreferencesWindowController.h"
#include "app/QelExcludeViewController.h"
#include "app/ResultViewController.h"
#include "platform/OsVersion.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "platform/gui/MainWindowRegistry.h"
#include "scan/ApplicationState.h"

#include <QAction>
#include <QLabel>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {
class AppDelegateTest : public ::testing::Test {
protected:
    // The fixture's members are built before SetUp runs, so this replaces the store that
    // AppTestEnvironment had already filled with defaults.
    void SetUp() override {
        // A store without registered defaults: the start-up registers them.
        SettingsStore::resetStandard(env.settingsFile() + ".fresh");
    }
    // A separate QSettings reads the file from disk, so it sees only values that were written,
    // never defaults held in memory.
    QStringList storedKeys() const {
        return QSettings(SettingsStore::standard().fileName(), QSettings::IniFormat).allKeys();
    }

    AppTestEnvironment env;
    FakeScanRunFactory runs;
};
} // namespace

TEST_F(AppDelegateTest, StartUpRegistersDefaultsAndBuildsTheScanWindow) {
    // Both globals are set to values launch must change, so the checks on osFlags and
    // isPhotosAppPresent further down prove that launch wrote them.
    osFlags() = OsVersionFlags{};
    isPhotosAppPresent = true;
    AppDelegate delegate(runs.factory());
    delegate.launch();

    SettingsStore& settings = SettingsStore::standard();
    EXPECT_EQ(settings.value(SettingsKeys::minimumFileSize).toInt(), 10);
    EXPECT_EQ(settings.value(SettingsKeys::fileSizeUnit).toInt(), 0);
    EXPECT_EQ(settings.value(SettingsKeys::autoSelectOption).toInt(), 1);
    EXPECT_EQ(settings.value(SettingsKeys::appVersion).toString(), "0.0");
    EXPECT_EQ(settings.value(SettingsKeys::excludedFolders).toStringList().first(), "/usr");
    // Registered defaults stay in memory: only the installation record reaches the file.
    EXPECT_EQ(storedKeys(), QStringList{SettingsKeys::trackedForAppStore});
    // The installation record is the only key written to disk at start-up, and it holds this fixed
    // text.
    EXPECT_EQ(settings.value(SettingsKeys::trackedForAppStore).toString(), "TRACKING CALLED");

    EXPECT_EQ(osFlags(), linuxOsProfile());
    EXPECT_FALSE(isPhotosAppPresent.load());
    ASSERT_NE(delegate.mainWindow(), nullptr);
    EXPECT_EQ(MainWindowRegistry::mainWindow(), delegate.mainWindow());
    EXPECT_EQ(delegate.mainWindow()->lblStatus()->text(), "Select folder to scan");
    EXPECT_EQ(delegate.mainWindow()->contentView()->currentWidget(), delegate.resultView());
    EXPECT_TRUE(delegate.mainWindow()->actionPreferences()->isEnabled());
    // No help address is configured in a default build.
    EXPECT_FALSE(delegate.mainWindow()->actionHelp()->isEnabled());
}

namespace {
// A QtMessageHandler is a plain function pointer and cannot capture, so the messages are gathered
// in a file-level list.
QStringList logged;
void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    logged.append(message);
}
} // namespace

TEST_F(AppDelegateTest, ClassSetUpLogsBeforeTheWindowIsBuilt) {
    logged.clear();
    // The previous handler is put back before any assertion, so a failing check cannot leave
    // recordMessage installed for later tests.
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    AppDelegate delegate(runs.factory());
    delegate.initialize();
    // The log is copied between initialize and awakeFromNib, so the first two checks only see
    // messages written before the window was built.
    const QStringList beforeWindow = logged;
    delegate.awakeFromNib();
    qInstallMessageHandler(previous);
    ASSERT_GE(beforeWindow.size(), 2);
    EXPECT_EQ(beforeWindow[0], "initialize");
    EXPECT_TRUE(beforeWindow[1].startsWith("OS Version: "));
    EXPECT_EQ(delegate.mainWindow()->lblStatus()->text(), "Select folder to scan");
}

TEST_F(AppDelegateTest, InstallationRecordIsMadeOnce) {
    // A value already in the store must survive launch: the record is written only when the key is
    // absent.
    SettingsStore::standard().setValue(SettingsKeys::trackedForAppStore, "earlier run");
    AppDelegate delegate(runs.factory());
    delegate.launch();
    EXPECT_EQ(SettingsStore::standard().value(SettingsKeys::trackedForAppStore).toString(),
              "earlier run");
}

TEST_F(AppDelegateTest, PreferencesActionIsDisabledWhileAScanRuns) {
    AppDelegate delegate(runs.factory());
    delegate.launch();
    // The spy counts preferencesRequested, so a trigger that is ignored while disabled leaves the
    // count at one.
    QSignalSpy preferences(&delegate, &AppDelegate::preferencesRequested);
    QAction* action = delegate.mainWindow()->actionPreferences();
    action->trigger();
    EXPECT_EQ(preferences.count(), 1);

    ResultViewController* scan = delegate.resultView();
    scan->addPathInArrayToScan(env.makeFolder("A"));
    scan->startScanning();
    ASSERT_TRUE(isScanInProgress.load());
    EXPECT_FALSE(action->isEnabled());
    action->trigger(); // a disabled action does nothing
    EXPECT_EQ(preferences.count(), 1);

    // The fake hands these groups to takeGroups; finish posts `finished` through the event loop,
    // so the test has to wait for the action to come back.
    runs.lastRecord->groups = {groupOf(2)};
    runs.last->finish();
    ASSERT_TRUE(QTest::qWaitFor([&] { return action->isEnabled(); }, 2000));
    EXPECT_FALSE(isScanInProgress.load());
}

TEST_F(AppDelegateTest, ClosingTheWindowRemovesTheSavedAuthorizationQuittingDoesNot) {
    {
        AppDelegate delegate(runs.factory());
        int removed = 0;
        delegate.setRemoveSavedAuthorization([&] { ++removed; });
        delegate.launch();
        delegate.mainWindow()->close();
        EXPECT_EQ(removed, 1);
    }
    {
        AppDelegate delegate(runs.factory());
        int removed = 0;
        delegate.setRemoveSavedAuthorization([&] { ++removed; });
        delegate.launch();
        delegate.mainWindow()->actionQuit()->trigger();
        // Quitting closes the windows too; that close must not count as the user's.
        delegate.mainWindow()->close();
        EXPECT_EQ(removed, 0);
    }
}

// Terminating during a scan must both abort the fake run and wait for it; the record shows each
// call.
TEST_F(AppDelegateTest, TerminationStopsARunningScan) {
    AppDelegate delegate(runs.factory());
    delegate.launch();
    delegate.resultView()->addPathInArrayToScan(env.makeFolder("A"));
    delegate.resultView()->startScanning();
    delegate.applicationWillTerminate();
    EXPECT_TRUE(runs.lastRecord->aborted);
    EXPECT_TRUE(runs.lastRecord->waited);
}

// Closing the preferences window keeps its controller, so the second trigger shows the same object
// again instead of building a new one.
TEST_F(AppDelegateTest, PreferencesOpenOneWindowThatSeesTheScanList) {
    AppDelegate delegate(runs.factory());
    delegate.launch();
    const QString folder = env.makeFolder("Listed");
    delegate.resultView()->addPathInArrayToScan(folder);

    delegate.mainWindow()->actionPreferences()->trigger();
    PreferencesWindowController* first = delegate.preferencesWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->excludePane()->isPathAddedToScanList(folder));
    EXPECT_FALSE(first->excludePane()->isPathAddedToScanList(env.makeFolder("Other")));

    first->close();
    delegate.mainWindow()->actionPreferences()->trigger();
    EXPECT_EQ(delegate.preferencesWindow(), first);
    EXPECT_TRUE(first->isVisible());
}
