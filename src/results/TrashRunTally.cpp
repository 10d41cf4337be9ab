/*
 * Applies a finished TrashRun to the scan records on the GUI thread. Each reached item's result
 * sets isMoveToTrash; failures go to the not-trashed list, and successes are counted by source,
 * with their groups collected. Groups are pruned afterwards, once each, even when several of their
 * members went.
 */
#include "results/TrashRunTally.h"

#include <algorithm>
#include <set>

namespace {
bool hasLeft(const std::shared_ptr<FileInfoNode>& member) {
    // A member counts as gone only when it was both moved and is still marked.
    return member->isMoveToTrash && member->state.load() == 1;
}

void removeMembersThatLeft(DuplicateGroup& group) {
    for (const auto& member : group.children)
        if (hasLeft(member))
            group.groupSize -= std::min(group.groupSize, member->fileSize);
    std::erase_if(group.children, hasLeft);
    std::erase_if(group.filteredChildren, hasLeft);
}
} // namespace

TrashRunTally applyTrashRun(const TrashRun& run) {
    TrashRunTally tally;
    // The set collects each group once, by address.
    std::set<DuplicateGroup*> touchedGroups;
    const auto& items = run.items();
    const auto& results = run.results();
    for (size_t i = 0; i < items.size(); ++i) {
        const TrashItem& item = items[i];
        const TrashItemResult& result = results[i];
        if (result.status == TrashItemResult::Status::NotReached)
            continue;
        // A failed item gets false here, which keeps it in its group, and its mark stays.
        item.node->isMoveToTrash = result.status == TrashItemResult::Status::Trashed;
        if (!item.node->isMoveToTrash) {
            tally.arrFileNotTrashed.push_back({item.node, result.reason});
            continue;
        }
        ++tally.countTrashed;
        tally.sizeTrashed += item.file.size;
        // Photos items count as library items; every other source, iPhoto and Drive included,
        // counts as folder items.
        if (item.file.source == TrashSource::Photos)
            ++tally.countTrashedLibraryItems;
        else
            ++tally.countTrashedFolderItems;
        // An item without a group is counted, but no group is pruned for it.
        if (item.group)
            touchedGroups.insert(item.group.get());
    }
    for (DuplicateGroup* group : touchedGroups)
        removeMembersThatLeft(*group);
    return tally;
}
