#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

// The fields of a Drive v3 file resource that the application reads.
struct DriveFile {
    QString id;
    QString name;
    QString mimeType;
    QString md5Checksum;
    QString fileExtension;
    QString thumbnailLink;
    QString iconLink;
    std::optional<quint64> size; // Drive sends it as a decimal string; folders have none
    QDateTime createdTime;
    QStringList parents;
    bool trashed = false;

    // Reads Drive's JSON; a size that is missing or not a decimal number leaves `size` empty.
    static DriveFile fromJson(const QJsonObject& json);
};
