/*
 * Gates and records rate-us offers through the settings store, which keeps the last day an offer
 * was considered and the version the user chose to rate, so both gates hold across launches. The
 * clock, version and store address can be passed in; the defaults come from the build
 * configuration.
 */
#include "results/RatePrompt.h"

#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"

#include <BuildConfig.h>
#include <QDesktopServices>

RatePrompt::RatePrompt(SettingsStore& settings, Clock clock, QString runningVersion, QUrl storeUrl)
    : settings(settings), clock(std::move(clock)), runningVersion(std::move(runningVersion)),
      store(std::move(storeUrl)) {}

QString RatePrompt::defaultRunningVersion() {
    return QString::fromUtf8(BuildConfig::appVersion);
}

QUrl RatePrompt::defaultStoreUrl() {
    // In strict mode a malformed build string gives an invalid URL, which both offerHolds and
    // rateMeOnAppStore treat as no store page.
    return QUrl(QString::fromUtf8(BuildConfig::storeUrl), QUrl::StrictMode);
}

bool RatePrompt::compareDatesToShowRateUs() {
    const QDateTime now = clock();
    const QVariant last = settings.value(SettingsKeys::qmoShowRateUs);
    // Compares local calendar dates, so 23:59 and 00:01 the next day count as different days; an
    // unset or unreadable stored value lets the offer through.
    if (last.isValid() && last.toDateTime().isValid() &&
        last.toDateTime().toLocalTime().date() == now.toLocalTime().date())
        return false;
    // Written only when the gate passes, so two calls on one day answer true and then false.
    settings.setValue(SettingsKeys::qmoShowRateUs, now);
    return true;
}

bool RatePrompt::offerHolds(bool isReqRateUs) const {
    // Any recorded version other than the running one qualifies, including none at all before the
    // first rating.
    return isReqRateUs && store.isValid() && !store.isEmpty() &&
           settings.value(SettingsKeys::appVersion).toString() != runningVersion;
}

void RatePrompt::rateMeOnAppStore() {
    // The version is recorded even when there is no valid page to open.
    settings.setValue(SettingsKeys::appVersion, runningVersion);
    if (store.isValid() && !store.isEmpty())
        QDesktopServices::openUrl(store);
}
