/*
 * Recognises file packages by a fixed set of extensions on the last path component. For full paths
 * it adds a directory check on disk.
 */
#include "platform/FilePackage.h"

#include "platform/FileStatus.h"

#include <QSet>

bool hasPackageExtension(const QString& name) {
    static const QSet<QString> extensions = {
        "photoslibrary", "photolibrary", "migratedphotolibrary", "app",      "bundle",
        "framework",     "plugin",       "kext",                 "pkg",      "mpkg",
        "rtfd",          "key",          "pages",                "numbers",  "fcpbundle",
        "logicx",        "imovielibrary", "aplibrary",           "xcarchive"};
    const QString base = name.section('/', -1);
    const qsizetype dot = base.lastIndexOf('.');
    // A dot at the start or end means no extension: ".app" and "x." both give false.
    if (dot <= 0 || dot == base.size() - 1)
        return false;
    return extensions.contains(base.mid(dot + 1).toLower());
}

bool isFilePackage(const QString& path) {
    // The extension is tested first, so the disk is read only for candidate names.
    return hasPackageExtension(path) &&
           readFileStatus(path).type == FileStatus::Type::Directory;
}
