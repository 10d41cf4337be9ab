#pragma once

#include "scan/HashInfo.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class FileInfoNode;

// The hash cache: a SQLite database with "hashTable" (one row per hashed file: digest, path,
// size, creation and modification time), "pendingHashes" (rows written during a scan, not yet
// in hashTable) and "tempTable" (the paths and modification times of the current scan). Every
// operation opens its own connection, read-write without creating the file, and closes it before it
// returns; values reach SQL only as bound parameters.
class SqliteDBOperations {
public:
    SqliteDBOperations() = delete;

    // Writes the digests of `records` to pendingHashes in one transaction; a record without a
    // digest is not written. Appending costs a few pages where inserting into the path-ordered
    // hashTable would change one page per row.
    static void insertDataInTable(const QString& dbPath, const std::vector<FileInfoNode*>& records);
    // Fills tempTable with the path and modification time of every record; each row's rowid
    // is the record's index in `records`.
    static void insertDataInTempTable(const QString& dbPath,
                                      const std::vector<std::shared_ptr<FileInfoNode>>& records);
    // Hands to `found`, with its record, every hashTable row of a file in tempTable whose
    // stored modification time is the file's. `records` must be the list tempTable was filled
    // from.
    using CachedRowHandler = std::function<void(FileInfoNode& record, const HashInfo& row)>;
    static void fetchHashInfoFromDbPath(const QString& dbPath,
                                        const std::vector<std::shared_ptr<FileInfoNode>>& records,
                                        const CachedRowHandler& found);
    // Moves the pending rows into hashTable, replacing older rows of the same paths. Run when
    // a scan's grouping ends and before the cache is read, so rows of a scan that stopped
    // midway are not lost.
    static void mergePendingHashes(const QString& dbPath);
    // Empties tempTable.
    static void deleteRecordsFromTable(const QString& dbPath);

    // The application's cache database and its folder.
    static QString getDbPathInLibrary();
    static QString getCachePath();
    // The empty cache database compiled into the application.
    static QString templateDbPath();
    // Copies the template to `dbPath` unless a file is there, making its folder, and leaves the
    // copy writable by its owner only. Always true; a failed copy is logged.
    static bool copyDataBaseIfRequieredAtDestination(const QString& dbPath,
                                                     const QString& templatePath);
};
