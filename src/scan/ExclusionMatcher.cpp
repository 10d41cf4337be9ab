/*
 * Compiles the escaped excluded folders into one anchored alternation, in which each folder
 * matches itself or any path under it, together with the fixed volume folders.
 */
#include "scan/ExclusionMatcher.h"

#include "scan/CommonFuncs.h"

namespace {
QString folderOrBelow(const QString& folderPattern) {
    // With the folder /home/u/tmp this matches /home/u/tmp and /home/u/tmp/a. Being anchored, it
    // does not match /home/u/tmpx. The slash is escaped the same way the folder's own slashes are.
    return QStringLiteral("(%1|(%1\\/(.*)))").arg(folderPattern);
}
} // namespace

ExclusionMatcher::ExclusionMatcher(const QStringList& excludedFolders) : folders(excludedFolders) {
    if (excludedFolders.isEmpty())
        return;
    QStringList alternatives;
    for (const QString& folder : excludedFolders)
        alternatives += folderOrBelow(CommonFuncs::escapeMetaCharacters(folder));
    QString pattern = QLatin1Char('(') + alternatives.join(QLatin1Char('|'));
    // The System and Library folders of other volumes; their "(.*)" stands for any run of
    // characters, slashes included.
    pattern += QLatin1Char('|') + folderOrBelow(QStringLiteral("/Volumes/(.*)/System"));
    pattern += QLatin1Char('|') + folderOrBelow(QStringLiteral("/Volumes/(.*)/Library"));
    pattern += QLatin1Char(')');
    exclusionPattern = pattern;
    regExPathDir.setPattern(QRegularExpression::anchoredPattern(pattern));
    regExPathDir.optimize();
}

bool ExclusionMatcher::isPathExcluded(const QString& path) const {
    // An empty pattern means the list was empty, in which case the expression was never set.
    return !exclusionPattern.isEmpty() && regExPathDir.match(path).hasMatch();
}
