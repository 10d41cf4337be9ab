/*
 * Builds the texts of the after-trash summary. The two styled helpers split a text at its first
 * colon and wrap each part in a 13-point span inside a left-aligned div. Every piece of text is
 * HTML-escaped first, so the label renders it as rich text.
 */
#include "results/AfterCleanTexts.h"

#include "scan/ApplicationState.h"

#include <QStringList>

namespace {
QString escaped(const QString& text) {
    // Escaping comes before the newline replacement, so the added <br> tags are not escaped
    // themselves; multi-line texts keep their breaks in a rich-text label.
    return text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
}

QString span(const QString& text, const char* style) {
    return QStringLiteral("<span style=\"%1\">%2</span>").arg(QLatin1String(style), escaped(text));
}

QString leftAligned(const QString& html) {
    return QStringLiteral("<div align=\"left\">%1</div>").arg(html);
}

const char* bold13 = "font-weight:700; font-size:13pt;";
const char* regular13 = "font-weight:400; font-size:13pt;";
} // namespace

namespace AfterCleanTexts {
QString itemsTrashed(bool googleDriveMode, int count) {
    return QStringLiteral("%1 Items Trashed: %2")
        .arg(googleDriveMode ? QStringLiteral("Google drive") : QStringLiteral("Files & Folder"))
        .arg(count);
}

QString filesAndFolderItemsTrashed(int count) {
    return QStringLiteral("Files & Folder Items Trashed: %1").arg(count);
}

QString photosMovedToAlbum(int count) {
    return QStringLiteral("Photos & Videos moved to Duplicate Marked Album: %1").arg(count);
}

QString spaceToRecover(const QString& sizeText) {
    return QStringLiteral("Space to Recover : %1").arg(sizeText);
}

QString inCaseMistake(const OsVersionFlags& os) {
    // The two texts differ only in the last word: "Bin" when isOS10_15 is set, "Trash" otherwise.
    return os.isOS10_15 ? QStringLiteral("In case you made mistake, you may recover the cleaned "
                                         "items from Finder/iPhoto/Photos Bin.")
                        : QStringLiteral("In case you made mistake, you may recover the cleaned "
                                         "items from Finder/iPhoto/Photos Trash.");
}

QString photosLibrarySteps(const OsVersionFlags& os) {
    // With isOS13 the step only asks for a right click; otherwise it also asks to hold the command
    // key.
    const QString selectAll =
        os.isOS13 ? QStringLiteral(" album, select all photos, click right mouse button.")
                  : QStringLiteral(" album, select all photos, hold command(\u2318) key on "
                                   "keyboard, then click right mouse button.");
    // Five lines with a blank one after the introduction; the album name comes from
    // markedPhotosAlbumName.
    const QStringList lines{
        QStringLiteral("Duplicate photos have been moved to Duplicate Marked Album. To delete "
                       "them, follow the steps below: "),
        QStringLiteral(" "),
        QStringLiteral("Step 1: Switch to Photos App."),
        QString(QStringLiteral("Step 2: Click \"") + markedPhotosAlbumName + QStringLiteral("\"") +
                selectAll),
        QStringLiteral("Step 3: The Delete option will appear in context menu. Click on it to "
                       "delete duplicate items."),
    };
    return lines.join(QLatin1Char('\n'));
}

QString boldAndNonBoldString(const QString& text) {
    // The split is at the first colon only. Example: "Space to Recover : 1 GB" gives "Space to
    // Recover " in the label's font and ": 1 GB" in bold.
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return escaped(text);
    return leftAligned(escaped(text.left(colon)) + span(text.mid(colon), bold13));
}

QString boldAndNonBoldStringForStepsPhotoslibrary(const QString& text) {
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    // For the Photos steps the first colon ends "follow the steps below", so only that
    // introduction is bold and every Step line after it is regular.
    if (colon < 0)
        return escaped(text);
    return leftAligned(span(text.left(colon), bold13) + span(text.mid(colon), regular13));
}
} // namespace AfterCleanTexts
