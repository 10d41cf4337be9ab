/*
 * Holds the fixed extension lists for each category and maps a file's extension to one category
 * through lookups built once from them. The lists are consulted in a fixed order: video, image,
 * extra image, document, music and then archive, and the first list holding an extension decides.
 * extensionOfPath takes the text after the last dot of a path's last component.
 */
#include "scan/FileCategories.h"

#include <QHash>

const QStringList& arrMusicExtensions() {
    static const QStringList list = {
        "mp3",  "wav", "aiff", "aifc", "aac", "au",  "audio cd", "snd", "m4a",
        "m4b",  "m4p", "caf",  "sd2",  "amr", "audible.com", "aif", "wma", "mpa",
        "mid",  "mod", "mp2",  "ra",   "adts", "ogg", "flac", "wav", "m4a"};
    return list;
}

const QStringList& arrImageExtensions() {
    static const QStringList list = {
        "icns", "ICNS", "eps", "flc", "fli", "cel", "fpx", "gif",  "jp2", "jpf", "jpx",
        "j2k",  "j2c",  "jpeg", "jpg", "pntg", "mpo", "exr", "png", "pict", "pct", "pic",
        "qtif", "qti",  "hdr", "sgi", "tga",  "tif", "tiff", "bmp", "ico", "heic"};
    return list;
}

const QStringList& arrExtraImageExtensions() {
    static const QStringList list = {
        "ai",  "dng", "dae", "fax", "jpeg 2000", "openexr", "ps",  "psd", "rad", "raw", "xbm",
        "jpe", "dib", "pcx", "wmf", "emf",       "arw",     "braw", "cr3", "raf", "r3d", "tif",
        "eip", "ari", "rwl", "rw2", "crw",       "cr2",     "erf", "3fr", "mos", "mef", "mrw",
        "nrw", "nef", "orf", "pef", "dng",       "srf",     "sr2", "fff", "dcr", "iiq"};
    return list;
}

const QStringList& arrVideoExtensions() {
    static const QStringList list = {
        "mpeg", "mp4", "divx", "mov", "avi", "webm", "dv",  "3gp",   "m4v",   "3gpp", "3pp2",
        "mpeg-2", "mpeg-1", "flv", "wmx", "hevc", "wmv", "vob", "swf", "mkv", "nsv", "mpg",
        "mpg-1", "mpg-2", "3gp2"};
    return list;
}

const QStringList& arrDocumentExtensions() {
    static const QStringList list = {
        "pdf",  "doc", "docx", "xls",  "ppt",  "odt", "rtf", "txt", "pptx", "htm",  "html", "log",  "csv",
        "dot",  "dotx", "docm", "dotm", "xml", "mht", "dic", "xlsx", "msg", "mhtml", "pps", "xls", "htm"};
    return list;
}

const QStringList& arrArchiveExtensions() {
    static const QStringList list = {"zip", "rar", "7z",  "dmg", "pkg", "gz",  "cab",
                                     "bz2", "arc", "tar", "img", "nrg", "iso", "adf"};
    return list;
}

namespace {
// The lists in the order the rule tests them, folded into one lookup: the first list
// that holds an extension decides, so an entry is only added when not yet present.
struct CategoryTable {
    QHash<QString, int> withArchives;
    QHash<QString, int> withoutArchives;

    CategoryTable() {
        const std::pair<const QStringList*, int> ordered[] = {
            {&arrVideoExtensions(), CategoryVideos},
            {&arrImageExtensions(), CategoryImages},
            {&arrExtraImageExtensions(), CategoryImages},
            {&arrDocumentExtensions(), CategoryDocuments},
            {&arrMusicExtensions(), CategoryMusic},
        };
        for (const auto& [list, category] : ordered)
            for (const QString& extension : *list)
                withoutArchives.insert(extension, withoutArchives.value(extension, category));
        // Archives are added to a copy, so the table without them leaves zip or iso at
        // CategoryOthers.
        withArchives = withoutArchives;
        for (const QString& extension : arrArchiveExtensions())
            withArchives.insert(extension, withArchives.value(extension, CategoryArchives));
    }
};
} // namespace

int categoryForExtension(const QString& extension, bool withArchives) {
    // Built on the first call; a function-local static is initialized once even when threads race
    // to it.
    static const CategoryTable table;
    // Lookups are made in lower case, so "MP4" finds "mp4" and returns CategoryVideos; an unknown
    // extension gives CategoryOthers.
    const QString lower = extension.toLower();
    const auto& lookup = withArchives ? table.withArchives : table.withoutArchives;
    return lookup.value(lower, CategoryOthers);
}

QString extensionOfPath(const QString& path) {
    const qsizetype slash = path.lastIndexOf('/');
    const qsizetype dot = path.lastIndexOf('.');
    // For /a/b.tar.gz the slash is at 2 and the dot at 8, giving gz. /a/.bashrc (dot at 3, slash +
    // 1 also 3) and /a.b/c (dot before the slash) give a null text. Without a slash, slash is -1,
    // so x.txt gives txt and .txt gives null.
    if (dot <= slash + 1) // no dot in the last component, or a leading-dot name
        return QString();
    return path.mid(dot + 1);
}
