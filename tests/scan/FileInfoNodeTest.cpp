/*
 * Checks how FileInfoNode builds a record from a path: which items pass the shared
 * minimumFileSizeInBytes limit, and what size, category and flags a record carries for plain
 * files, links, packages, missing items and iPhoto originals. It also checks how
 * minimumFileSizeFromSettings turns a stored amount and unit into bytes. Every test overwrites
 * that shared global, so the fixture reads it when built and puts it back in TearDown. Files are
 * made in a temporary folder by writeFile, which only sets their length, so content never matters
 * here.
 */
#include "scan/FileInfoNode.h"
#include "platform/FileStatus.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "scan/FileCategories.h"
#include "scan/iPhotoNode.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {
class FileInfoNodeTest : public testing::Test {
protected:
    // Puts the shared limit back, so a test that raises or lowers it cannot change which items
    // later tests accept.
    void TearDown() override { minimumFileSizeInBytes = savedMinimum; }

    // Makes any missing parent folders first, so names with slashes such as a package's inner path
    // work. A file that cannot be opened or resized is reported as a failure, but its path is
    // still returned.
    QString writeFile(const QString& name, qint64 size) {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
            ADD_FAILURE() << "cannot write " << path.toStdString();
        return path;
    }

    QTemporaryDir dir;
    // Read once when the fixture is built, before the test body changes the limit.
    const quint64 savedMinimum = minimumFileSizeInBytes.load();
};
} // namespace

TEST_F(FileInfoNodeTest, FileOfExactlyTheLimitIsARecordOneByteLessIsNot) {
    struct Case {
        int unit;
        quint64 limit;
    };
    // Unit 0 scales the amount by 1024 and unit 1 by 1024 squared, so 10 gives 10240 and 10485760
    // bytes. Each limit is then tried from both sides of the boundary.
    const Case cases[] = {{0, 10240}, {1, 10485760}};
    for (const Case& c : cases) {
        minimumFileSizeInBytes = minimumFileSizeFromSettings(10, c.unit);
        ASSERT_EQ(minimumFileSizeInBytes.load(), c.limit);
        const QString atLimit = writeFile(QString("at-%1.bin").arg(c.unit), qint64(c.limit));
        const QString below = writeFile(QString("below-%1.bin").arg(c.unit), qint64(c.limit) - 1);
        const auto node = FileInfoNode::initWithPathForFile(atLimit, "at.bin");
        ASSERT_TRUE(node) << c.limit;
        EXPECT_EQ(node->fileSize, c.limit);
        // One byte under the limit yields no record, so a size equal to the limit is enough to
        // pass.
        EXPECT_FALSE(FileInfoNode::initWithPathForFile(below, "below.bin")) << c.limit;
    }
}

TEST_F(FileInfoNodeTest, SizeBeyondSignedRangeComparesUnsigned) {
    FileStatus huge;
    huge.type = FileStatus::Type::Regular;
    // A size above 2^63 would be negative if read as signed. A prepared FileStatus allows sizes
    // that no temporary file could have.
    huge.size = (quint64(1) << 63) + 5;
    minimumFileSizeInBytes = quint64(1) << 63;
    // The record is built from the supplied status, so the path itself is never created.
    const auto node = FileInfoNode::initWithPathForFile("/x/huge.iso", "huge.iso", huge);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->fileSize, huge.size);
    // Now just under the limit: an unsigned comparison sees it as smaller and rejects it.
    huge.size = (quint64(1) << 63) - 1;
    EXPECT_FALSE(FileInfoNode::initWithPathForFile("/x/huge.iso", "huge.iso", huge));
}

TEST_F(FileInfoNodeTest, RegularFileRecordCarriesItsAttributes) {
    // A zero limit accepts every size, so only the attributes are under test.
    minimumFileSizeInBytes = 0;
    const QString path = writeFile("Holiday Photos/archive.zip", 1234);
    const auto node = FileInfoNode::initWithPathForFile(path, "archive.zip");
    ASSERT_TRUE(node);
    EXPECT_EQ(node->filePath, path);
    EXPECT_EQ(node->fileName, "archive.zip");
    EXPECT_EQ(node->fileSize, 1234u);
    // The category is expected from the name archive.zip; the space in the folder name above it
    // plays no part.
    EXPECT_EQ(node->fileCategory, CategoryArchives);
    EXPECT_FALSE(node->isDirectory);
    EXPECT_FALSE(node->isSymlink);
    // A new record has no digest yet: the flag is false and md5 is empty. State and parent also
    // start cleared.
    EXPECT_FALSE(node->isMd5Calucaluted);
    EXPECT_TRUE(node->md5.isEmpty());
    EXPECT_EQ(node->state.load(), 0);
    EXPECT_EQ(node->parent, nullptr);
    EXPECT_EQ(node->modDate, QFileInfo(path).lastModified());
    EXPECT_TRUE(node->createDate.isValid());
}

TEST_F(FileInfoNodeTest, LinkIsARecordOfItsOwnSizeNeverFollowed) {
    minimumFileSizeInBytes = 0;
    const QString target = writeFile("big.mov", 50000);
    const QString link = dir.filePath("clip.mov");
    ASSERT_EQ(symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()),
              0);
    const auto node = FileInfoNode::initWithPathForFile(link, "clip.mov");
    ASSERT_TRUE(node);
    EXPECT_TRUE(node->isSymlink);
    EXPECT_FALSE(node->isDirectory);
    // The size is the length of the link's target text, not the target's 50000 bytes, which shows
    // the link is not followed.
    EXPECT_EQ(node->fileSize, quint64(QFile::encodeName(target).size()));
    // The category follows the link's own .mov name.
    EXPECT_EQ(node->fileCategory, CategoryVideos);
}

TEST_F(FileInfoNodeTest, FifoIsNeverARecord) {
    minimumFileSizeInBytes = 0;
    const QString fifo = dir.filePath("pipe.txt");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A FIFO yields no record even with no size limit at all.
    EXPECT_FALSE(FileInfoNode::initWithPathForFile(fifo, "pipe.txt"));
}

TEST_F(FileInfoNodeTest, UnreadableItemHasSizeZeroAndNoDates) {
    const QString missing = dir.filePath("gone.txt");
    // A missing item counts as size zero, so a one-byte limit rejects it. A zero limit still
    // accepts it, with no dates and not as a folder.
    minimumFileSizeInBytes = 1;
    EXPECT_FALSE(FileInfoNode::initWithPathForFile(missing, "gone.txt"));
    minimumFileSizeInBytes = 0;
    const auto node = FileInfoNode::initWithPathForFile(missing, "gone.txt");
    ASSERT_TRUE(node);
    EXPECT_EQ(node->fileSize, 0u);
    EXPECT_FALSE(node->modDate.isValid());
    EXPECT_FALSE(node->createDate.isValid());
    EXPECT_FALSE(node->isDirectory);
}

TEST_F(FileInfoNodeTest, PackageRecordIsTheSumOfItsContents) {
    minimumFileSizeInBytes = 0;
    writeFile("Editor.app/Contents/binary", 3000);
    writeFile("Editor.app/Contents/.hidden", 20);
    writeFile("Editor.app/Info.txt", 100);
    const auto node = FileInfoNode::initWithPathForFile(dir.filePath("Editor.app"), "Editor.app");
    ASSERT_TRUE(node);
    EXPECT_TRUE(node->isDirectory);
    // The package size is the sum of its files at every depth, hidden ones included: 3000 + 20 +
    // 100 = 3120.
    EXPECT_EQ(node->fileSize, 3120u);
    // The .app folder gets no category of its own.
    EXPECT_EQ(node->fileCategory, CategoryOthers);
}

TEST_F(FileInfoNodeTest, MinimumFromSettingsTreatsMissingAsZeroAndUnknownUnitAsKB) {
    QTemporaryDir settingsDir;
    // Points the shared settings store at a fresh file in a temporary folder; the call with no
    // path at the end resets it again for later tests.
    SettingsStore::resetStandard(settingsDir.filePath("settings.conf"));
    SettingsStore& settings = SettingsStore::standard();
    EXPECT_EQ(minimumFileSizeFromSettings(), 0u); // nothing stored, nothing registered
    settings.setValue(SettingsKeys::minimumFileSize, 10);
    struct Case {
        QVariant unit;
        quint64 expected;
    };
    // With an amount of 10, only a unit that reads as the number 1 gives megabytes, whether stored
    // as an int, a string or a double. A missing, zero, out-of-range, negative or non-numeric unit
    // gives kilobytes.
    const Case cases[] = {
        {QVariant(), 10240}, {0, 10240},  {1, 10485760}, {"1", 10485760},
        {2, 10240},          {-1, 10240}, {"MB", 10240}, {1.0, 10485760},
    };
    for (const Case& c : cases) {
        if (c.unit.isValid())
            settings.setValue(SettingsKeys::fileSizeUnit, c.unit);
        else
            settings.remove(SettingsKeys::fileSizeUnit);
        EXPECT_EQ(minimumFileSizeFromSettings(), c.expected) << c.unit.toString().toStdString();
    }
    SettingsStore::resetStandard();
}

TEST_F(FileInfoNodeTest, MinimumTooLargeForBytesSaturates) {
    constexpr quint64 max = std::numeric_limits<quint64>::max();
    // One more than the largest amount that fits overflows once scaled; the result is capped at
    // the quint64 maximum instead of wrapping.
    EXPECT_EQ(minimumFileSizeFromSettings(max / 1024 + 1, 0), max);
    EXPECT_EQ(minimumFileSizeFromSettings(max / (1024 * 1024) + 1, 1), max);
    // The largest amount that still fits is scaled exactly, so the cap applies only on overflow.
    EXPECT_EQ(minimumFileSizeFromSettings(max / (1024 * 1024), 1),
              max / (1024 * 1024) * 1024 * 1024);
}

TEST_F(FileInfoNodeTest, IPhotoItemSkipsTheArchivesTestAndIsNotSummed) {
    minimumFileSizeInBytes = 0;
    const QString original = writeFile("Masters/2020/archive.zip", 777);
    // The same file reached by a walk is an archive, for contrast with the iPhoto item below.
    const auto walked = FileInfoNode::initWithPathForFile(original, "archive.zip");
    ASSERT_TRUE(walked);
    EXPECT_EQ(walked->fileCategory, CategoryArchives);

    // An item built from an original path stays in CategoryOthers whatever its name. It carries
    // the three paths, the index and the event name in iPhotoInfo, and a file type text.
    const auto item =
        FileInfoNode::initWithiPhotoOriginalPath(original, "/t/thumb.jpg", "/i/image.jpg", 42, "");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->fileCategory, CategoryOthers);
    EXPECT_TRUE(item->isiPhotoNode);
    EXPECT_EQ(item->filePath, original);
    EXPECT_EQ(item->fileName, "archive.zip");
    EXPECT_EQ(item->fileSize, 777u);
    EXPECT_EQ(item->fileType, "regular file");
    EXPECT_EQ(item->state.load(), 0);
    ASSERT_TRUE(item->iPhotoInfo);
    EXPECT_EQ(item->iPhotoInfo->oPath, original);
    EXPECT_EQ(item->iPhotoInfo->tPath, "/t/thumb.jpg");
    EXPECT_EQ(item->iPhotoInfo->iPath, "/i/image.jpg");
    EXPECT_EQ(item->iPhotoInfo->index, 42);
    EXPECT_EQ(item->iPhotoInfo->eventName, "");

    // For a folder original, the item is not marked as a directory and its contents are not
    // summed, unlike a walked package.
    writeFile("Masters/Bundle.rtfd/inner.txt", 5000);
    const auto folderItem = FileInfoNode::initWithiPhotoOriginalPath(
        dir.filePath("Masters/Bundle.rtfd"), "", "", 1, "");
    ASSERT_TRUE(folderItem);
    EXPECT_FALSE(folderItem->isDirectory);
    EXPECT_EQ(folderItem->fileType, "directory");
    EXPECT_LT(folderItem->fileSize, 5000u); // the folder's own status size, not its contents

    // The size limit still applies: a limit one byte above the file's 777 rejects it.
    minimumFileSizeInBytes = 778;
    EXPECT_FALSE(FileInfoNode::initWithiPhotoOriginalPath(original, "", "", 0, ""));
}
