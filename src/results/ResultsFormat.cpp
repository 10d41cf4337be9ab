#include "results/ResultsFormat.h"

#include "scan/FileCategories.h"

#include <QLocale>

// Stand-ins until the shared helpers land; the texts follow the application's size and date
// formats exactly.
namespace ResultsFormat {

QString sizeText(quint64 bytes) {
    static const char* const units[] = {"bytes", "KB", "MB", "GB", "TB"};
    const double base = scanMode.load() == 1 ? 1024.0 : 1000.0;
    double value = double(bytes);
    int unit = 0;
    while (value >= base && unit < 4) {
        value /= base;
        ++unit;
    }
    if (value == 0)
        return QStringLiteral("0 bytes");
    return QString::asprintf(unit == 0 ? "%4.0f %s" : "%4.2f %s", value, units[unit]).trimmed();
}

QString dateText(const QDateTime& date) {
    if (!date.isValid())
        return {};
    return QLocale().toString(date.toLocalTime(), QStringLiteral("MMM dd, yyyy hh:mm:ss AP"));
}

} // namespace ResultsFormat
