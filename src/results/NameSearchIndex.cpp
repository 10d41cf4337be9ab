/*
 * Keeps one string per group that joins its members' case-folded names with a NUL, and searches a
 * folded query against those strings. refresh runs before every search and remakes only the
 * entries whose group or member count changed, matching entries to groups by position so that they
 * stay parallel to the list passed in. A query containing NUL returns nothing, since it could
 * match across two names.
 */
#include "results/NameSearchIndex.h"

#include "scan/FileInfoNode.h"

#include <algorithm>

namespace {
constexpr QChar separator = QChar(0);

bool isAscii(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// Most names are ASCII, where folding is lower-casing; writing those in place avoids a
// million temporary strings.
void appendFolded(QString& names, const QString& name) {
    if (!isAscii(name)) {
        // Non-ASCII names get full case folding, which can change the length, so they are appended
        // rather than written in place.
        names += name.toCaseFolded();
        return;
    }
    const qsizetype at = names.size();
    // For ASCII the folded name has the same length, so the space is grown once and each character
    // is written into its final slot.
    names.resize(at + name.size());
    QChar* out = names.data() + at;
    for (QChar c : name)
        *out++ = c >= u'A' && c <= u'Z' ? QChar(c.unicode() + (u'a' - u'A')) : c;
}

QString foldedNamesOf(const DuplicateGroup& group) {
    // The members lie scattered in memory; asking for all their names first lets the
    // processor fetch them in parallel.
    for (const auto& member : group.filteredChildren)
        __builtin_prefetch(member->fileName.constData());
    qsizetype length = 0;
    for (const auto& member : group.filteredChildren)
        length += member->fileName.size() + 1;
    QString names;
    names.reserve(length);
    for (const auto& member : group.filteredChildren) {
        appendFolded(names, member->fileName);
        names += separator;
    }
    return names;
}
} // namespace

bool NameSearchIndex::matches(const Entry& entry,
                              const std::shared_ptr<DuplicateGroup>& group) const {
    // owner_before compares control blocks rather than addresses, so a new group that happens to
    // reuse a freed group's memory is not taken for it.
    const bool sameGroup = !entry.group.owner_before(group) && !group.owner_before(entry.group);
    return sameGroup && entry.memberCount == group->filteredChildren.size();
}

void NameSearchIndex::refresh(const GroupList& groups) {
    // Shrinking drops entries past the new list; growing adds empty entries whose null weak
    // pointer never matches, so they are always filled.
    entries.resize(groups.size());
    for (size_t i = 0; i < groups.size(); ++i) {
        Entry& entry = entries[i];
        if (matches(entry, groups[i]))
            continue;
        entry.group = groups[i];
        entry.memberCount = groups[i]->filteredChildren.size();
        entry.foldedNames = foldedNamesOf(*groups[i]);
    }
}

GroupList NameSearchIndex::groupsContaining(const GroupList& groups, const QString& text) {
    refresh(groups);
    GroupList found;
    // A NUL in the query could only match across the separator between two names.
    if (text.contains(separator))
        return found;
    const QString folded = text.toCaseFolded();
    for (size_t i = 0; i < groups.size(); ++i)
        if (entries[i].foldedNames.contains(folded, Qt::CaseSensitive))
            found.push_back(groups[i]);
    return found;
}
