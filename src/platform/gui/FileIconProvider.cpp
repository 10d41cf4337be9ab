/*
 * Looks up the MIME type of a path with the match mode chosen at construction and returns that
 * type's theme icon, falling back to the generic type icon and then the style's file icon. Every
 * result is cached by MIME type name.
 */
#include "platform/gui/FileIconProvider.h"

#include <QApplication>
#include <QStyle>

QIcon FileIconProvider::iconForPath(const QString& path) {
    const QMimeType type = mimeDatabase.mimeTypeForFile(path, mode);
    auto cached = iconsByMimeType.constFind(type.name());
    if (cached != iconsByMimeType.constEnd())
        return *cached;
    QIcon icon = QIcon::fromTheme(type.iconName());
    if (icon.isNull())
        icon = QIcon::fromTheme(type.genericIconName());
    if (icon.isNull())
        icon = QApplication::style()->standardIcon(QStyle::SP_FileIcon);
    // The fallback icon is cached too, so a type without a theme icon is not looked up in the
    // theme again.
    iconsByMimeType.insert(type.name(), icon);
    return icon;
}
