#pragma once

#include <QMutex>
#include <QSettings>
#include <QVariantMap>
#include <memory>

// The user's settings over QSettings. Registered defaults live in memory only and are
// never written: a key that is absent from the file reads as its default. Every write is
// synced at once.
class SettingsStore {
public:
    // A store over the given INI file (tests) ...
    explicit SettingsStore(const QString& iniFile);
    // ... and the process-wide store over ~/.config/Tessaline/Tessaline.conf.
    static SettingsStore& standard();
    // Points standard() at another file (tests), or back at the default with an empty path.
    static void resetStandard(const QString& iniFile = QString());

    void registerDefaults(const QVariantMap& defaults);
    // The stored value, given the type of the registered default where it converts (an
    // emptied list reads as an empty list); the registered default when nothing is stored.
    QVariant value(const QString& key) const;
    bool contains(const QString& key) const; // stored by the user, not merely registered
    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);
    QString fileName() const;

private:
    mutable QMutex mutex;
    std::unique_ptr<QSettings> settings;
    QVariantMap defaults;
};
