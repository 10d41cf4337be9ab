#pragma once

#include "TempHome.h"
#include "scan/ScanEngine.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// A temporary tree to scan, with HOME and the cache folder pointed into it.
class ScanFixture {
public:
    ScanFixture();

    QString root() const { return home.path() + "/tree"; }
    // Writes `contents` at `relative` below the root, making its folders; answers the path.
    QString write(const QString& relative, const QByteArray& contents) const;
    // Options for a scan of small fixtures: every file of one byte or more counts.
    ScanOptions options(bool withCache = true) const;
    // An engine whose scan list holds `relatives` below the root, all checked.
    std::unique_ptr<ScanEngine> engine(const QStringList& relatives = {""},
                                       bool withCache = true) const;
    QString cacheFile() const;

    // Every group of two or more as sorted paths relative to the root, the groups sorted.
    std::vector<QStringList> duplicateGroups(const ScanEngine& engine) const;
    // The records' paths relative to the root, sorted.
    QStringList recordPaths(const ScanEngine& engine) const;

private:
    QString relative(const QString& path) const;
    TempHome home;
};

// Distinct content of `size` bytes for each seed.
QByteArray content(int seed, int size);
