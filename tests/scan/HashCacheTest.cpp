#include "ScanFixture.h"

#include "scan/SqliteDBOperations.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <utime.h>

namespace {
using Groups = std::vector<QStringList>;

int rowCount(const QString& dbPath, const char* table) {
    sqlite3* db = nullptr;
    int count = -1;
    if (sqlite3_open_v2(QFile::encodeName(dbPath).constData(), &db, SQLITE_OPEN_READONLY,
                        nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        const QByteArray sql = QByteArray("SELECT count(*) FROM ") + table;
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            count = sqlite3_column_int(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return count;
}

void setModificationTime(const QString& path, qint64 secondsSince1970) {
    const utimbuf times{secondsSince1970, secondsSince1970};
    ASSERT_EQ(utime(QFile::encodeName(path).constData(), &times), 0);
}

unsigned permissionBits(const QString& path) {
    struct stat status {};
    stat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
}

qint64 modificationTime(const QString& path) {
    return QFileInfo(path).lastModified().toSecsSinceEpoch();
}

TEST(HashCache, FirstScanFillsTheCacheAndTheNextOneReadsNothing) {
    ScanFixture tree;
    tree.write("a", content(0, 100));
    tree.write("b", content(0, 100));
    tree.write("c", content(1, 100));
    tree.write("alone", content(2, 50));
    auto first = tree.engine();
    first->parseAllPath();
    ASSERT_TRUE(QFile::exists(tree.cacheFile()));
    EXPECT_EQ(permissionBits(tree.cacheFile()), 0600u);
    EXPECT_EQ(rowCount(tree.cacheFile(), "hashTable"), 3);
    EXPECT_EQ(first->statistics().filesHashed, 3u);

    auto second = tree.engine();
    second->parseAllPath();
    EXPECT_EQ(second->statistics().filesHashed, 0u);
    EXPECT_EQ(second->statistics().cacheHits, 3u);
    EXPECT_EQ(tree.duplicateGroups(*second), (Groups{{"a", "b"}}));
    EXPECT_EQ(rowCount(tree.cacheFile(), "tempTable"), 4);
    EXPECT_EQ(rowCount(tree.cacheFile(), "hashTable"), 3);
}

TEST(HashCache, ScanWithoutSharedSizesCreatesNoCache) {
    ScanFixture tree;
    tree.write("a", content(0, 100));
    tree.write("b", content(1, 101));
    tree.engine()->parseAllPath();
    EXPECT_FALSE(QFile::exists(tree.cacheFile()));
}

TEST(HashCache, ChangedFileIsHashedAgain) {
    ScanFixture tree;
    const QString a = tree.write("a", content(0, 100));
    tree.write("b", content(0, 100));
    tree.engine()->parseAllPath();

    // New content of the same size with a new modification time.
    const qint64 before = modificationTime(a);
    tree.write("a", content(1, 100));
    setModificationTime(a, before + 10);
    auto rescan = tree.engine();
    rescan->parseAllPath();
    EXPECT_EQ(rescan->statistics().filesHashed, 1u);
    EXPECT_TRUE(tree.duplicateGroups(*rescan).empty());

    // The row was replaced, so a third scan reads nothing again.
    auto third = tree.engine();
    third->parseAllPath();
    EXPECT_EQ(third->statistics().filesHashed, 0u);
    EXPECT_EQ(rowCount(tree.cacheFile(), "hashTable"), 2);
}

TEST(HashCache, RowOfAnotherSizeIsNotUsedEvenWithTheSameTime) {
    ScanFixture tree;
    const QString a = tree.write("a", content(0, 100));
    tree.write("b", content(0, 100));
    tree.engine()->parseAllPath();

    // a now has c's content and size, and its old modification time.
    const qint64 before = modificationTime(a);
    tree.write("a", content(1, 120));
    setModificationTime(a, before);
    tree.write("c", content(1, 120));
    auto rescan = tree.engine();
    rescan->parseAllPath();
    EXPECT_EQ(tree.duplicateGroups(*rescan), (Groups{{"a", "c"}}));
}

TEST(HashCache, PathWithAnApostropheIsStoredAndFoundAgain) {
    ScanFixture tree;
    tree.write("O'Brien/it's", content(0, 100));
    tree.write("O'Brien/copy", content(0, 100));
    tree.engine()->parseAllPath();
    auto rescan = tree.engine();
    rescan->parseAllPath();
    EXPECT_EQ(rescan->statistics().cacheHits, 2u);
    EXPECT_EQ(tree.duplicateGroups(*rescan), (Groups{{"O'Brien/copy", "O'Brien/it's"}}));
}

TEST(HashCache, BundleKeysAreNeverTakenFromTheCache) {
    ScanFixture tree;
    tree.write("A.app/x", content(0, 100));
    tree.write("B.app/x", content(0, 100));
    tree.engine()->parseAllPath();
    auto rescan = tree.engine();
    rescan->parseAllPath();
    EXPECT_EQ(rescan->statistics().bundlesHashed, 2u);
    EXPECT_EQ(rescan->statistics().cacheHits, 0u);
    EXPECT_EQ(tree.duplicateGroups(*rescan), (Groups{{"A.app", "B.app"}}));
}

TEST(HashCache, DigestsAreWrittenInBatchesOfAThousand) {
    ScanFixture tree;
    for (int i = 0; i < 2500; ++i)
        tree.write(QString("f/%1").arg(i), QByteArray::number(100000 + i));
    auto engine = tree.engine();
    std::vector<int> rowsSeen;
    int handled = 0;
    engine->onRecordGrouped = [&](const FileInfoNode&) {
        ++handled;
        if (handled == 999 || handled == 1000 || handled == 1999 || handled == 2000 ||
            handled == 2500)
            rowsSeen.push_back(rowCount(tree.cacheFile(), "hashTable"));
    };
    engine->parseAllPath();
    EXPECT_EQ(rowsSeen, (std::vector<int>{-1, 1000, 1000, 2000, 2000}));
    EXPECT_EQ(rowCount(tree.cacheFile(), "hashTable"), 2500);
}

TEST(HashCache, TemplateIsCopiedWritableAndAnExistingFileIsKept) {
    ScanFixture tree;
    const QString dbPath = tree.root() + "/new/folder/Tessaline.db";
    EXPECT_TRUE(SqliteDBOperations::copyDataBaseIfRequieredAtDestination(
        dbPath, SqliteDBOperations::templateDbPath()));
    EXPECT_EQ(permissionBits(dbPath), 0600u);
    EXPECT_EQ(rowCount(dbPath, "hashTable"), 0);
    EXPECT_EQ(rowCount(dbPath, "tempTable"), 0);

    QFile::remove(dbPath);
    tree.write("new/folder/Tessaline.db", "kept");
    EXPECT_TRUE(SqliteDBOperations::copyDataBaseIfRequieredAtDestination(
        dbPath, SqliteDBOperations::templateDbPath()));
    QFile kept(dbPath);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "kept");
}

TEST(HashCache, DefaultPathsFollowTheCacheFolder) {
    ScanFixture tree;
    EXPECT_EQ(SqliteDBOperations::getDbPathInLibrary(),
              SqliteDBOperations::getCachePath() + "/Tessaline.db");
    EXPECT_EQ(SqliteDBOperations::getDbPathInLibrary(), tree.cacheFile());
}
} // namespace
