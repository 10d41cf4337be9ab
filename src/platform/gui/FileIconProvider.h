#pragma once

#include <QHash>
#include <QIcon>
#include <QMimeDatabase>

// Type icons for paths, from the MIME database and the icon theme, cached by MIME type.
// By default the type comes from the name alone, so a table of many files never reads one to
// draw a row; a short list that shows folders asks for the default match instead.
class FileIconProvider {
public:
    explicit FileIconProvider(QMimeDatabase::MatchMode mode = QMimeDatabase::MatchExtension)
        : mode(mode) {}
    QIcon iconForPath(const QString& path);

private:
    QMimeDatabase::MatchMode mode;
    QMimeDatabase mimeDatabase;
    QHash<QString, QIcon> iconsByMimeType;
};
