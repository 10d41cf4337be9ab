#include "platform/SettingsStore.h"

#include "platform/AppFolders.h"

#include <QMutexLocker>

namespace {
std::unique_ptr<SettingsStore>& standardStore() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

QMutex& standardStoreMutex() {
    static QMutex mutex;
    return mutex;
}

bool isListType(const QVariant& value) {
    const int type = value.typeId();
    return type == QMetaType::QStringList || type == QMetaType::QVariantList;
}

// The INI file keeps no types: an empty list comes back as an invalid value, a one-item
// list as a plain string, a number or a boolean as text. A value read back is therefore
// given the type of its registered default where it converts, so an emptied list stays an
// empty list instead of falling back to the default.
QVariant typedLike(const QVariant& stored, const QVariant& fallback) {
    if (!fallback.isValid() || stored.typeId() == fallback.typeId())
        return stored;
    if (!stored.isValid())
        return isListType(fallback) ? QVariant(fallback.metaType()) : stored;
    QVariant converted = stored;
    return converted.convert(fallback.metaType()) ? converted : stored;
}
} // namespace

SettingsStore::SettingsStore(const QString& iniFile)
    : settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat)) {}

SettingsStore& SettingsStore::standard() {
    QMutexLocker lock(&standardStoreMutex());
    auto& store = standardStore();
    if (!store)
        store = std::make_unique<SettingsStore>(AppFolders::settingsFile());
    return *store;
}

void SettingsStore::resetStandard(const QString& iniFile) {
    QMutexLocker lock(&standardStoreMutex());
    standardStore() = iniFile.isEmpty() ? nullptr : std::make_unique<SettingsStore>(iniFile);
}

void SettingsStore::registerDefaults(const QVariantMap& newDefaults) {
    QMutexLocker lock(&mutex);
    for (auto it = newDefaults.begin(); it != newDefaults.end(); ++it)
        defaults.insert(it.key(), it.value());
}

QVariant SettingsStore::value(const QString& key) const {
    QMutexLocker lock(&mutex);
    const QVariant fallback = defaults.value(key);
    if (settings->contains(key))
        return typedLike(settings->value(key), fallback);
    return fallback;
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

QString SettingsStore::fileName() const {
    return settings->fileName();
}
