#pragma once

#include <QString>
#include <QUrl>
#include <memory>

// Shows files in the desktop's file manager and opens web pages. Tests install a recorder
// through setCurrent.
class FileRevealer {
public:
    virtual ~FileRevealer() = default;
    // Selects `path` in a file-manager window; never opens the file itself.
    virtual void revealFile(const QString& path) = 0;
    virtual void openWebPage(const QUrl& url) = 0;

    static FileRevealer& current();
    static void setCurrent(std::shared_ptr<FileRevealer> revealer); // null: the desktop's
};

// The freedesktop file-manager interface over D-Bus; when no file manager answers, the
// file's folder is opened instead.
class DesktopFileRevealer : public FileRevealer {
public:
    void revealFile(const QString& path) override;
    void openWebPage(const QUrl& url) override;
};
