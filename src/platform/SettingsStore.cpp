#include "platform/SettingsStore.h"

#include "platform/AppFolders.h"

#include <QMutexLocker>

namespace {
std::unique_ptr<SettingsStore>& standardStore() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}
} // namespace

SettingsStore::SettingsStore(const QString& iniFile)
    : settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

SettingsStore& SettingsStore::standard() {
    auto& store = standardStore();
    if (!store)
        store = std::make_unique<SettingsStore>(AppFolders::settingsFile());
    return *store;
}

void SettingsStore::resetStandard(const QString& iniFile) {
    standardStore() = iniFile.isEmpty() ? nullptr : std::make_unique<SettingsStore>(iniFile);
}

void SettingsStore::registerDefaults(const QVariantMap& newDefaults) {
    QMutexLocker lock(&mutex);
    for (auto it = newDefaults.begin(); it != newDefaults.end(); ++it)
        defaults.insert(it.key(), it.value());
}

QVariant SettingsStore::value(const QString& key) const {
    QMutexLocker lock(&mutex);
    if (settings->contains(key))
        return settings->value(key);
    return defaults.value(key);
}

bool SettingsStore::contains(const QString& key) const {
    QMutexLocker lock(&mutex);
    return settings->contains(key);
}

void SettingsStore::setValue(const QString& key, const QVariant& value) {
    QMutexLocker lock(&mutex);
    settings->setValue(key, value);
    settings->sync();
}

void SettingsStore::remove(const QString& key) {
    QMutexLocker lock(&mutex);
    settings->remove(key);
    settings->sync();
}

QString SettingsStore::fileName() const { return settings->fileName(); }
