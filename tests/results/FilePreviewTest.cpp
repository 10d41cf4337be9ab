/*
 * Tests FilePreview, which loads a file's image, the beginning of its text, or its type icon in
 * the background. It reports progress through isLoading and signals previewReady when a result
 * arrives. The fixture shows a 320 by 240 preview for each test, and settled() waits until loading
 * ends before a test reads shownKind and the child widgets. Files are real ones written to the
 * temporary home and wrapped by fileAt in nodes with a fixed date. The last test drives the same
 * preview through the results view's file table.
 */
#include "results/FilePreview.h"
#include "ControllerFixture.h"
#include "RenderToPng.h"
#include "scan/DriveFile.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <functional>

namespace {
// Measures elapsed real time with QElapsedTimer and checks every 5 ms. It returns false once more
// than timeoutMs has passed without done() holding.
bool waitUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QTest::qWait(5);
    }
    return true;
}

// Fills the image blue and draws a yellow ellipse over its central half; for 2000 by 1500 the
// ellipse sits at (500, 375) and is 1000 by 750. A failed save is reported, but the path is still
// returned.
QString writePng(const TempHome& home, const QString& name, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(40, 120, 200));
    QPainter painter(&image);
    painter.setBrush(QColor(250, 200, 40));
    painter.drawEllipse(QRect(QPoint(size.width() / 4, size.height() / 4), size / 2));
    painter.end();
    const QString path = home.path() + "/" + name;
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
}

// Takes the name, size and folder from the real file, but uses a fixed date whose year the tests
// look for in captions and labels.
std::shared_ptr<FileInfoNode> fileAt(const QString& path, int category = CategoryOthers) {
    const QFileInfo info(path);
    auto file = makeFile(info.fileName(), quint64(info.size()), category, utc(2024, 2, 3, 4, 5, 6),
                         info.absolutePath());
    return file;
}

class FilePreviewTest : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        // Each test gets a fresh widget, which TearDown destroys before the base fixture tears
        // down.
        preview = std::make_unique<FilePreview>();
        preview->resize(320, 240);
        preview->show();
    }
    void TearDown() override {
        preview.reset();
        ResultsTest::TearDown();
    }
    bool settled() {
        return waitUntil([this] { return !preview->isLoading(); });
    }

    std::unique_ptr<FilePreview> preview;
};
} // namespace

TEST_F(FilePreviewTest, ScalesALargeImageIntoThePane) {
    preview->showFile(fileAt(writePng(*home, "large.png", {2000, 1500}), CategoryImages));
    ASSERT_TRUE(settled());
    EXPECT_EQ(preview->shownKind(), PreviewContent::Kind::Image);
    const QPixmap shown = preview->findChild<QLabel*>("previewImage")->pixmap();
    // A 2000 by 1500 image must fit inside the 320 by 240 pane without shrinking to nothing.
    EXPECT_LE(shown.width(), 320);
    EXPECT_LE(shown.height(), 240);
    EXPECT_GT(shown.width(), 0);
}

TEST_F(FilePreviewTest, ShowsOnlyTheBeginningOfALongText) {
    // The file holds 100 KiB of text, and the shown text must be cut to exactly textPreviewBytes
    // characters.
    const QString path = home->writeFile("notes.txt", QByteArray(100 * 1024, 'x'));
    preview->showFile(fileAt(path, CategoryDocuments));
    ASSERT_TRUE(settled());
    EXPECT_EQ(preview->shownKind(), PreviewContent::Kind::Text);
    EXPECT_EQ(preview->findChild<QPlainTextEdit*>("previewText")->toPlainText().size(),
              PreviewContent::textPreviewBytes);
}

TEST_F(FilePreviewTest, OtherFilesAndBrokenImagesShowTheirTypeIconWithNameSizeAndDate) {
    // An archive and a .png whose bytes are not an image both fall back to the type icon. The
    // caption gives the name, the size in bytes and the date on separate lines.
    for (const auto& [name, bytes] : std::vector<std::pair<QString, QByteArray>>{
             {"archive.zip", QByteArray("PK\x03\x04 not really", 18)},
             {"broken.png", QByteArray("not a picture")}}) {
        preview->showFile(fileAt(home->writeFile(name, bytes)));
        ASSERT_TRUE(settled());
        EXPECT_EQ(preview->shownKind(), PreviewContent::Kind::Icon) << name.toStdString();
        const QString caption = preview->findChild<QLabel*>("previewIconCaption")->text();
        EXPECT_TRUE(caption.startsWith(name + "\n" + QString::number(bytes.size()) + " bytes\n"))
            << caption.toStdString();
        EXPECT_TRUE(caption.contains("2024"));
    }
}

TEST_F(FilePreviewTest, AResultForAFileNoLongerSelectedIsDropped) {
    // The image is requested first and the text right after it. Once the text is chosen, the
    // image's result must be neither shown nor emitted, so previewReady counts exactly one.
    const QString image = writePng(*home, "slow.png", {3000, 3000});
    const QString text = home->writeFile("fast.txt", "hello");
    QSignalSpy ready(preview.get(), &FilePreview::previewReady);
    preview->showFile(fileAt(image, CategoryImages));
    preview->showFile(fileAt(text, CategoryDocuments));
    ASSERT_TRUE(settled());
    QTest::qWait(300); // time for the image decode to end, had it not been dropped
    EXPECT_EQ(preview->shownKind(), PreviewContent::Kind::Text);
    EXPECT_EQ(preview->shownFile()->fileName, "fast.txt");
    EXPECT_EQ(ready.count(), 1);
}

TEST_F(FilePreviewTest, NoFileEmptiesThePane) {
    preview->showFile(fileAt(home->writeFile("a.txt", "text")));
    ASSERT_TRUE(settled());
    // A null file empties the pane at once and leaves no load pending.
    preview->showFile(nullptr);
    EXPECT_EQ(preview->shownKind(), PreviewContent::Kind::Empty);
    EXPECT_FALSE(preview->isLoading());
}

TEST_F(FilePreviewTest, DriveThumbnailsAreFetchedOnlyOverHttps) {
    // Uses scanMode 1 with a Drive node whose thumbnail link is plain http. No request is made, so
    // loading never starts and the 180-pixel type icon shows straight away.
    scanMode = 1;
    auto file = makeFile("photo.jpg", 5000, CategoryImages);
    auto drive = std::make_shared<DriveFile>();
    drive->thumbnailLink = "http://127.0.0.1:9/thumb";
    file->googleDriveFile = drive;
    file->googleDriveThumbnailLink = drive->thumbnailLink;
    preview->showFile(file);
    EXPECT_FALSE(preview->isLoading()); // no request made
    EXPECT_EQ(preview->shownKind(), PreviewContent::Kind::Icon);
    EXPECT_EQ(preview->findChild<QLabel*>("previewIcon")->pixmap().width(), 180);

    // A Drive document with no thumbnail link also gets the icon.
    auto document = makeFile("doc.pdf", 5000, CategoryDocuments);
    document->googleDriveFile = std::make_shared<DriveFile>();
    preview->showFile(document);
    EXPECT_EQ(preview->shownKind(), PreviewContent::Kind::Icon);
}

TEST_F(ControllerTest, SelectedImageIsPreviewed) {
    const QString sunset = writePng(*home, "sunset.png", {640, 400});
    const QString copy = home->path() + "/copy-of-sunset.png";
    ASSERT_TRUE(QFile::copy(sunset, copy));
    const QString other = home->writeFile("notes.txt", "Shopping list\n- milk\n- bread\n");
    const QString otherCopy = home->writeFile("notes-copy.txt", "Shopping list\n- milk\n- bread\n");
    // Builds two groups of identical pairs. Selecting row 1 of group 0 should preview the copy
    // rather than the original.
    handOver({makeGroup({fileAt(sunset, CategoryImages), fileAt(copy, CategoryImages)}),
              makeGroup({fileAt(other, CategoryDocuments), fileAt(otherCopy, CategoryDocuments)})});
    selectGroup(0);
    fileTable()->selectRow(1);
    ASSERT_TRUE(waitUntil([this] {
        return !view->preview()->isLoading() &&
               view->preview()->shownKind() == PreviewContent::Kind::Image;
    }));
    EXPECT_EQ(view->preview()->shownFile()->fileName, "copy-of-sunset.png");
    // The view's preview labels show the selected file's name and its fixed date.
    EXPECT_EQ(label("lblPreviewFileName"), "copy-of-sunset.png");
    EXPECT_TRUE(label("lblPreviewDateTime").contains("2024"));
    EXPECT_FALSE(renderToPng(view.get(), "results-preview").isEmpty());
}
