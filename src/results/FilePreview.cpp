/*
 * Previews one selected file in a stacked pane whose pages are empty, image, text, or a type icon
 * with a caption. showFile raises a shared generation counter, aborts any pending thumbnail
 * download and resets the pane. It then decodes a local file on a two-thread pool, or in the Drive
 * branch downloads the thumbnail and decodes its bytes the same way. Every decode and download
 * remembers the generation it began under, and a result that arrives after a newer request is
 * dropped. Only the latest selection reaches apply, which switches the page or falls back to the
 * icon and then emits previewReady.
 */
#include "results/FilePreview.h"

#include "scan/CommonFuncs.h"
#include "scan/DriveFile.h"
#include "scan/FileCategories.h"
#include "scan/FileInfoNode.h"

#include <QFutureWatcher>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace {
// The values are the page indexes, in the order the constructor adds the pages; setCurrentIndex
// relies on that order.
enum Page { EmptyPage, ImagePage, TextPage, IconPage };
constexpr int localIconEdge = 128;
constexpr int driveIconEdge = 180;
constexpr int thumbnailTimeoutMs = 15000;
} // namespace

// The counter is held through a shared pointer, so each pool task keeps its own copy of the
// pointer to reach it.
FilePreview::FilePreview(QWidget* parent)
    : QWidget(parent), generation(std::make_shared<std::atomic<quint64>>(0)) {
    decoders.setMaxThreadCount(2);
    pages = new QStackedWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages);

    pages->addWidget(new QWidget(pages));
    imageView = new QLabel(pages);
    imageView->setObjectName("previewImage");
    imageView->setAlignment(Qt::AlignCenter);
    imageView->setMinimumSize(1, 1);
    pages->addWidget(imageView);
    textView = new QPlainTextEdit(pages);
    textView->setObjectName("previewText");
    textView->setReadOnly(true);
    pages->addWidget(textView);

    auto* iconPage = new QWidget(pages);
    auto* iconLayout = new QVBoxLayout(iconPage);
    iconView = new QLabel(iconPage);
    iconView->setObjectName("previewIcon");
    iconView->setAlignment(Qt::AlignCenter);
    iconCaption = new QLabel(iconPage);
    iconCaption->setObjectName("previewIconCaption");
    iconCaption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    iconCaption->setWordWrap(true);
    iconLayout->addStretch();
    iconLayout->addWidget(iconView);
    iconLayout->addWidget(iconCaption);
    iconLayout->addStretch();
    pages->addWidget(iconPage);
}

// Raising the generation makes queued tasks return empty content without working. clear drops the
// tasks not yet started, and waitForDone blocks until the running ones end.
FilePreview::~FilePreview() {
    ++*generation;
    decoders.clear();
    decoders.waitForDone();
}

void FilePreview::showFile(std::shared_ptr<FileInfoNode> newFile) {
    // The generation is raised first, so the handler of the aborted reply returns on its
    // generation check.
    ++*generation;
    if (pendingThumbnail) {
        pendingThumbnail->abort();
        pendingThumbnail = nullptr;
    }
    file = std::move(newFile);
    kind = PreviewContent::Kind::Empty;
    pages->setCurrentIndex(EmptyPage);
    imageView->clear();
    textView->clear();
    loading = false;
    if (!file)
        return;
    // In scan mode 1, only an image whose two thumbnail links are both non-empty is downloaded;
    // any other file shows its type icon at 180 pixels.
    if (scanMode.load() == 1) {
        const bool hasThumbnail = file->googleDriveFile &&
                                  !file->googleDriveFile->thumbnailLink.isEmpty() &&
                                  !file->googleDriveThumbnailLink.isEmpty();
        if (file->fileCategory == CategoryImages && hasThumbnail)
            fetchDriveThumbnail(file->googleDriveThumbnailLink);
        else
            showTypeIcon(driveIconEdge);
        return;
    }
    // A local file with an empty path keeps the empty page.
    if (file->filePath.isEmpty())
        return;
    const QString path = file->filePath;
    // The box is measured here on the GUI thread and captured by value for the worker.
    const QSize box = imageBox();
    startDecoding([path, box] { return PreviewContent::loadFile(path, box); });
}

// Example: selecting A (generation 1) and then B (generation 2) before A's task starts. A's task
// sees 2 ≠ 1 and returns empty content, and its watcher drops the result. The watcher is parented
// to this object and deletes itself once it has finished.
void FilePreview::startDecoding(std::function<PreviewContent()> work) {
    loading = true;
    const quint64 requested = *generation;
    auto current = generation;
    auto* watcher = new QFutureWatcher<PreviewContent>(this);
    connect(watcher, &QFutureWatcher<PreviewContent>::finished, this, [this, watcher, requested] {
        watcher->deleteLater();
        if (requested == *generation)
            apply(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(&decoders, [work = std::move(work), current, requested] {
        // Skip the work when the user has moved on while this request waited for a thread.
        return requested == *current ? work() : PreviewContent{};
    }));
}

void FilePreview::fetchDriveThumbnail(const QString& link) {
    const QUrl url(link);
    // Only https links are fetched; any other scheme shows the type icon. The network manager is
    // created on first use.
    if (url.scheme() != QLatin1String("https")) {
        showTypeIcon(driveIconEdge);
        return;
    }
    if (!network)
        network = new QNetworkAccessManager(this);
    QNetworkRequest request(url);
    request.setTransferTimeout(thumbnailTimeoutMs);
    loading = true;
    QNetworkReply* reply = network->get(request);
    pendingThumbnail = reply;
    const quint64 requested = *generation;
    // The download is aborted once the bytes received or the announced total pass 8 MiB. The
    // aborted reply then finishes with an error and is shown as the icon.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        if (received > thumbnailByteLimit || total > thumbnailByteLimit)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, requested] {
        reply->deleteLater();
        if (requested != *generation)
            return;
        // pendingThumbnail is cleared only for the current request; a stale reply leaves it to the
        // newer request.
        pendingThumbnail = nullptr;
        // A reply redirected to any scheme but https is treated like a failed one.
        const bool redirectedOffHttps = reply->url().scheme() != QLatin1String("https");
        if (reply->error() != QNetworkReply::NoError || redirectedOffHttps) {
            apply({PreviewContent::Kind::Icon, {}, {}});
            return;
        }
        const QByteArray data = reply->readAll();
        const QSize box = imageBox();
        // The bytes are decoded on the pool under the same generation, which is still current
        // here.
        startDecoding([data, box] { return PreviewContent::decodeImageData(data, box); });
    });
}

// Icon content goes to showTypeIcon, which emits previewReady itself; that case returns rather
// than breaks, so the signal fires only once.
void FilePreview::apply(const PreviewContent& content) {
    loading = false;
    kind = content.kind;
    switch (content.kind) {
    case PreviewContent::Kind::Empty:
        pages->setCurrentIndex(EmptyPage);
        break;
    case PreviewContent::Kind::Image:
        imageView->setPixmap(QPixmap::fromImage(content.image));
        pages->setCurrentIndex(ImagePage);
        break;
    case PreviewContent::Kind::Text:
        textView->setPlainText(content.text);
        pages->setCurrentIndex(TextPage);
        break;
    case PreviewContent::Kind::Icon:
        showTypeIcon(scanMode.load() == 1 ? driveIconEdge : localIconEdge);
        return;
    }
    emit previewReady();
}

void FilePreview::showTypeIcon(int edge) {
    loading = false;
    kind = PreviewContent::Kind::Icon;
    // file is non-null here: showFile returns before starting any request when it has no file, and
    // stale results never reach apply.
    QPixmap pixmap = icons.iconForPath(file->filePath).pixmap(edge, edge);
    // A pixmap smaller than the edge in both directions is scaled up with its aspect ratio kept. A
    // larger one is left as the theme gave it.
    if (!pixmap.isNull() && pixmap.width() < edge && pixmap.height() < edge)
        pixmap = pixmap.scaled(edge, edge, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    iconView->setPixmap(pixmap);
    iconCaption->setText(QStringLiteral("%1\n%2\n%3")
                             .arg(file->fileName, CommonFuncs::getSizeInUnits(file->fileSize),
                                  CommonFuncs::getDateTimeStringFromDate(file->createDate)));
    pages->setCurrentIndex(IconPage);
    emit previewReady();
}

QSize FilePreview::imageBox() const {
    const QSize size = pages->size();
    // Before the pane is laid out its size can be invalid or empty, and 480 by 480 is used then.
    return size.isValid() && !size.isEmpty() ? size : QSize(480, 480);
}
