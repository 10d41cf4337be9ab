/*
 * Copies the text one UTF-16 unit at a time, putting a backslash before each listed character, so
 * a.b becomes a\.b.
 */
#include "scan/CommonFuncs.h"

namespace CommonFuncs {
QString escapeMetaCharacters(const QString& text) {
    static const QString metaCharacters = QStringLiteral("^|()[]{}$*?.\"/\\+");
    QString escaped;
    escaped.reserve(text.size() * 2);
    for (const QChar unit : text) {
        if (metaCharacters.contains(unit))
            escaped += QLatin1Char('\\');
        escaped += unit;
    }
    return escaped;
}
} // namespace CommonFuncs
