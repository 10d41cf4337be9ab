/*
 * Turns a Drive file resource's JSON into a DriveFile. Absent keys leave empty strings, an invalid
 * creation date, no parents and trashed false.
 */
#include "scan/DriveFile.h"

#include <QJsonArray>

namespace {
std::optional<quint64> sizeFrom(const QJsonValue& value) {
    if (value.isString()) {
        bool ok = false;
        // A string that toULongLong cannot read leaves ok false, which gives no size rather than
        // zero.
        const quint64 size = value.toString().toULongLong(&ok);
        return ok ? std::optional(size) : std::nullopt;
    }
    // 2^64 and beyond (and negatives) cannot be a byte count of a quint64.
    constexpr double firstTooLarge = 18446744073709551616.0;
    // A numeric size is accepted only in [0, 2^64), so the conversion to quint64 cannot overflow.
    // The JSON number 18446744073709551615 parses to this same double and is refused.
    if (value.isDouble() && value.toDouble() >= 0 && value.toDouble() < firstTooLarge)
        return quint64(value.toDouble());
    return std::nullopt;
}
} // namespace

DriveFile DriveFile::fromJson(const QJsonObject& json) {
    DriveFile file;
    file.id = json.value("id").toString();
    file.name = json.value("name").toString();
    file.mimeType = json.value("mimeType").toString();
    file.md5Checksum = json.value("md5Checksum").toString();
    file.fileExtension = json.value("fileExtension").toString();
    file.thumbnailLink = json.value("thumbnailLink").toString();
    file.iconLink = json.value("iconLink").toString();
    file.size = sizeFrom(json.value("size"));
    file.createdTime =
        QDateTime::fromString(json.value("createdTime").toString(), Qt::ISODateWithMs);
    // An absent or non-array parents value reads as an empty array, so no parents are added.
    for (const QJsonValue& parent : json.value("parents").toArray())
        file.parents.append(parent.toString());
    file.trashed = json.value("trashed").toBool();
    return file;
}
