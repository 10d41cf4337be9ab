/*
 * Checks the preferences window built on the fixture's temporary settings file. Its toolbar offers
 * the general pane, then the exclusions pane. The window remembers the last pane shown in the
 * settings and falls back to the general pane for an unknown identifier. Reset in the general pane
 * restores only the keys the panes own, and both open panes are refreshed. The exclusions pane
 * reads the scan list through a callback on each query, and both panes render.
 */
#include "PreferencesTestFixture.h"

#include "RenderToPng.h"
#include "app/PreferencesWindowController.h"
#include "app/QelExcludeViewController.h"
#include "app/QelGeneralViewController.h"
#include "platform/SettingsKeys.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QToolBar>

namespace {
class PreferencesWindowTest : public PreferencesTestFixture {
protected:
    // The callback captures this rather than a copy of scanList, so the window sees later changes
    // to the member; a window must not outlive the fixture.
    std::unique_ptr<PreferencesWindowController> makeWindow() {
        return std::make_unique<PreferencesWindowController>([this] { return scanList; });
    }
    // Panes are reached through the window's only toolbar; index 0 is the general pane and index 1
    // the exclusions pane, as the first test asserts.
    static QList<QAction*> paneActions(PreferencesWindowController& window) {
        return window.findChild<QToolBar*>()->actions();
    }

    QStringList scanList;
};

TEST_F(PreferencesWindowTest, ToolbarShowsGeneralThenExclusions) {
    auto window = makeWindow();
    EXPECT_EQ(window->windowTitle(), "Preferences");
    const QList<QAction*> actions = paneActions(*window);
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), "General");
    EXPECT_EQ(actions[1]->text(), "Exclusions");
    EXPECT_TRUE(actions[0]->isChecked());
    EXPECT_EQ(window->selectedPaneIdentifier(), "QelGeneralViewController");
}

TEST_F(PreferencesWindowTest, ReopensOnThePaneLastShown) {
    {
        auto window = makeWindow();
        window->showWindow();
        paneActions(*window)[1]->trigger();
        EXPECT_EQ(window->selectedPaneIdentifier(), "QelExcludeViewController");
    }
    EXPECT_EQ(storedValue(SettingsKeys::preferencesSelectedPane).toString(),
              "QelExcludeViewController");
    auto reopened = makeWindow();
    EXPECT_EQ(reopened->selectedPaneIdentifier(), "QelExcludeViewController");
    EXPECT_TRUE(paneActions(*reopened)[1]->isChecked());

    // An identifier naming no pane must not leave the window without a pane; the test expects a
    // fallback to the general pane.
    SettingsStore::standard().setValue(SettingsKeys::preferencesSelectedPane, "NoSuchPane");
    EXPECT_EQ(makeWindow()->selectedPaneIdentifier(), "QelGeneralViewController");
}

TEST_F(PreferencesWindowTest, ResetRestoresThePaneSettingsAndNothingElse) {
    using namespace SettingsKeys;
    SettingsStore& settings = SettingsStore::standard();
    // Every key the panes own is given a value here, so reset has something to restore. The keys
    // in untouched lie outside the panes and include the remembered pane; reset must leave them
    // exactly as written.
    const QVariantMap changed = {
        {doNotShowConfirmationDialogOnTrash, true},
        {doNotShowAutoMarkDialog, true},
        {autoSelectOption, 0},
        {minimumFileSize, 500},
        {fileSizeUnit, 1},
        {autoMarkPhotos, true},
        {excludedFolders, QStringList{"/srv/one"}},
    };
    const QVariantMap untouched = {
        {appVersion, "2.5"},
        {phonenumber, "+1 555 0100"},
        {savedPaths, "saved"},
        {trackedForAppStore, "TRACKING CALLED"},
        {preferencesSelectedPane, "QelExcludeViewController"},
    };
    for (const QVariantMap* values : {&changed, &untouched})
        for (auto it = values->begin(); it != values->end(); ++it)
            settings.setValue(it.key(), it.value());

    auto window = makeWindow();
    window->showWindow();
    QelExcludeViewController* exclude = window->excludePane();
    // This proves the open exclusions pane loaded the one stored folder before the reset. The
    // later count therefore shows that reset refreshed a pane that was already showing.
    ASSERT_EQ(exclude->tvExcludeFolder()->count(), 1);
    window->selectPane("QelGeneralViewController");
    window->generalPane()->findChild<QPushButton*>("btnResetDefaults")->click();

    const QVariantMap defaults = defaultSettings();
    // The values are compared as strings because they are read back from an ini file, where ints
    // and bools come back as text.
    for (auto it = changed.begin(); it != changed.end(); ++it)
        EXPECT_EQ(storedValue(it.key()).toString(), defaults.value(it.key()).toString())
            << it.key().toStdString();
    // The folder list is compared as a list here, entry by entry, rather than through the string
    // comparison in the loop above.
    EXPECT_EQ(storedValue(excludedFolders).toStringList(), defaultExcludedFolders());
    for (auto it = untouched.begin(); it != untouched.end(); ++it)
        EXPECT_EQ(storedValue(it.key()), it.value()) << it.key().toStdString();

    EXPECT_EQ(exclude->excludedPaths(), defaultExcludedFolders());
    EXPECT_EQ(exclude->tvExcludeFolder()->count(), defaultExcludedFolders().size());
    QelGeneralViewController* general = window->generalPane();
    // The general pane's controls reflect the restored defaults without the window being reopened.
    EXPECT_EQ(general->findChild<QSpinBox*>("spnMinimumFileSize")->value(), 10);
    EXPECT_EQ(general->findChild<QComboBox*>("cmbFileSizeUnit")->currentData().toInt(), 0);
    EXPECT_EQ(general->findChild<QComboBox*>("cmbAutoSelectOption")->currentData().toInt(), 1);
    EXPECT_FALSE(general->btnAutoMarkPhotoLib()->isChecked());
}

TEST_F(PreferencesWindowTest, ExclusionsPaneAsksTheScanList) {
    scanList = {home.home() + "/Docs"};
    auto window = makeWindow();
    // Home is the parent of the only entry, so a folder that holds a scan-list entry counts as
    // added.
    EXPECT_TRUE(window->excludePane()->isPathAddedToScanList(home.home()));
    scanList.clear(); // read afresh at every test, not captured at construction
    EXPECT_FALSE(window->excludePane()->isPathAddedToScanList(home.home()));
}

// Each pane is rendered to its own named image; a non-empty result shows only that rendering
// produced output.
TEST_F(PreferencesWindowTest, RendersEachPane) {
    auto window = makeWindow();
    window->resize(520, 380);
    window->showWindow();
    window->selectPane("QelGeneralViewController");
    EXPECT_FALSE(renderToPng(window.get(), "preferences-general").isEmpty());
    window->selectPane("QelExcludeViewController");
    EXPECT_FALSE(renderToPng(window.get(), "preferences-exclusions").isEmpty());
}

} // namespace
