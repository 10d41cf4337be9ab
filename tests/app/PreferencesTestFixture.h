#pragma once

#include "TempHome.h"
#include "app/DefaultSettings.h"
#include "platform/SettingsStore.h"
#include "platform/gui/AlertPresenter.h"
#include "scan/ApplicationState.h"

#include <QSettings>
#include <gtest/gtest.h>
#include <memory>

// A temporary home with the settings store on a temp file carrying the registered defaults,
// and a recording alert presenter, so the preference panes can be driven without a dialog.
class PreferencesTestFixture : public testing::Test {
protected:
    void SetUp() override {
        settingsFile = home.path() + "/settings.ini";
        SettingsStore::resetStandard(settingsFile);
        SettingsStore::standard().registerDefaults(defaultSettings());
        AlertPresenter::setCurrent(alerts);
    }
    void TearDown() override {
        AlertPresenter::setCurrent(nullptr);
        SettingsStore::resetStandard();
        isScanInProgress = false;
        isPhotosAppPresent = false;
    }

    // What is in the file, read by a store of its own.
    QVariant storedValue(const QString& key) const {
        return QSettings(settingsFile, QSettings::IniFormat).value(key);
    }
    bool isStored(const QString& key) const {
        return QSettings(settingsFile, QSettings::IniFormat).contains(key);
    }

    TempHome home;
    QString settingsFile;
    std::shared_ptr<RecordingAlertPresenter> alerts = std::make_shared<RecordingAlertPresenter>();
};
