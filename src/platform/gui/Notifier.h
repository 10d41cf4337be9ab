#pragma once

#include <QObject>
#include <QStringList>

// The application-wide notifications, as signals of one object.
class Notifier : public QObject {
    Q_OBJECT
public:
    static Notifier& instance();

signals:
    // "FileDragDropNotification": paths dropped on a drop zone.
    void fileDragDrop(const QStringList& paths);
    // "PreferencesResetToDefaults": the General pane reset the settings.
    void preferencesResetToDefaults();
};
