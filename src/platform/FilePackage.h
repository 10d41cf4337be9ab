#pragma once

#include <QString>

// A file package is a directory the user sees as one document (a library, an application
// bundle). On Linux it is recognised by its lower-cased extension alone.
// `name` may be a bare name or a path; only its last component counts.
bool hasPackageExtension(const QString& name);
// True when `path` is a directory (not a link to one) with a package extension.
bool isFilePackage(const QString& path);
