#pragma once

#include <QString>
#include <QStringList>
#include <atomic>

// Category codes of a scanned file; the results view adds -1 for "All Categories".
enum FileCategory : int {
    CategoryAll = -1,
    CategoryDocuments = 0,
    CategoryImages = 1,
    CategoryMusic = 2,
    CategoryVideos = 3,
    CategoryArchives = 4,
    CategoryOthers = 5,
};

// 0 while the scan list holds computer paths, 1 in Google Drive mode.
inline std::atomic<int> scanMode{0};

// The six extension lists, built once and never changed. Duplicates and entries that the
// category rule can never match (upper case, blanks) are part of the lists as given.
const QStringList& arrVideoExtensions();
const QStringList& arrImageExtensions();
const QStringList& arrExtraImageExtensions();
const QStringList& arrDocumentExtensions();
const QStringList& arrMusicExtensions();
const QStringList& arrArchiveExtensions();

// The category of an extension; `withArchives` is false only for iPhoto library items,
// for which an archive extension gives Others.
int categoryForExtension(const QString& extension, bool withArchives = true);
// The extension of a path's last component ("" when it has none).
QString extensionOfPath(const QString& path);
