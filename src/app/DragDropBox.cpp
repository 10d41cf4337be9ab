/*
 * Accepts a drag only when every URL in it is a local file, offering a copy. On drop it posts the
 * paths through the Notifier's fileDragDrop signal. Enter, move and drop each re-check the data
 * with localPathsOf.
 */
#include "app/DragDropBox.h"

#include "platform/gui/Notifier.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

DragDropBox::DragDropBox(QWidget* parent) : QFrame(parent) {
    setAcceptDrops(true);
}

QStringList DragDropBox::localPathsOf(const QMimeData* data) {
    QStringList paths;
    // Null data or data without URLs gives an empty list, which every handler treats as a refusal.
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            return {}; // a mixed drop is refused whole rather than half taken
        paths.append(url.toLocalFile());
    }
    return paths;
}

void DragDropBox::dragEnterEvent(QDragEnterEvent* event) {
    if (localPathsOf(event->mimeData()).isEmpty())
        return event->ignore();
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void DragDropBox::dragMoveEvent(QDragMoveEvent* event) {
    if (localPathsOf(event->mimeData()).isEmpty())
        return event->ignore();
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void DragDropBox::dragLeaveEvent(QDragLeaveEvent* event) {
    event->accept();
}

void DragDropBox::dropEvent(QDropEvent* event) {
    const QStringList paths = localPathsOf(event->mimeData());
    if (paths.isEmpty())
        return event->ignore();
    // Only the first path is logged, however many were dropped.
    qInfo("drag drop path = %s", qUtf8Printable(paths.first()));
    event->setDropAction(Qt::CopyAction);
    event->accept();
    emit Notifier::instance().fileDragDrop(paths);
}
