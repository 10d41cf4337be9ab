/*
 * Tests the general preferences pane against the fixture's temporary settings file. Each control
 * writes its key as soon as it changes, and showing the pane loads stored values into the controls
 * without writing them back. The auto-mark checkbox title follows the isPhotosAppPresent flag at
 * construction. The clear-cache button deletes the hash cache file and its companions unless
 * isScanInProgress is set, in which case it alerts. The pane member is built when the fixture is
 * constructed, before SetUp redirects the store, so these checks depend on loading when the pane
 * is shown.
 */
#include "PreferencesTestFixture.h"

#include "app/QelGeneralViewController.h"
#include "platform/AppFolders.h"
#include "platform/SettingsKeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>

namespace {
class QelGeneralViewControllerTest : public PreferencesTestFixture {
protected:
    // A missing control is reported by name, but null is still returned and the caller would
    // dereference it.
    template <typename Control> Control* control(const char* name) {
        auto* found = pane->findChild<Control*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Each suffix names one one-byte file next to the hash cache file; an empty suffix is the
    // cache file itself. A failed ASSERT returns only from this helper.
    void writeCacheFiles(const QStringList& suffixes) {
        QDir().mkpath(AppFolders::cacheHome());
        for (const QString& suffix : suffixes) {
            QFile file(AppFolders::hashCacheFile() + suffix);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("x");
        }
    }

    std::unique_ptr<QelGeneralViewController> pane = std::make_unique<QelGeneralViewController>();
};

TEST_F(QelGeneralViewControllerTest, EachControlIsInTheSettingsFileAtOnce) {
    pane->show();
    struct Case {
        const char* key;
        std::function<void()> change;
        QVariant expected;
    };
    // Selecting index 1 of the auto-select combo stores 0, which shows that combos store their
    // item data rather than the index. The size-unit combo happens to store 1 for index 1.
    const Case cases[] = {
        {"autoMarkPhotos", [&] { control<QCheckBox>("btnAutoMarkPhotoLib")->click(); }, true},
        {"doNotShowAutoMarkDialog",
         [&] { control<QCheckBox>("chkDoNotShowAutoMarkDialog")->click(); }, true},
        {"doNotShowConfirmationDialogOnTrash",
         [&] { control<QCheckBox>("chkDoNotShowConfirmationDialogOnTrash")->click(); }, true},
        {"autoSelectOption", [&] { control<QComboBox>("cmbAutoSelectOption")->setCurrentIndex(1); },
         0},
        {"minimumFileSize", [&] { control<QSpinBox>("spnMinimumFileSize")->setValue(250); }, 250},
        {"fileSizeUnit", [&] { control<QComboBox>("cmbFileSizeUnit")->setCurrentIndex(1); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The key must be absent before the change, so the write comes from the control and not
        // from showing the pane.
        EXPECT_FALSE(isStored(c.key));
        c.change();
        // The values are compared as text because they are read back from an ini file.
        EXPECT_EQ(storedValue(c.key).toString(), c.expected.toString());
    }
    // Nothing was written merely by showing the pane.
    EXPECT_FALSE(isStored(SettingsKeys::excludedFolders));
}

TEST_F(QelGeneralViewControllerTest, ShowingThePaneLoadsTheSettings) {
    using namespace SettingsKeys;
    pane->show();
    // These are the registered defaults, loaded into the controls on the first show.
    EXPECT_EQ(control<QSpinBox>("spnMinimumFileSize")->value(), 10);
    EXPECT_EQ(control<QComboBox>("cmbAutoSelectOption")->currentData().toInt(), 1);
    pane->hide();

    SettingsStore& settings = SettingsStore::standard();
    settings.setValue(autoMarkPhotos, true);
    settings.setValue(doNotShowConfirmationDialogOnTrash, true);
    settings.setValue(autoSelectOption, 7); // any value but 1 keeps the oldest copy
    settings.setValue(minimumFileSize, 3);
    settings.setValue(fileSizeUnit, 1);
    pane->show();
    EXPECT_TRUE(control<QCheckBox>("btnAutoMarkPhotoLib")->isChecked());
    // This key was not set above, so its box keeps the default, unchecked.
    EXPECT_FALSE(control<QCheckBox>("chkDoNotShowAutoMarkDialog")->isChecked());
    EXPECT_TRUE(control<QCheckBox>("chkDoNotShowConfirmationDialogOnTrash")->isChecked());
    EXPECT_EQ(control<QComboBox>("cmbAutoSelectOption")->currentData().toInt(), 0);
    EXPECT_EQ(control<QSpinBox>("spnMinimumFileSize")->value(), 3);
    EXPECT_EQ(control<QComboBox>("cmbFileSizeUnit")->currentData().toInt(), 1);
    // Loading shows the value without storing the control's reading of it.
    EXPECT_EQ(storedValue(autoSelectOption).toInt(), 7);
}

TEST_F(QelGeneralViewControllerTest, AutoMarkTitleFollowsThePhotoApplication) {
    EXPECT_EQ(pane->btnAutoMarkPhotoLib()->text(), "Auto mark items of iPhoto library");
    isPhotosAppPresent = true;
    // A fresh pane is built after the flag is set because the title is taken at construction;
    // TearDown clears the flag again.
    EXPECT_EQ(QelGeneralViewController().btnAutoMarkPhotoLib()->text(),
              "Auto mark items of Photos library");
}

TEST_F(QelGeneralViewControllerTest, ClearCache) {
    struct Case {
        const char* name;
        QStringList present;
        bool scanning;
        QStringList remaining;
    };
    // The companions are removed even when the database is absent, as after a crash. During a scan
    // nothing is removed and one alert is shown.
    const Case cases[] = {
        {"no database", {}, false, {}},
        {"database alone", {""}, false, {}},
        {"database with its companions", {"", "-journal", "-wal", "-shm"}, false, {}},
        {"companions left by a crash", {"-wal", "-shm"}, false, {}},
        {"during a scan", {"", "-wal"}, true, {"", "-wal"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        alerts->requests.clear();
        writeCacheFiles(c.present);
        writeCacheFiles({"-other"}); // a neighbour that is not part of the cache
        isScanInProgress = c.scanning;
        control<QPushButton>("btnClearCache")->click();

        QStringList remaining;
        // Only the four names that belong to the cache are checked for leftovers.
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            if (QFile::exists(AppFolders::hashCacheFile() + suffix))
                remaining.append(suffix);
        EXPECT_EQ(remaining, c.remaining);
        EXPECT_TRUE(QFile::exists(AppFolders::hashCacheFile() + "-other"));
        if (c.scanning) {
            ASSERT_EQ(alerts->requests.size(), 1u);
            EXPECT_EQ(alerts->requests[0].text,
                      "The cache cannot be cleared while a scan is running.");
        } else {
            EXPECT_TRUE(alerts->requests.empty());
        }
        // The flag and any files left by this case are cleared, so the next case starts with no
        // cache files.
        isScanInProgress = false;
        for (const QString& suffix : c.remaining)
            QFile::remove(AppFolders::hashCacheFile() + suffix);
    }
}

} // namespace
