#pragma once

#include <QDateTime>
#include <QString>
#include <QUrl>
#include <functional>

class SettingsStore;

// When the application may ask to be rated in the store: at most once a calendar day, never
// again for a version the user chose to rate, and never without a store page to open.
class RatePrompt {
public:
    using Clock = std::function<QDateTime()>;

    explicit RatePrompt(SettingsStore& settings, Clock clock = &QDateTime::currentDateTime,
                        QString runningVersion = defaultRunningVersion(),
                        QUrl storeUrl = defaultStoreUrl());

    static QString defaultRunningVersion();
    static QUrl defaultStoreUrl();

    // The day gate: false when an offer was already considered today; otherwise records
    // today and answers true.
    bool compareDatesToShowRateUs();
    // Whether to offer, given the day gate's answer.
    bool offerHolds(bool isReqRateUs) const;
    // Records that the user rated this version and opens the store page.
    void rateMeOnAppStore();

    QUrl storeUrl() const { return store; }

private:
    SettingsStore& settings;
    Clock clock;
    QString runningVersion;
    QUrl store;
};
