#pragma once

#include "platform/OsVersion.h"

#include <QString>

// The texts of the after-trash summary. The styled ones are rich text for a QLabel.
namespace AfterCleanTexts {
// "Files & Folder Items Trashed: 3", or "Google drive Items Trashed: 3" in Drive mode.
QString itemsTrashed(bool googleDriveMode, int count);
QString filesAndFolderItemsTrashed(int count);
QString photosMovedToAlbum(int count);
QString spaceToRecover(const QString& sizeText);
QString inCaseMistake(const OsVersionFlags& os);
// The five lines that tell how to delete the items gathered in the Photos album.
QString photosLibrarySteps(const OsVersionFlags& os);

// Left-aligned; from the first ":" to the end in bold 13 points, the words before it in the
// label's own font. Without ":" the text stays plain.
QString boldAndNonBoldString(const QString& text);
// Left-aligned; before the first ":" in bold 13 points, from it to the end in regular 13
// points. Without ":" the text stays plain.
QString boldAndNonBoldStringForStepsPhotoslibrary(const QString& text);
} // namespace AfterCleanTexts
