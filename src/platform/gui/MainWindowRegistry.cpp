/*
 * Remembers the main window in a static QPointer and centres other windows over it.
 */
#include "platform/gui/MainWindowRegistry.h"

#include <QPointer>
#include <QWidget>

namespace {
QPointer<QWidget>& registered() {
    // A QPointer goes null when the window is destroyed, so mainWindow() never returns a dangling
    // pointer.
    static QPointer<QWidget> window;
    return window;
}
} // namespace

namespace MainWindowRegistry {
QWidget* mainWindow() { return registered().data(); }

void setMainWindow(QWidget* window) { registered() = window; }

void centerOver(QWidget* window, const QWidget* reference) {
    if (!reference)
        reference = mainWindow();
    if (!window || !reference)
        return;
    const QRect area = reference->frameGeometry();
    const QSize size = window->frameGeometry().size();
    // Frame geometries on both sides, so title bars count. Example: a reference at x=100 with
    // width 800 and a window 400 wide gives x = 100 + (800 − 400) / 2 = 300.
    window->move(area.x() + (area.width() - size.width()) / 2,
                 area.y() + (area.height() - size.height()) / 2);
}
} // namespace MainWindowRegistry
