#pragma once

#include <QDateTime>
#include <QString>

// The size and date texts of the results view, in one place so that every label and cell
// formats alike.
namespace ResultsFormat {
QString sizeText(quint64 bytes);
// Empty for a file without a date.
QString dateText(const QDateTime& date);
} // namespace ResultsFormat
