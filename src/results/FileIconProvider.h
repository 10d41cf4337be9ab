#pragma once

#include <QHash>
#include <QIcon>
#include <QMimeDatabase>

// Type icons for file names, from the MIME database and the icon theme, cached by MIME type.
// The type comes from the name alone, so a table never reads a file to draw a row.
class FileIconProvider {
public:
    QIcon iconForPath(const QString& path);

private:
    QMimeDatabase mimeDatabase;
    QHash<QString, QIcon> iconsByMimeType;
};
