// tessaline-scan [--min-size BYTES] [--exclude DIR]... [--cache FILE | --no-cache] [--stats]
//                PATH...
// Runs one scan as the application does and prints every group of two or more files, one
// path per line, with a blank line between groups.
#include "platform/AppFolders.h"
#include "scan/DuplicateGroup.h"
#include "scan/FileInfoNode.h"
#include "scan/FilePathNode.h"
#include "scan/ScanEngine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

namespace {
// Resolves the path against the current working folder and then normalises it, so "../a//b/." run
// from /home/u/x gives /home/u/a/b; an absolute path is only normalised.
QString absolutePath(const QString& path) {
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

// Groups with fewer than two members are skipped; a blank line is written only before the second
// and later printed groups, so the output never starts or ends with one.
void printGroups(const GroupList& groups) {
    bool first = true;
    for (const auto& group : groups) {
        if (group->children.size() < 2)
            continue;
        if (!first)
            std::fputc('\n', stdout);
        first = false;
        for (const auto& member : group->children) {
            // encodeName turns the path into the local file-name encoding, and fwrite writes
            // exactly that many bytes, so a path holding unusual characters comes out byte for
            // byte.
            const QByteArray path = QFile::encodeName(member->filePath) + '\n';
            std::fwrite(path.constData(), 1, size_t(path.size()), stdout);
        }
    }
    // Flushing here puts all the groups out before the statistics that follow go to stderr, so the
    // two streams keep their order when they share a terminal.
    std::fflush(stdout);
}

void printStatistics(const ScanEngine& engine) {
    const ScanProgress progress = engine.progress();
    const ScanStatistics& statistics = engine.statistics();
    size_t groups = 0;
    // The count uses the same two-member rule as printGroups, so "groups" matches the number of
    // groups printed on stdout.
    for (const auto& group : engine.arrMainGroup)
        groups += group->children.size() >= 2 ? 1 : 0;
    // Each 64-bit counter and time is cast to unsigned long long or long long, so it always
    // matches its %llu or %lld specifier whatever the field's own type.
    std::fprintf(
        stderr,
        "records: %d (%llu bytes)\ngroups: %zu\nduplicates: %d (%llu bytes)\n"
        "files hashed: %llu (%llu bytes), bundles hashed: %llu, cache hits: %llu, "
        "cache batches: %llu\n"
        "walk: %lld ms, cache read: %lld ms, grouping: %lld ms\n",
        progress.countScanned, (unsigned long long)progress.totSizeScanned, groups,
        progress.countDup, (unsigned long long)progress.sizeDup,
        (unsigned long long)statistics.filesHashed, (unsigned long long)statistics.bytesHashed,
        (unsigned long long)statistics.bundlesHashed, (unsigned long long)statistics.cacheHits,
        (unsigned long long)statistics.cacheBatches, (long long)statistics.walkMs,
        (long long)statistics.cacheReadMs, (long long)statistics.groupingMs);
}
} // namespace

// Exits with 2 on a usage error and 0 after a scan; parser.process ends the program by itself on
// --help or an unknown option.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tessaline-scan"));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Finds duplicate files with Tessaline's scan and prints each group."));
    parser.addHelpOption();
    // With no --min-size the parser returns the default "10240", which always parses, so the size
    // check below fails only on text the user typed.
    const QCommandLineOption minimumSize(QStringLiteral("min-size"),
                                         QStringLiteral("Smallest file size considered."),
                                         QStringLiteral("BYTES"), QStringLiteral("10240"));
    const QCommandLineOption exclude(QStringLiteral("exclude"),
                                     QStringLiteral("Folder never scanned (repeatable)."),
                                     QStringLiteral("DIR"));
    const QCommandLineOption cache(QStringLiteral("cache"),
                                   QStringLiteral("Hash-cache database to use."),
                                   QStringLiteral("FILE"));
    const QCommandLineOption noCache(QStringLiteral("no-cache"),
                                     QStringLiteral("Neither read nor write a hash cache."));
    const QCommandLineOption stats(QStringLiteral("stats"),
                                   QStringLiteral("Print counts and phase times on stderr."));
    parser.addOptions({minimumSize, exclude, cache, noCache, stats});
    parser.addPositionalArgument(QStringLiteral("PATH"), QStringLiteral("Files or folders."),
                                 QStringLiteral("PATH..."));
    parser.process(application);

    bool sizeIsNumber = false;
    ScanOptions options;
    options.minimumFileSize = parser.value(minimumSize).toULongLong(&sizeIsNumber);
    // Three usage errors share one exit: a size that is not a whole number (such as "10k"), no
    // PATH at all, or --cache together with --no-cache.
    if (!sizeIsNumber || parser.positionalArguments().isEmpty() ||
        (parser.isSet(cache) && parser.isSet(noCache))) {
        std::fputs(qPrintable(parser.helpText()), stderr);
        return 2;
    }
    // Excluded folders are made absolute the same way as the scan paths below, so both lists are
    // in one form.
    for (const QString& folder : parser.values(exclude))
        options.excludedFolders += absolutePath(folder);
    // With --no-cache the cache file stays as ScanOptions leaves it; otherwise an explicit --cache
    // wins over the application's default hash-cache location.
    if (!parser.isSet(noCache))
        options.cacheFile =
            parser.isSet(cache) ? absolutePath(parser.value(cache)) : AppFolders::hashCacheFile();

    ScanEngine engine(options);
    // Each PATH becomes one scan entry; the engine's whole result is read from arrMainGroup once
    // parseAllPath returns.
    for (const QString& path : parser.positionalArguments())
        engine.arrPathNodes.push_back(FilePathNode::initWithPathForFile(absolutePath(path)));
    engine.parseAllPath();
    printGroups(engine.arrMainGroup);
    if (parser.isSet(stats))
        printStatistics(engine);
    return 0;
}
