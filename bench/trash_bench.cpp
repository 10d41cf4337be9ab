// Trashes 10,000 files, most of them sharing a handful of names, into a temporary
// XDG_DATA_HOME, then 1,000 more through a fresh trash object that knows no name hints.
// Reports the time of each phase. Never touches the real home.

#include "platform/FreedesktopTrash.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {
constexpr int filesPerFolder = 5; // names "photo0.jpg" .. "photo4.jpg" in every folder

QStringList makeFiles(const QString& root, int count) {
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString folder = QString("%1/f%2").arg(root).arg(i / filesPerFolder);
        QDir().mkpath(folder);
        const QString path = QString("%1/photo%2.jpg").arg(folder).arg(i % filesPerFolder);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write("x") != 1)
            qFatal("cannot write %s", qPrintable(path));
        paths << path;
    }
    return paths;
}

// Returns the number of files that went.
int trashAll(Trash& trash, const QStringList& paths, qint64& elapsedMs) {
    QElapsedTimer timer;
    timer.start();
    int trashed = 0;
    for (const QString& path : paths)
        trashed += trash.moveToTrash(path).trashed ? 1 : 0;
    elapsedMs = timer.elapsed();
    return trashed;
}
} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir root;
    if (!root.isValid())
        qFatal("no temporary folder");
    qputenv("XDG_DATA_HOME", QFile::encodeName(root.path() + "/data"));

    const QStringList first = makeFiles(root.path() + "/first", 10000);
    FreedesktopTrash trash;
    qint64 firstMs = 0;
    const int firstTrashed = trashAll(trash, first, firstMs);

    const QStringList second = makeFiles(root.path() + "/second", 1000);
    FreedesktopTrash freshTrash;
    qint64 secondMs = 0;
    const int secondTrashed = trashAll(freshTrash, second, secondMs);

    const int inTrash =
        QDir(root.path() + "/data/Trash/files").entryList(QDir::Files | QDir::Hidden).size();
    std::printf("trash_bench: %d of %d files trashed in %lld ms (%.0f files/s), "
                "%d names shared by %d files each\n",
                firstTrashed, int(first.size()), qint64(firstMs),
                firstMs > 0 ? first.size() * 1000.0 / firstMs : 0.0, filesPerFolder,
                int(first.size()) / filesPerFolder);
    std::printf("trash_bench: %d of %d more files with the same names, fresh name hints, "
                "in %lld ms; %d entries in Trash/files\n",
                secondTrashed, int(second.size()), qint64(secondMs), inTrash);
    return firstTrashed == first.size() && secondTrashed == second.size() ? 0 : 1;
}
