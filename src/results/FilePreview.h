#pragma once

#include "platform/gui/FileIconProvider.h"
#include "results/PreviewContent.h"

#include <QThreadPool>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>

class FileInfoNode;
class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QPlainTextEdit;
class QStackedWidget;

// The preview pane: an image, the beginning of a text, or a large type icon with the file's
// name, size and date. Files are read and decoded on a worker thread; each request carries
// a generation number and a result for a file that is no longer selected is dropped.
class FilePreview : public QWidget {
    Q_OBJECT
public:
    explicit FilePreview(QWidget* parent = nullptr);
    ~FilePreview() override;

    // Previews `file`, or clears the pane for none. Drive files show their thumbnail
    // (images) or their type icon.
    void showFile(std::shared_ptr<FileInfoNode> file);

    PreviewContent::Kind shownKind() const { return kind; }
    const std::shared_ptr<FileInfoNode>& shownFile() const { return file; }
    bool isLoading() const { return loading; }

    // Largest Drive thumbnail downloaded.
    static constexpr qint64 thumbnailByteLimit = 8 * 1024 * 1024;

signals:
    // The content of the current file is on screen.
    void previewReady();

private:
    void startDecoding(std::function<PreviewContent()> work);
    void fetchDriveThumbnail(const QString& link);
    void apply(const PreviewContent& content);
    void showTypeIcon(int edge);
    QSize imageBox() const;

    std::shared_ptr<FileInfoNode> file;
    PreviewContent::Kind kind = PreviewContent::Kind::Empty;
    bool loading = false;
    std::shared_ptr<std::atomic<quint64>> generation;
    QThreadPool decoders;
    FileIconProvider icons;
    QNetworkAccessManager* network = nullptr;
    QNetworkReply* pendingThumbnail = nullptr;

    QStackedWidget* pages = nullptr;
    QLabel* imageView = nullptr;
    QPlainTextEdit* textView = nullptr;
    QLabel* iconView = nullptr;
    QLabel* iconCaption = nullptr;
};
