/*
 * Keeps the one FileRevealer in use and implements the desktop one. revealFile asks the
 * freedesktop file manager over the session bus to select the file, without waiting for the
 * answer, and opens the file's folder when there is no bus or the call fails. Web pages go
 * straight to QDesktopServices.
 */
#include "platform/gui/FileRevealer.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFileInfo>

namespace {
// A function-local static, so the desktop revealer exists on first use; setCurrent replaces what
// this reference holds.
std::shared_ptr<FileRevealer>& currentRevealer() {
    static std::shared_ptr<FileRevealer> revealer = std::make_shared<DesktopFileRevealer>();
    return revealer;
}

void openParentFolder(const QString& path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
}
} // namespace

FileRevealer& FileRevealer::current() {
    return *currentRevealer();
}

void FileRevealer::setCurrent(std::shared_ptr<FileRevealer> revealer) {
    // A null revealer puts a new desktop revealer back, so current() always has an object to
    // dereference.
    currentRevealer() = revealer ? std::move(revealer) : std::make_shared<DesktopFileRevealer>();
}

void DesktopFileRevealer::revealFile(const QString& path) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        openParentFolder(path);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // ShowItems takes a list of file URIs and a startup id; the id is sent as an empty string.
    call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
    // Asynchronous, so a file manager that is slow to start never freezes the window.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    // The watcher has no parent and is deleted from its own finished handler. The lambda copies
    // `path` because it runs after this method has returned.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [path](QDBusPendingCallWatcher* finished) {
                         if (finished->isError())
                             openParentFolder(path);
                         finished->deleteLater();
                     });
}

void DesktopFileRevealer::openWebPage(const QUrl& url) {
    QDesktopServices::openUrl(url);
}
