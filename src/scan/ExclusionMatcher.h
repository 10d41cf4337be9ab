#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Decides whether a path lies in an excluded folder: the folder itself or anything below it.
// Built once from a list of folders and never changed, so a scan keeps the list it started
// with. Paths are compared exactly as written: Linux file systems tell letter case apart, so
// excluding one folder never hides another whose name differs only in case.
class ExclusionMatcher {
public:
    // A matcher that excludes nothing.
    ExclusionMatcher() = default;
    // An empty list excludes nothing, not even the fixed volume folders.
    explicit ExclusionMatcher(const QStringList& excludedFolders);

    bool isPathExcluded(const QString& path) const;
    // A matcher of the same folders that shares no state with this one, for another thread.
    ExclusionMatcher independentCopy() const { return ExclusionMatcher(folders); }
    // The whole-path pattern; empty when nothing is excluded.
    const QString& pattern() const { return exclusionPattern; }

private:
    QStringList folders;
    QString exclusionPattern;
    QRegularExpression regExPathDir; // the pattern, anchored at both ends
};
