/*
 * Tests how a Drive file record is read from JSON and turned into a FileInfoNode. The size is
 * accepted as a decimal string or a non-negative integral number and is otherwise absent, and the
 * other fields are read as given. initWithGDFile returns no node when the size, with a missing
 * size counting as zero, is below the global minimumFileSizeInBytes. The fixture restores that
 * minimum after each test.
 */
#include "scan/DriveFile.h"
#include "scan/FileCategories.h"
#include "scan/FileInfoNode.h"

#include <QJsonDocument>
#include <gtest/gtest.h>
#include <optional>

namespace {
// Invalid JSON yields a null document, whose object is empty, so such text reads like "{}".
DriveFile driveFileFrom(const char* json) {
    return DriveFile::fromJson(QJsonDocument::fromJson(json).object());
}

class DriveFileNodeTest : public testing::Test {
protected:
    void TearDown() override { minimumFileSizeInBytes = savedMinimum; }
    // Initialised when the fixture is constructed, before the test body changes the minimum, so
    // TearDown restores the value that was there before the test.
    const quint64 savedMinimum = minimumFileSizeInBytes.load();
};
} // namespace

TEST(DriveFileJson, ReadsSizeAsStringOrNumber) {
    struct Case {
        const char* json;
        std::optional<quint64> size;
    };
    // The quint64 maximum as a string must come back exactly. Negative numbers, 1e30 (beyond
    // quint64), booleans, null, empty strings and text with units all give no size.
    const Case cases[] = {
        {R"({"size": "12345"})", 12345},
        {R"({"size": "18446744073709551615"})", 18446744073709551615ull},
        {R"({"size": 12345})", 12345},
        {R"({"size": 0})", 0},
        {R"({})", std::nullopt},
        {R"({"size": null})", std::nullopt},
        {R"({"size": "12kB"})", std::nullopt},
        {R"({"size": ""})", std::nullopt},
        {R"({"size": -5})", std::nullopt},
        {R"({"size": 1e30})", std::nullopt},
        {R"({"size": true})", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(driveFileFrom(c.json).size, c.size) << c.json;
}

TEST(DriveFileJson, ReadsTheOtherFields) {
    const DriveFile file = driveFileFrom(R"({"id": "f1", "name": "Trip.MOV",
        "mimeType": "video/quicktime", "md5Checksum": "0123456789abcdef0123456789abcdef",
        "fileExtension": "MOV", "createdTime": "2023-04-05T06:07:08.090Z",
        "parents": ["p1", "p2"], "trashed": true})");
    EXPECT_EQ(file.id, "f1");
    EXPECT_EQ(file.name, "Trip.MOV");
    EXPECT_EQ(file.mimeType, "video/quicktime");
    EXPECT_EQ(file.fileExtension, "MOV");
    EXPECT_EQ(file.createdTime, QDateTime(QDate(2023, 4, 5), QTime(6, 7, 8, 90), Qt::UTC));
    EXPECT_EQ(file.parents, QStringList({"p1", "p2"}));
    EXPECT_TRUE(file.trashed);
}

TEST_F(DriveFileNodeTest, FileWithoutSizeIsNoRecordUnderTheDefaultMinimum) {
    minimumFileSizeInBytes = 10240;
    // 10239 is rejected and 10240 is accepted, so a size equal to the minimum passes; a record
    // without a size is rejected.
    EXPECT_FALSE(FileInfoNode::initWithGDFile(driveFileFrom(R"({"name": "folder"})")));
    EXPECT_FALSE(FileInfoNode::initWithGDFile(driveFileFrom(R"({"size": "10239"})")));
    EXPECT_TRUE(FileInfoNode::initWithGDFile(driveFileFrom(R"({"size": "10240"})")));
    minimumFileSizeInBytes = 0;
    // With a zero minimum, a record without a size still gives a node, with fileSize 0.
    const auto sizeless = FileInfoNode::initWithGDFile(driveFileFrom(R"({"name": "doc"})"));
    ASSERT_TRUE(sizeless);
    EXPECT_EQ(sizeless->fileSize, 0u);
}

TEST_F(DriveFileNodeTest, RecordTakesDrivesFields) {
    minimumFileSizeInBytes = 10240;
    // The same record with the size written once as a string and once as a number must give the
    // same node.
    for (const char* json : {R"({"size": "20000", "name": "backup.ZIP", "fileExtension": "ZIP",
                                 "md5Checksum": "d41d8cd98f00b204e9800998ecf8427e",
                                 "createdTime": "2022-01-02T03:04:05Z",
                                 "thumbnailLink": "https://t/1", "iconLink": "https://i/1"})",
                             R"({"size": 20000, "name": "backup.ZIP", "fileExtension": "ZIP",
                                 "md5Checksum": "d41d8cd98f00b204e9800998ecf8427e",
                                 "createdTime": "2022-01-02T03:04:05Z",
                                 "thumbnailLink": "https://t/1", "iconLink": "https://i/1"})"}) {
        const DriveFile file = driveFileFrom(json);
        const auto node = FileInfoNode::initWithGDFile(file);
        ASSERT_TRUE(node) << json;
        EXPECT_EQ(node->fileSize, 20000u);
        EXPECT_EQ(node->fileName, "backup.ZIP");
        EXPECT_EQ(node->md5, "d41d8cd98f00b204e9800998ecf8427e");
        // A checksum taken from Drive sets isMd5Calucaluted along with md5.
        EXPECT_TRUE(node->isMd5Calucaluted);
        EXPECT_EQ(node->createDate, QDateTime(QDate(2022, 1, 2), QTime(3, 4, 5), Qt::UTC));
        EXPECT_EQ(node->state.load(), 0);
        // The upper-case "ZIP" extension still maps to archives.
        EXPECT_EQ(node->fileCategory, CategoryArchives);
        EXPECT_EQ(node->googleDriveThumbnailLink, "https://t/1");
        ASSERT_TRUE(node->googleDriveFile);
        EXPECT_EQ(node->googleDriveFile->name, "backup.ZIP");
        EXPECT_TRUE(node->filePath.isEmpty()); // the listing sets it
        // Only createdTime is read from the record, so modDate is left invalid.
        EXPECT_FALSE(node->modDate.isValid());
    }
}

TEST_F(DriveFileNodeTest, ThumbnailLinkFallsBackToIconLink) {
    minimumFileSizeInBytes = 0;
    struct Case {
        const char* json;
        const char* link;
    };
    // An empty thumbnailLink counts as missing and falls back to iconLink; with neither link, the
    // result is empty text.
    const Case cases[] = {
        {R"({"thumbnailLink": "https://t", "iconLink": "https://i"})", "https://t"},
        {R"({"iconLink": "https://i"})", "https://i"},
        {R"({"thumbnailLink": "", "iconLink": "https://i"})", "https://i"},
        {R"({})", ""},
    };
    for (const Case& c : cases) {
        const auto node = FileInfoNode::initWithGDFile(driveFileFrom(c.json));
        ASSERT_TRUE(node) << c.json;
        EXPECT_EQ(node->googleDriveThumbnailLink, c.link) << c.json;
    }
}

TEST_F(DriveFileNodeTest, CategoryComesFromDrivesExtensionField) {
    minimumFileSizeInBytes = 0;
    // The category is taken from the fileExtension field ("jpg"), not from the ".txt" ending of
    // the name.
    const auto node = FileInfoNode::initWithGDFile(
        driveFileFrom(R"({"name": "notes.txt", "fileExtension": "jpg"})"));
    ASSERT_TRUE(node);
    EXPECT_EQ(node->fileCategory, CategoryImages);
}
