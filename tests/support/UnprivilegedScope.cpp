/*
 * Switches the effective user to `user` only when running as root, runs `prepare` as root before
 * the switch, and switches back on destruction.
 */
#include "UnprivilegedScope.h"

#include <QDirIterator>
#include <QFile>
#include <cstdlib>
#include <unistd.h>

UnprivilegedScope::UnprivilegedScope(const std::function<void()>& prepare) {
    // When not root, nothing changes and `prepare` is skipped.
    if (geteuid() != 0)
        return;
    if (prepare)
        prepare();
    // If seteuid fails the process stays root, and permissionsApply then reports false.
    dropped = seteuid(user) == 0;
}

UnprivilegedScope::~UnprivilegedScope() {
    // Every later test would run with the wrong rights.
    if (dropped && seteuid(0) != 0)
        std::abort();
}

bool UnprivilegedScope::permissionsApply() const {
    return dropped || geteuid() != 0;
}

bool UnprivilegedScope::handOver(const QString& path) {
    const auto give = [](const QString& entry) {
        // lchown changes a symbolic link itself, not its target.
        return lchown(QFile::encodeName(entry).constData(), user, user) == 0;
    };
    bool all = give(path);
    QDirIterator entries(path,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
        all = give(entries.next()) && all;
    return all;
}
