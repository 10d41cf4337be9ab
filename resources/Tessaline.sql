-- The empty hash cache copied into the user's cache folder on first use.
-- hashTable: one row per hashed file; times are seconds since 1970.
CREATE TABLE hashTable (
    fileMd5 TEXT NOT NULL,
    filePath TEXT NOT NULL,
    fileSize INTEGER NOT NULL,
    creationDate REAL NOT NULL DEFAULT 0,
    modDate REAL NOT NULL DEFAULT 0
);
-- One row per path: a file hashed again replaces its row.
CREATE UNIQUE INDEX hashTableFilePath ON hashTable (filePath);
-- tempTable: the paths of the current scan with their modification times.
CREATE TABLE tempTable (
    filePath TEXT NOT NULL,
    modDate REAL NOT NULL DEFAULT 0
);
