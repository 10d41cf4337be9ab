#include "results/GroupSorter.h"

#include "results/DescendingSort.h"
#include "scan/FileInfoNode.h"

#include <QString>
#include <algorithm>

namespace {
using GroupPtr = std::shared_ptr<DuplicateGroup>;

quint64 markedCount(const DuplicateGroup& group) {
    return quint64(std::count_if(group.filteredChildren.begin(), group.filteredChildren.end(),
                                 [](const auto& member) { return member->state.load() == 1; }));
}

QString lowerCasedFirstName(const DuplicateGroup& group) {
    return group.filteredChildren.empty() ? QString()
                                          : group.filteredChildren.front()->fileName.toLower();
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
        result = sortDescending(groups, [](const GroupPtr& g) { return lowerCasedFirstName(*g); });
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
