/*
 * Formats sizes and dates for display, checks e-mail text against a fixed pattern, and asks the
 * connectivity probe whether the configured host can be reached.
 */
#include "scan/CommonFuncs.h"

#include "platform/ConnectivityProbe.h"
#include "scan/FileCategories.h"

#include <BuildConfig.h>
#include <QLocale>
#include <QRegularExpression>
#include <iterator>

namespace CommonFuncs {
QString getSizeInUnits(quint64 bytes) {
    static const char* const units[] = {"bytes", "KB", "MB", "GB", "TB"};
    constexpr int lastUnit = int(std::size(units)) - 1;
    const double base = scanMode.load() == 1 ? 1024.0 : 1000.0;
    double value = double(bytes);
    int unit = 0;
    // Divides down one unit per step until the value falls below the base or TB is reached. With
    // base 1000, 1540 bytes becomes 1.54 in unit KB, giving "1.54 KB".
    while (value >= base && unit < lastUnit) {
        value /= base;
        ++unit;
    }
    if (value == 0)
        return QStringLiteral("0 %1").arg(QLatin1String(units[unit]));
    // asprintf formats numbers in the C locale, so the point stays a point.
    const char* format = unit == 0 ? "%4.0f %s" : "%4.2f %s";
    return QString::asprintf(format, value, units[unit]).trimmed();
}

bool validateEmail(const QString& text) {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral(
        R"re((?:[a-z0-9!#$%\&'*+/=?\^_`{|}~-]+(?:\.[a-z0-9!#$%\&'*+/=?\^_`{|}~-]+)*|"(?:[\x01-\x08\x0b\x0c\x0e-\x1f\x21\x23-\x5b\x5d-\x7f]|\\[\x01-\x09\x0b\x0c\x0e-\x7f])*")@(?:(?:[a-z0-9](?:[a-z0-9-]*[a-z0-9])?\.)+[a-z0-9](?:[a-z0-9-]*[a-z0-9])?|\[(?:(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.){3}(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?|[a-z0-9-]*[a-z0-9]:(?:[\x01-\x08\x0b\x0c\x0e-\x1f\x21-\x5a\x53-\x7f]|\\[\x01-\x09\x0b\x0c\x0e-\x7f])+)\]))re")));
    return pattern.match(text).hasMatch();
}

QString getDateTimeStringFromDate(const QDateTime& date) {
    if (!date.isValid())
        return QString();
    // "Ap" keeps the locale's own AM/PM texts as they are.
    return QLocale::system().toString(date.toLocalTime(),
                                      QStringLiteral("MMM dd, yyyy hh:mm:ss Ap"));
}

bool isInternetAvail() {
    const QString host = QString::fromUtf8(BuildConfig::probeHost);
    // A Failed answer is logged and retried, and NeedsConnection is retried silently. Only
    // Reachable ends the loop early, so at most three probes run before false is returned.
    for (int attempt = 0; attempt < 3; ++attempt) {
        switch (ConnectivityProbe::current().probe(host)) {
        case ConnectivityProbe::Answer::Reachable:
            return true;
        case ConnectivityProbe::Answer::Failed:
            qInfo("Submitting Feedback: Attempting to connect with internet: Retry(%d)", attempt);
            break;
        case ConnectivityProbe::Answer::NeedsConnection:
            break;
        }
    }
    return false;
}

bool isInternetConnected() {
    // The same check as isInternetAvail, with its three attempts.
    return isInternetAvail();
}
} // namespace CommonFuncs
