/*
 * Decides whether a recorded file may be moved to the trash by rereading its status from disk. It
 * compares that status with what the scan recorded: type, modification date, size (for a folder, a
 * recomputed total) and device and inode. It then searches the item's kept copies for one that
 * still matches its own record, has a different identity and is neither the candidate's entry nor
 * inside it. refusal returns the first reason that fails, or an empty text once such a copy is
 * found.
 */
#include "results/LocalTrashGuard.h"

#include "platform/FileStatus.h"

#include <QDir>
#include <QFile>
#include <cstdlib>

namespace {
using Type = FileStatus::Type;

Type recordedType(const RecordedFile& file) {
    // When both flags are set, the directory flag wins over the symlink flag.
    if (file.isDirectory)
        return Type::Directory;
    return file.isSymlink ? Type::Symlink : Type::Regular;
}

bool matchesRecord(const RecordedFile& file, const FileStatus& status) {
    if (!status.exists() || status.type != recordedType(file) || status.modDate() != file.modDate)
        return false;
    // A folder's size is recalculated over its contents on every call; other types use the size
    // from the status.
    const quint64 size = status.type == Type::Directory
                             ? quint64(calculateFolderSize(QFile::encodeName(file.path)))
                             : status.size;
    return size == file.size;
}

RecordedFile::Identity identityOf(const FileStatus& status) {
    return {status.device, status.inode};
}

// The directory entry itself, with every link above it resolved: two paths to one entry
// through a linked folder give the same text. A link at the last component stays a link.
QByteArray canonicalEntry(const QString& path) {
    const QByteArray encoded = QFile::encodeName(QDir::cleanPath(path));
    const qsizetype slash = encoded.lastIndexOf('/');
    // Only the parent is resolved, so a link at the last component is kept as itself rather than
    // followed; when realpath fails, the empty result is treated by callers as unusable.
    char* parent = realpath(slash == 0 ? "/" : encoded.left(slash).constData(), nullptr);
    if (!parent)
        return {};
    QByteArray entry(parent);
    free(parent);
    // For a parent of "/" the root is dropped, so "/" and "/x" give "/x" rather than "//x".
    return (entry == "/" ? QByteArray() : entry) + encoded.mid(slash);
}

bool isUsableKeptCopy(const RecordedFile& kept, const RecordedFile::Identity& candidate,
                      const QByteArray& candidateEntry) {
    // Drive copies, copies with no recorded identity and relative paths are never counted as kept
    // copies.
    if (kept.source == TrashSource::Drive || !kept.identity || !QDir::isAbsolutePath(kept.path))
        return false;
    const FileStatus status = readFileStatus(kept.path);
    if (!matchesRecord(kept, status) || identityOf(status) != *kept.identity ||
        identityOf(status) == candidate)
        return false;
    // A copy inside the folder that goes would go with it.
    const QByteArray entry = canonicalEntry(kept.path);
    // Adding the slash keeps "/a/bc" from counting as inside "/a/b", while "/a/b/c" does.
    return !entry.isEmpty() && entry != candidateEntry && !entry.startsWith(candidateEntry + '/');
}
} // namespace

namespace LocalTrashGuard {
QString refusal(const TrashItem& item) {
    const RecordedFile& file = item.file;
    if (!QDir::isAbsolutePath(file.path))
        return QStringLiteral("The path is not absolute.");
    const FileStatus status = readFileStatus(file.path);
    if (!status.exists())
        return QStringLiteral("The file no longer exists.");
    if (!matchesRecord(file, status) || !file.identity || identityOf(status) != *file.identity)
        return QStringLiteral("The file has changed since the scan.");
    const QByteArray entry = canonicalEntry(file.path);
    // If the candidate's entry cannot be resolved, no copy is checked and the item is refused.
    if (item.keptCopies && !entry.isEmpty())
        for (const RecordedFile& kept : *item.keptCopies)
            if (isUsableKeptCopy(kept, identityOf(status), entry))
                return {};
    return QStringLiteral("No unchanged copy of this file remains in its group.");
}
} // namespace LocalTrashGuard
