#pragma once

#include "TempHome.h"
#include "platform/gui/AlertPresenter.h"

#include <QString>
#include <memory>

// Everything an application test runs in: a temporary home, a settings file inside it with
// the registered defaults, and alerts recorded instead of shown.
class AppTestEnvironment {
public:
    AppTestEnvironment();
    ~AppTestEnvironment();

    QString settingsFile() const;
    // Makes a folder (and its parents) under the temporary home; returns its path.
    QString makeFolder(const QString& relative) const;
    // Writes a file under the temporary home; returns its path.
    QString makeFile(const QString& relative, const QByteArray& contents = "x") const;

    TempHome home;
    std::shared_ptr<RecordingAlertPresenter> alerts;
};
