/*
 * Checks calculateFolderSize, which takes an encoded path and answers the bytes held by a folder
 * tree. The tests expect it to add the size of each entry that is not a folder, hidden names
 * included. A link counts by its own size and is never followed, and a FIFO adds nothing. Anything
 * that cannot be opened as a folder gives zero, and an unreadable subfolder counts as zero without
 * stopping the rest. The fixture builds files, links and nested folders in a temporary folder and
 * passes each relative path in encoded form.
 */
#include "scan/FileInfoNode.h"

#include "UnprivilegedScope.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
class FolderSizeTest : public testing::Test {
protected:
    // Makes missing parent folders, then sets the file's length. A failure is reported, but the
    // path is still returned.
    QString writeFile(const QString& relative, qint64 size) {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
            ADD_FAILURE() << "cannot write " << path.toStdString();
        return path;
    }
    // Makes a link and answers its own size: the length of the target text.
    qint64 makeLink(const QString& target, const QString& relative) {
        const QByteArray encodedTarget = QFile::encodeName(target);
        const QString link = dir.filePath(relative);
        QDir().mkpath(QFileInfo(link).path());
        if (symlink(encodedTarget.constData(), QFile::encodeName(link).constData()) != 0)
            ADD_FAILURE() << "cannot link " << link.toStdString();
        // Answered even if the link could not be made, so a failure also shows up as a wrong sum.
        return encodedTarget.size();
    }
    qint64 sizeOf(const QString& relative) {
        return calculateFolderSize(QFile::encodeName(dir.filePath(relative)));
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(FolderSizeTest, SumsEveryNonDirectoryEntryHiddenOnesIncluded) {
    // The large files outside the bundle are only link targets; if links were followed, their
    // sizes would swell the sum.
    const QString outside = writeFile("outside/large.bin", 100000);
    writeFile("outside/more/also-large.bin", 200000);
    qint64 expected = 0;
    writeFile("bundle/a.txt", 100), expected += 100;
    writeFile("bundle/.DS_Store", 7), expected += 7;
    writeFile("bundle/sub/b.bin", 1000), expected += 1000;
    writeFile("bundle/sub/deeper/.c", 50), expected += 50;
    // An empty file and an empty folder add nothing, so they stay out of expected.
    writeFile("bundle/sub/empty-file", 0);
    QDir().mkpath(dir.filePath("bundle/empty-folder"));
    expected += makeLink(outside, "bundle/link-to-file");
    // A link to a folder also counts only its text length, and the folder behind it is not walked.
    expected += makeLink(dir.filePath("outside"), "bundle/sub/link-to-folder");
    // A dangling link still has its own size and is counted.
    expected += makeLink("dangling/target", "bundle/dangling");
    // The FIFO is expected to add nothing to the sum.
    ASSERT_EQ(mkfifo(QFile::encodeName(dir.filePath("bundle/pipe")).constData(), 0600), 0);
    EXPECT_EQ(sizeOf("bundle"), expected);
}

TEST_F(FolderSizeTest, EmptyFolderIsZero) {
    QDir().mkpath(dir.filePath("empty"));
    EXPECT_EQ(sizeOf("empty"), 0);
}

TEST_F(FolderSizeTest, FolderThatCannotBeOpenedIsZero) {
    writeFile("real/file.bin", 500);
    makeLink(dir.filePath("real"), "link-to-real");
    writeFile("plain-file", 300);
    EXPECT_EQ(sizeOf("missing"), 0);
    EXPECT_EQ(sizeOf("link-to-real"), 0); // a link is never followed
    EXPECT_EQ(sizeOf("plain-file"), 0);
}

TEST_F(FolderSizeTest, UnreadableSubfolderCountsZeroAndTheRestIsSummed) {
    writeFile("bundle/kept.bin", 400);
    writeFile("bundle/locked/hidden.bin", 9000);
    writeFile("bundle/open/seen.bin", 60);
    // Mode zero keeps an ordinary user from listing the subfolder.
    ASSERT_EQ(chmod(QFile::encodeName(dir.filePath("bundle/locked")).constData(), 0), 0);
    qint64 size = 0;
    {
        // The sum is taken without root's power to read any folder, since root would list the
        // locked folder and add its 9000 bytes. The test skips when that cannot be arranged.
        UnprivilegedScope scope([&] { chmod(QFile::encodeName(dir.path()).constData(), 0755); });
        if (!scope.permissionsApply())
            GTEST_SKIP() << "cannot give up root's permission to read everything";
        size = sizeOf("bundle");
    }
    // Gives the owner access back, so the temporary folder can be removed.
    chmod(QFile::encodeName(dir.filePath("bundle/locked")).constData(), 0700);
    // 400 + 60: the locked folder adds zero and the walk goes on past it.
    EXPECT_EQ(size, 460);
}

TEST_F(FolderSizeTest, PathsLongerThan1023BytesAreNotCutShort) {
    const QString segment(200, QChar('d'));
    QString relative = "bundle";
    // Six 200-byte segments push the full path past 1100 bytes. A walk that cut paths at 1023
    // bytes would miss deep.bin and answer 1 instead of 4322.
    for (int level = 0; level < 6; ++level)
        relative += "/" + segment;
    writeFile(relative + "/deep.bin", 4321);
    ASSERT_GT(QFile::encodeName(dir.filePath(relative + "/deep.bin")).size(), 1100);
    writeFile("bundle/top.bin", 1);
    EXPECT_EQ(sizeOf("bundle"), 4322);
}
