#include "results/GroupSorter.h"

#include "results/DescendingSort.h"
#include "scan/FileInfoNode.h"

#include <QString>
#include <algorithm>
#include <string>
#include <string_view>

namespace {
using GroupPtr = std::shared_ptr<DuplicateGroup>;

quint64 markedCount(const DuplicateGroup& group) {
    return quint64(std::count_if(group.filteredChildren.begin(), group.filteredChildren.end(),
                                 [](const auto& member) { return member->state.load() == 1; }));
}

// Appends the lower-cased name as UTF-8, whose byte order is the order of the characters.
void appendLowerCased(std::string& buffer, const QString& name) {
    for (QChar c : name)
        if (c.unicode() >= 0x80) {
            buffer += name.toLower().toStdString();
            return;
        }
    for (QChar c : name)
        buffer += char(c >= u'A' && c <= u'Z' ? c.unicode() + ('a' - 'A') : c.unicode());
}

// Each first name lies three pointers away from its group, in memory scattered over the
// whole result. Following the pointers of a block of groups one level at a time lets the
// processor fetch the block's memory in parallel instead of waiting for each group in turn.
template <typename Visit> void visitFirstNames(const GroupList& groups, Visit visit) {
    constexpr size_t block = 64;
    const DuplicateGroup::Members* members[block];
    const FileInfoNode* firsts[block];
    for (size_t begin = 0; begin < groups.size(); begin += block) {
        const size_t count = std::min(block, groups.size() - begin);
        for (size_t i = 0; i < count; ++i)
            __builtin_prefetch(&groups[begin + i]->filteredChildren);
        for (size_t i = 0; i < count; ++i) {
            members[i] = &groups[begin + i]->filteredChildren;
            if (!members[i]->empty())
                __builtin_prefetch(members[i]->data());
        }
        for (size_t i = 0; i < count; ++i) {
            firsts[i] = members[i]->empty() ? nullptr : members[i]->front().get();
            if (firsts[i])
                __builtin_prefetch(&firsts[i]->fileName);
        }
        for (size_t i = 0; i < count; ++i)
            if (firsts[i])
                __builtin_prefetch(firsts[i]->fileName.constData());
        for (size_t i = 0; i < count; ++i)
            visit(firsts[i] ? firsts[i]->fileName : QString());
    }
}

// The lower-cased first names of all groups as UTF-8 in one buffer: a hundred thousand
// separate strings cost more than the sort, and bytes compare faster than UTF-16.
GroupList sortedByName(const GroupList& groups) {
    std::string buffer;
    buffer.reserve(groups.size() * 32);
    std::vector<std::pair<size_t, size_t>> spans;
    spans.reserve(groups.size());
    visitFirstNames(groups, [&buffer, &spans](const QString& name) {
        const size_t start = buffer.size();
        appendLowerCased(buffer, name);
        spans.emplace_back(start, buffer.size() - start);
    });
    std::vector<std::string_view> keys;
    keys.reserve(groups.size());
    for (const auto& [start, length] : spans)
        keys.emplace_back(buffer.data() + start, length);
    return sortDescendingByKeys(groups, keys);
}
} // namespace

void GroupSorter::choosePopupItem(int index) {
    switch (index) {
    case BySize:
    case ByName:
    case ByFileCount:
    case ByMarkedCount:
        sortType = index;
        break;
    case 6:
        sortOrder = Ascending;
        break;
    case 7:
        sortOrder = Descending;
        break;
    default:
        break;
    }
}

GroupList GroupSorter::sorted(const GroupList& groups) const {
    GroupList result;
    switch (sortType) {
    case BySize:
        result = sortDescending(groups, [](const GroupPtr& g) { return g->groupSize; });
        break;
    case ByName:
        result = sortedByName(groups);
        break;
    case ByFileCount:
        result = sortDescending(
            groups, [](const GroupPtr& g) { return quint64(g->filteredChildren.size()); });
        break;
    case ByMarkedCount:
        result = sortDescending(groups, [](const GroupPtr& g) { return markedCount(*g); });
        break;
    default:
        return {};
    }
    if (sortOrder != Descending)
        std::reverse(result.begin(), result.end());
    return result;
}
