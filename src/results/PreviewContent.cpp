/*
 * Turns a file path or downloaded bytes into what the preview pane shows. Images from either
 * source pass through one reader path that caps decoded memory, applies the stored orientation and
 * shrinks to the box. Plain text yields its opening bytes decoded as UTF-8. Anything unreadable or
 * of another type becomes an icon request, and an empty path gives the empty kind.
 */
#include "results/PreviewContent.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QMimeDatabase>

namespace {
PreviewContent iconRequest() {
    return {PreviewContent::Kind::Icon, {}, {}};
}

PreviewContent readImage(QImageReader& reader, QSize box) {
    // The limit is set before the reader decodes anything, so an image above it fails to read and
    // becomes an icon request.
    reader.setAllocationLimit(PreviewContent::imageAllocationLimitMb);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // Setting a scaled size before read() lets the decoder produce the smaller image directly, and
    // only shrinking is done: a 4000x3000 image in a 400x400 box is read at 400x300, while a
    // 300x200 image keeps its size.
    if (size.isValid() && box.isValid() &&
        (size.width() > box.width() || size.height() > box.height()))
        reader.setScaledSize(size.scaled(box, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return iconRequest();
    // This second check covers images whose size was not known before reading, or readers that
    // ignored the scaled size.
    if (box.isValid() && (image.width() > box.width() || image.height() > box.height()))
        image = image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return {PreviewContent::Kind::Image, image, {}};
}
} // namespace

PreviewContent PreviewContent::loadFile(const QString& path, QSize box) {
    if (path.isEmpty())
        return {};
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    if (type.name().startsWith(QLatin1String("image/"))) {
        QImageReader reader(path);
        if (reader.canRead())
            return readImage(reader, box);
        return iconRequest();
    }
    if (type.inherits(QStringLiteral("text/plain"))) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return iconRequest();
        // Reads at most textPreviewBytes (65,536) bytes, so a shorter file is shown whole.
        return {Kind::Text, {}, QString::fromUtf8(file.read(textPreviewBytes))};
    }
    return iconRequest();
}

PreviewContent PreviewContent::decodeImageData(const QByteArray& data, QSize box) {
    QBuffer buffer;
    buffer.setData(data);
    // The buffer must be open before the reader can probe it with canRead().
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!reader.canRead())
        return iconRequest();
    return readImage(reader, box);
}
