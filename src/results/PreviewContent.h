#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// What the preview pane shows for one file, made off the GUI thread.
struct PreviewContent {
    enum class Kind { Empty, Image, Text, Icon };
    Kind kind = Kind::Empty;
    QImage image;
    QString text;

    // Largest image accepted from a file or a download, in megabytes of decoded pixels.
    static constexpr int imageAllocationLimitMb = 256;
    // The beginning of a text file that is shown.
    static constexpr qint64 textPreviewBytes = 64 * 1024;

    // An image scaled down to fit `box`, the beginning of a text file, or else a request for
    // the file's type icon. Reads the file; never call it on the GUI thread.
    static PreviewContent loadFile(const QString& path, QSize box);
    // An image made from downloaded bytes, scaled down to fit `box`; an icon request when the
    // bytes are no image.
    static PreviewContent decodeImageData(const QByteArray& data, QSize box);
};
