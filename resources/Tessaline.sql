-- The empty hash cache copied into the user's cache folder on first use.
-- hashTable: one row per hashed file; times are seconds since 1970. Keyed by the path (one
-- row per path: a file hashed again replaces its row) and stored in path order, so a lookup
-- by path reads one b-tree.
CREATE TABLE hashTable (
    filePath TEXT NOT NULL PRIMARY KEY,
    fileMd5 TEXT NOT NULL,
    fileSize INTEGER NOT NULL,
    creationDate REAL NOT NULL DEFAULT 0,
    modDate REAL NOT NULL DEFAULT 0
) WITHOUT ROWID;
-- pendingHashes: rows written during a scan, in batches; moved into hashTable when the
-- scan's grouping ends (or before the next scan reads the cache).
CREATE TABLE pendingHashes (
    filePath TEXT NOT NULL,
    fileMd5 TEXT NOT NULL,
    fileSize INTEGER NOT NULL,
    creationDate REAL NOT NULL DEFAULT 0,
    modDate REAL NOT NULL DEFAULT 0
);
-- tempTable: the paths of the current scan with their modification times.
CREATE TABLE tempTable (
    filePath TEXT NOT NULL,
    modDate REAL NOT NULL DEFAULT 0
);
