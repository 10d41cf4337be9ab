/*
 * Checks the digest cache the scan engine keeps in an SQLite file: when it is made, what it holds,
 * and when a rescan may take a file's key from it instead of reading the file. Each test runs
 * ScanFixture scans over a small tree. It then reads the cache tables hashTable, tempTable and
 * pendingHashes directly with sqlite3, and compares the engine's counts of files hashed, cache
 * hits and batches. A cached row is expected to be ignored once the file's modification time or
 * size has changed. Bundle keys are expected to be computed afresh every time.
 */
#include "ScanFixture.h"

#include "scan/SqliteDBOperations.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <utime.h>

namespace {
using Groups = std::vector<QStringList>;

// Opens the cache read-only and answers the table's row count, or -1 when the file is no database
// or the query fails. Closing and finalizing run on every path; both sqlite3 calls accept a null
// handle.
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

// Sets both the access and the modification time, so a rescan sees a moved or restored timestamp
// whatever the real time of the write.
void setModificationTime(const QString& path, qint64 secondsSince1970) {
    const utimbuf times{secondsSince1970, secondsSince1970};
    ASSERT_EQ(utime(QFile::encodeName(path).constData(), &times), 0);
}

// Masks off the file type and keeps the permission, setuid, setgid and sticky bits, so the result
// compares directly with 0600. A failed stat leaves the zeroed struct and answers 0.
unsigned permissionBits(const QString& path) {
    struct stat status {};
    stat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 07777;
}

// Whole seconds, the same unit setModificationTime takes.
qint64 modificationTime(const QString& path) {
    return QFileInfo(path).lastModified().toSecsSinceEpoch();
}

TEST(HashCache, FirstScanFillsTheCacheAndTheNextOneReadsNothing) {
    ScanFixture tree;
    tree.write("a", content(0, 100));
    tree.write("b", content(0, 100));
    tree.write("c", content(1, 100));
    // alone has a size no other file shares, so it is never hashed and gets no row. That leaves
    // three rows, for a, b and c.
    tree.write("alone", content(2, 50));
    auto first = tree.engine();
    first->parseAllPath();
    ASSERT_TRUE(QFile::exists(tree.cacheFile()));
    // The cache is made readable and writable by its owner only.
    EXPECT_EQ(permissionBits(tree.cacheFile()), 0600u);
    EXPECT_EQ(rowCount(tree.cacheFile(), "hashTable"), 3);
    EXPECT_EQ(first->statistics().filesHashed, 3u);

    auto second = tree.engine();
    second->parseAllPath();
    // The second engine finds every row still valid and reads no file.
    EXPECT_EQ(second->statistics().filesHashed, 0u);
    EXPECT_EQ(second->statistics().cacheHits, 3u);
    EXPECT_EQ(tree.duplicateGroups(*second), (Groups{{"a", "b"}}));
    // tempTable holds four rows, as many as the files scanned, while hashTable stays at three.
    EXPECT_EQ(rowCount(tree.cacheFile(), "tempTable"), 4);
    EXPECT_EQ(rowCount(tree.cacheFile(), "hashTable"), 3);
}

TEST(HashCache, UnusableCacheFileLeavesTheScanToDigestEverything) {
    ScanFixture tree;
    tree.write("a", content(0, 100));
    tree.write("b", content(0, 100));
    // Plain text sits where the cache should be. The scan must still hash both files itself and
    // find the pair.
    QDir().mkpath(QFileInfo(tree.cacheFile()).path());
    QFile garbage(tree.cacheFile());
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a database");
    garbage.close();
    auto engine = tree.engine();
    engine->parseAllPath();
    EXPECT_EQ(engine->statistics().filesHashed, 2u);
    EXPECT_EQ(tree.duplicateGroups(*engine), (Groups{{"a", "b"}}));
}

// No two files share a size, so nothing is hashed and no cache file is made.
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
    // Moving the time ten seconds forward makes a's cached row stale, even though its size is
    // still 100.
    setModificationTime(a, before + 10);
    auto rescan = tree.engine();
    rescan->parseAllPath();
    // Only a is read again; b's row still matches.
    EXPECT_EQ(rescan->statistics().filesHashed, 1u);
    EXPECT_TRUE(tree.duplicateGroups(*rescan).empty());

    // The row was replaced, so a third scan reads nothing again.
    auto third = tree.engine();
    third->parseAllPath();
    EXPECT_EQ(third->statistics().filesHashed, 0u);
    // Two rows, not three: a's new key took the place of its old row instead of adding one.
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
    // With the old time restored, only the size differs. If the stale row were used, a would keep
    // b's key and pair with b instead of c.
    setModificationTime(a, before);
    tree.write("c", content(1, 120));
    auto rescan = tree.engine();
    rescan->parseAllPath();
    EXPECT_EQ(tree.duplicateGroups(*rescan), (Groups{{"a", "c"}}));
}

TEST(HashCache, CachedKeyStaysOnlyWithARecordTheGroupingReached) {
    // A cached row for each file; then b is gone, so a's size is its own, and the scan stops
    // after the first record it groups.
    ScanFixture tree;
    tree.write("a", content(0, 100));
    const QString b = tree.write("b", content(0, 100));
    for (const char* name : {"c1", "c2", "d1", "d2"})
        tree.write(name, content(1, name[0] == 'c' ? 300 : 200));
    tree.engine()->parseAllPath();
    // Without b, a's 100 bytes are shared by no file, so a is in no size group.
    ASSERT_TRUE(QFile::remove(b));

    auto rescan = tree.engine();
    // Stops the scan after the first record it groups, which comes from the 300-byte pair.
    rescan->onRecordGrouped = [&](const FileInfoNode&) { rescan->abortScanning(); };
    rescan->parseAllPath();
    EXPECT_EQ(rescan->statistics().cacheHits, 1u);
    std::vector<quint64> withKey;
    for (const auto& record : rescan->arrFileNodes) {
        // md5 is filled exactly when the flag is set. A key read from the cache must not sit on a
        // record the grouping never reached.
        EXPECT_EQ(record->md5.isEmpty(), !record->isMd5Calucaluted) << qPrintable(record->filePath);
        if (record->isMd5Calucaluted)
            withKey.push_back(record->fileSize);
    }
    // Only one record has its key, even though the cache held rows for every file.
    EXPECT_EQ(withKey, std::vector<quint64>{300}); // the largest size is grouped first
}

TEST(HashCache, PathWithAnApostropheIsStoredAndFoundAgain) {
    ScanFixture tree;
    // Apostrophes in folder and file names must be stored and looked up as written, giving two
    // hits on the rescan.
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
    // Both bundles are hashed again on the rescan and none of their keys comes from the cache.
    EXPECT_EQ(rescan->statistics().bundlesHashed, 2u);
    EXPECT_EQ(rescan->statistics().cacheHits, 0u);
    EXPECT_EQ(tree.duplicateGroups(*rescan), (Groups{{"A.app", "B.app"}}));
}

TEST(HashCache, DigestsAreWrittenInBatchesOfAThousand) {
    ScanFixture tree;
    for (int i = 0; i < 2500; ++i)
        tree.write(QString("f/%1").arg(i), QByteArray::number(100000 + i));
    auto engine = tree.engine();
    engine->parseAllPath();
    EXPECT_EQ(engine->statistics().cacheBatches, 3u); // 1000, 1000 and 500
    EXPECT_EQ(rowCount(tree.cacheFile(), "hashTable"), 2500);

    // Nothing new to write on a rescan: the batches are handed over but add no row.
    auto rescan = tree.engine();
    rescan->parseAllPath();
    // Every file's key comes from the cache on the rescan.
    EXPECT_EQ(rescan->statistics().cacheHits, 2500u);
    EXPECT_EQ(rowCount(tree.cacheFile(), "hashTable"), 2500);
}

TEST(HashCache, RowsLeftPendingByAStoppedScanAreReadByTheNextOne) {
    ScanFixture tree;
    tree.write("a", content(0, 100));
    tree.write("b", content(0, 100));
    tree.engine()->parseAllPath();
    // A finished scan leaves pendingHashes empty.
    ASSERT_EQ(rowCount(tree.cacheFile(), "pendingHashes"), 0);

    // A row written for c before its scan could fold it in: the key of a and b.
    const QString c = tree.write("c", content(1, 100));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(tree.cacheFile()).constData(), &db), SQLITE_OK);
    sqlite3_stmt* insert = nullptr;
    // Puts a pending row for c into the cache, holding c's path and current time but the key
    // stored for a and b, although c's bytes differ.
    sqlite3_prepare_v2(db,
                       "INSERT INTO pendingHashes (filePath, fileMd5, fileSize, modDate) "
                       "SELECT ?1, fileMd5, fileSize, ?2 FROM hashTable LIMIT 1",
                       -1, &insert, nullptr);
    const QByteArray path = c.toUtf8();
    sqlite3_bind_text(insert, 1, path.constData(), int(path.size()), SQLITE_STATIC);
    // Milliseconds divided by 1000 give the time as seconds with a fraction.
    sqlite3_bind_double(insert, 2, QFileInfo(c).lastModified().toMSecsSinceEpoch() / 1000.0);
    EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
    sqlite3_finalize(insert);
    sqlite3_close(db);

    auto rescan = tree.engine();
    rescan->parseAllPath();
    // Three hits: c's key comes from the pending row without c being read, so c joins a and b.
    EXPECT_EQ(rescan->statistics().cacheHits, 3u);
    EXPECT_EQ(tree.duplicateGroups(*rescan), (Groups{{"a", "b", "c"}}));
    // The pending row ends up in hashTable and is removed: three rows and none pending.
    EXPECT_EQ(rowCount(tree.cacheFile(), "pendingHashes"), 0);
    EXPECT_EQ(rowCount(tree.cacheFile(), "hashTable"), 3);
}

TEST(HashCache, TemplateIsCopiedWritableAndAnExistingFileIsKept) {
    ScanFixture tree;
    const QString dbPath = tree.root() + "/new/folder/Tessaline.db";
    // Copies the template to a path whose folders do not yet exist. The copy must be owner-only
    // and hold the three tables, all empty.
    EXPECT_TRUE(SqliteDBOperations::copyDataBaseIfRequieredAtDestination(
        dbPath, SqliteDBOperations::templateDbPath()));
    EXPECT_EQ(permissionBits(dbPath), 0600u);
    for (const char* table : {"hashTable", "pendingHashes", "tempTable"})
        EXPECT_EQ(rowCount(dbPath, table), 0) << table;

    // With a file already at the destination, the call still succeeds and leaves its bytes as they
    // were.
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
    // The default database sits in the cache folder, and the fixture's cacheFile is that same
    // path.
    EXPECT_EQ(SqliteDBOperations::getDbPathInLibrary(),
              SqliteDBOperations::getCachePath() + "/Tessaline.db");
    EXPECT_EQ(SqliteDBOperations::getDbPathInLibrary(), tree.cacheFile());
}
} // namespace
