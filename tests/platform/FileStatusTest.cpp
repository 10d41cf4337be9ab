/*
 * Checks that readFileStatus reports type, size, dates and inode for the path itself without
 * following links, and what it returns for a missing path. It then checks that pathKey keeps paths
 * exactly as given, and that isSameOrInside matches folders by whole, case-sensitive components.
 */
#include "platform/FileStatus.h"
#include "platform/PathKey.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(FileStatus, ReportsTypeAndSizeWithoutFollowingLinks) {
    QTemporaryDir dir;
    const QString file = dir.filePath("data.bin");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(321, 'x'));
    }
    const QString link = dir.filePath("link");
    const QByteArray target = QFile::encodeName(file);
    ASSERT_EQ(symlink(target.constData(), QFile::encodeName(link).constData()), 0);
    const QString fifo = dir.filePath("fifo");
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    const FileStatus regular = readFileStatus(file);
    EXPECT_EQ(regular.type, FileStatus::Type::Regular);
    EXPECT_EQ(regular.size, 321u);
    EXPECT_EQ(regular.modDate(), QFileInfo(file).lastModified());
    EXPECT_TRUE(regular.createDate().isValid());
    EXPECT_NE(regular.inode, 0u);

    const FileStatus linkStatus = readFileStatus(link);
    EXPECT_EQ(linkStatus.type, FileStatus::Type::Symlink);
    // A link's size is the byte length of the target path it stores, not the target file's 321
    // bytes.
    EXPECT_EQ(linkStatus.size, quint64(target.size()));
    EXPECT_NE(linkStatus.inode, regular.inode);

    EXPECT_EQ(readFileStatus(fifo).type, FileStatus::Type::Other);
    EXPECT_EQ(readFileStatus(dir.path()).type, FileStatus::Type::Directory);

    // A missing path carries its errno, with zero size and invalid dates rather than leftover
    // values.
    const FileStatus missing = readFileStatus(dir.filePath("missing"));
    EXPECT_FALSE(missing.exists());
    EXPECT_EQ(missing.error, ENOENT);
    EXPECT_EQ(missing.size, 0u);
    EXPECT_FALSE(missing.modDate().isValid());
    EXPECT_FALSE(missing.createDate().isValid());
}

TEST(PathKey, KeepsThePathAsItIs) {
    EXPECT_EQ(pathKey("/Home/User/IMG_0001.JPG"), "/Home/User/IMG_0001.JPG");
    EXPECT_NE(pathKey("/a/Photo.jpg"), pathKey("/a/photo.jpg"));
}

TEST(PathKey, SameOrInsideComparesWholeComponentsExactly) {
    // /a/bc is not inside /a/b because bc is a different component. A trailing slash on the folder
    // is ignored, and / holds every absolute path.
    const struct {
        const char* path;
        const char* folder;
        bool inside;
    } cases[] = {
        {"/a/b", "/a/b", true},    {"/a/b/c", "/a/b", true},  {"/a/bc", "/a/b", false},
        {"/a/B/c", "/a/b", false}, {"/a/b/c", "/a/b/", true}, {"/anything", "/", true},
        {"/a", "/a/b", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isSameOrInside(c.path, c.folder), c.inside) << c.path << " in " << c.folder;
}
