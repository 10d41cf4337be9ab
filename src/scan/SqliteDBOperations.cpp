#include "scan/SqliteDBOperations.h"

#include "platform/AppFolders.h"
#include "scan/FileInfoNode.h"
#include "scan/ScanLog.h"

#include <QAnyStringView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

// Resources of a static library are registered only when asked for by name, and only from
// the global namespace.
static void registerDatabaseTemplate() {
    Q_INIT_RESOURCE(database);
}

namespace {
// One connection, closed when it goes out of scope.
class Connection {
public:
    explicit Connection(const QString& dbPath) {
        sqlite3_initialize();
        if (sqlite3_open_v2(QFile::encodeName(dbPath).constData(), &db, SQLITE_OPEN_READWRITE,
                            nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            db = nullptr;
            return;
        }
        // The journal is still synced before the file is changed, so a crash of the
        // application or the machine cannot leave a damaged cache; only the fewer syncs of a
        // commit are saved.
        sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    }
    ~Connection() { sqlite3_close(db); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool isOpen() const { return db != nullptr; }
    sqlite3* handle() const { return db; }
    void run(const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3* db = nullptr;
};

// One prepared statement, finalised when it goes out of scope.
class Statement {
public:
    Statement(const Connection& connection, const char* sql) {
        if (sqlite3_prepare_v2(connection.handle(), sql, -1, &statement, nullptr) != SQLITE_OK)
            statement = nullptr;
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool isPrepared() const { return statement != nullptr; }
    sqlite3_stmt* handle() const { return statement; }
    // Binds UTF-8 text that must stay alive until the next reset.
    void bindText(int index, const QByteArray& text) {
        sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_STATIC);
    }
    QUtf8StringView textColumn(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return QUtf8StringView(text, sqlite3_column_bytes(statement, column));
    }

private:
    sqlite3_stmt* statement = nullptr;
};

qint64 loadedTime(double seconds) {
    return seconds == 0.0 ? QDateTime::currentMSecsSinceEpoch() : millisecondsFromSeconds(seconds);
}
} // namespace

void SqliteDBOperations::insertDataInTable(const QString& dbPath,
                                           const std::vector<FileInfoNode*>& records) {
    Connection connection(dbPath);
    if (!connection.isOpen())
        return;
    connection.run("BEGIN TRANSACTION");
    {
        Statement insert(connection, "INSERT INTO pendingHashes "
                                     "(fileMd5, filePath, fileSize, creationDate, modDate) "
                                     "VALUES (?1, ?2, ?3, ?4, ?5)");
        for (const FileInfoNode* record : records) {
            if (!insert.isPrepared())
                break;
            if (record->md5.isEmpty())
                continue;
            const QByteArray md5 = record->md5.toUtf8();
            const QByteArray path = record->filePath.toUtf8();
            insert.bindText(1, md5);
            insert.bindText(2, path);
            sqlite3_bind_int64(insert.handle(), 3, sqlite3_int64(record->fileSize));
            sqlite3_bind_double(insert.handle(), 4, secondsSince1970(record->createDate));
            sqlite3_bind_double(insert.handle(), 5, secondsSince1970(record->modDate));
            if (sqlite3_step(insert.handle()) != SQLITE_DONE)
                scanLog(QStringLiteral("Unable to insert data %1").arg(record->filePath));
            sqlite3_reset(insert.handle());
        }
    }
    connection.run("COMMIT TRANSACTION");
}

void SqliteDBOperations::insertDataInTempTable(
    const QString& dbPath, const std::vector<std::shared_ptr<FileInfoNode>>& records) {
    scanLog(QStringLiteral("Insert all scanned file path to temp_table - Started"));
    Connection connection(dbPath);
    if (connection.isOpen()) {
        connection.run("BEGIN TRANSACTION");
        Statement insert(connection,
                         "INSERT INTO tempTable (rowid, filePath, modDate) VALUES (?1, ?2, ?3)");
        for (size_t index = 0; insert.isPrepared() && index < records.size(); ++index) {
            const FileInfoNode& record = *records[index];
            const QByteArray path = record.filePath.toUtf8();
            sqlite3_bind_int64(insert.handle(), 1, sqlite3_int64(index));
            insert.bindText(2, path);
            sqlite3_bind_double(insert.handle(), 3, secondsSince1970(record.modDate));
            sqlite3_step(insert.handle());
            sqlite3_reset(insert.handle());
        }
        connection.run("COMMIT TRANSACTION");
    }
    scanLog(QStringLiteral("Insert all scanned file path to temp_table - End"));
}

void SqliteDBOperations::fetchHashInfoFromDbPath(
    const QString& dbPath, const std::vector<std::shared_ptr<FileInfoNode>>& records,
    const CachedRowHandler& found) {
    Connection connection(dbPath);
    if (!connection.isOpen())
        return;
    // The lookups go all over the path index; pages read once are kept for the rest of them.
    connection.run("PRAGMA cache_size=-8192");
    // Columns 0, 1, 3, 4 and 7 are the path, modification time, digest, creation time and
    // size; column 2 is the record the row belongs to, and 5 and 6 only hold those places.
    // tempTable is walked first so every scanned path costs one lookup by path.
    Statement query(connection, "SELECT h.filePath, h.modDate, t.rowid, h.fileMd5, h.creationDate, "
                                "NULL, NULL, h.fileSize "
                                "FROM tempTable AS t CROSS JOIN hashTable AS h "
                                "ON h.filePath = t.filePath AND h.modDate = t.modDate");
    if (!query.isPrepared())
        return;
    while (sqlite3_step(query.handle()) == SQLITE_ROW) {
        const sqlite3_int64 index = sqlite3_column_int64(query.handle(), 2);
        if (index < 0 || quint64(index) >= records.size())
            continue;
        // The rowid says which record a row is for; the path makes sure of it.
        FileInfoNode& record = *records[size_t(index)];
        if (!QAnyStringView::equal(query.textColumn(0), record.filePath))
            continue;
        const auto digest = md5FromText(query.textColumn(3));
        if (!digest)
            continue;
        HashInfo entry;
        entry.fileMd5 = *digest;
        entry.fileSize = quint64(sqlite3_column_int64(query.handle(), 7));
        entry.modDate = loadedTime(sqlite3_column_double(query.handle(), 1));
        entry.creationDate = loadedTime(sqlite3_column_double(query.handle(), 4));
        found(record, entry);
    }
}

void SqliteDBOperations::mergePendingHashes(const QString& dbPath) {
    Connection connection(dbPath);
    if (!connection.isOpen())
        return;
    connection.run("PRAGMA cache_size=-8192");
    connection.run("BEGIN TRANSACTION");
    // In path order each page of hashTable is changed once; for a path written twice the
    // later row wins.
    connection.run("INSERT OR REPLACE INTO hashTable "
                   "(filePath, fileMd5, fileSize, creationDate, modDate) "
                   "SELECT filePath, fileMd5, fileSize, creationDate, modDate "
                   "FROM pendingHashes ORDER BY filePath, rowid");
    connection.run("DELETE FROM pendingHashes");
    connection.run("COMMIT TRANSACTION");
}

void SqliteDBOperations::deleteRecordsFromTable(const QString& dbPath) {
    Connection connection(dbPath);
    if (!connection.isOpen())
        return;
    Statement remove(connection, "delete from tempTable");
    if (!remove.isPrepared())
        return;
    while (sqlite3_step(remove.handle()) == SQLITE_ROW) {
    }
    scanLog(QStringLiteral("deleteRecordsFromTable"));
}

QString SqliteDBOperations::getDbPathInLibrary() {
    return AppFolders::hashCacheFile();
}

QString SqliteDBOperations::getCachePath() {
    return AppFolders::cacheHome();
}

QString SqliteDBOperations::templateDbPath() {
    return QStringLiteral(":/Tessaline.db");
}

bool SqliteDBOperations::copyDataBaseIfRequieredAtDestination(const QString& dbPath,
                                                              const QString& templatePath) {
    if (QFileInfo::exists(dbPath))
        return true;
    registerDatabaseTemplate();
    const QString folder = QFileInfo(dbPath).absolutePath();
    QFile source(templatePath);
    if (!QDir().mkpath(folder) || !source.copy(dbPath)) {
        scanLog(QStringLiteral("There is Error in copying database at Path %1 Error %2")
                    .arg(folder, source.errorString()));
        return true;
    }
    // A copy out of the resources is read-only like its source.
    QFile::setPermissions(dbPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}
