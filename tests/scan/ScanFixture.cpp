/*
 * Builds scan fixtures under a temporary home: files are written below the "tree" root, engines
 * get scan list entries under that root, and results come back as root-relative sorted paths. The
 * sorting lets tests compare results without depending on the walk order or on where the temporary
 * folder lives.
 */
#include "ScanFixture.h"

#include <QDir>
#include <QRandomGenerator>
#include <algorithm>

ScanFixture::ScanFixture() {
    // Creates the root even before any write, so an engine built on an empty fixture still has a
    // folder to walk.
    QDir().mkpath(root());
}

QString ScanFixture::write(const QString& relative, const QByteArray& contents) const {
    return home.writeFile("tree/" + relative, contents);
}

ScanOptions ScanFixture::options(bool withCache) const {
    ScanOptions options;
    options.minimumFileSize = 1;
    if (withCache)
        options.cacheFile = cacheFile();
    return options;
}

QString ScanFixture::cacheFile() const {
    return home.home() + "/.cache/Tessaline.db";
}

std::unique_ptr<ScanEngine> ScanFixture::engine(const QStringList& relatives,
                                                bool withCache) const {
    auto engine = std::make_unique<ScanEngine>(options(withCache));
    for (const QString& entry : relatives)
        engine->arrPathNodes.push_back(
            FilePathNode::initWithPathForFile(entry.isEmpty() ? root() : root() + "/" + entry));
    return engine;
}

QString ScanFixture::relative(const QString& path) const {
    // The trailing "/" keeps a sibling such as ".../tree2/x" from being cut; paths outside the
    // root come back unchanged.
    return path.startsWith(root() + "/") ? path.mid(root().size() + 1) : path;
}

std::vector<QStringList> ScanFixture::duplicateGroups(const ScanEngine& engine) const {
    std::vector<QStringList> groups;
    for (const auto& group : engine.arrMainGroup) {
        // Groups of one member are not duplicates and are left out.
        if (group->children.size() < 2)
            continue;
        QStringList paths;
        for (const auto& member : group->children)
            paths += relative(member->filePath);
        paths.sort();
        groups.push_back(paths);
    }
    // Comparing whole path lists orders the groups independently of the engine's own group order.
    std::sort(groups.begin(), groups.end());
    return groups;
}

QStringList ScanFixture::recordPaths(const ScanEngine& engine) const {
    QStringList paths;
    for (const auto& record : engine.arrFileNodes)
        paths += relative(record->filePath);
    paths.sort();
    return paths;
}

QByteArray content(int seed, int size) {
    // The generator is seeded from `seed` alone, so equal seeds give equal bytes. content(2, 100)
    // is therefore the first 100 bytes of content(2, 30000).
    QRandomGenerator generator(quint32(seed) + 1);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}
