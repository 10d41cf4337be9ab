#pragma once

#include <QString>

// Shows `path` selected in the desktop's file manager (org.freedesktop.FileManager1); when no
// file manager answers, opens the folder that holds it. Never opens the item itself.
void revealInFileManager(const QString& path);
