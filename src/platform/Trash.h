#pragma once

#include <QString>

// What became of one file sent to the trash.
struct TrashOutcome {
    bool trashed = false;
    QString trashedPath; // where the file now lies inside the trash
    int error = 0;       // errno of the step that failed, 0 when none applies
    QString reason;      // why the file stayed, for the user; empty on success

    static TrashOutcome success(const QString& trashedPath) { return {true, trashedPath, 0, {}}; }
    static TrashOutcome failure(const QString& reason, int error = 0) {
        return {false, {}, error, reason};
    }
};

// A trash that takes files and folders away from where they are without destroying them.
// An implementation only ever moves: a file that cannot be moved stays where it is and the
// outcome says why.
class Trash {
public:
    virtual ~Trash() = default;
    // `path` must be absolute; anything else stays.
    virtual TrashOutcome moveToTrash(const QString& path) = 0;
};
