#pragma once

#include <QFrame>
#include <QStringList>

class QMimeData;

// The scan window's drop zone. A drop of local files posts "FileDragDropNotification" with
// their paths; anything else (remote URLs, images, text) is refused.
class DragDropBox : public QFrame {
    Q_OBJECT
public:
    explicit DragDropBox(QWidget* parent = nullptr);

    // The local paths a drop carries, in the order given; empty when it carries none.
    static QStringList localPathsOf(const QMimeData* data);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
