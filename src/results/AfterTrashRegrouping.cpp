/*
 * Cleans up the group list after a trash run and tells which of three states the results view is
 * in.
 */
#include "results/AfterTrashRegrouping.h"

namespace AfterTrashRegrouping {
void removeGroupsWithFewerThanTwoMembers(GroupList& groups) {
    // A group that has lost all but one member no longer holds a duplicate.
    std::erase_if(groups, [](const std::shared_ptr<DuplicateGroup>& group) {
        return group->children.size() < 2;
    });
}

State stateAfterTrash(const GroupList& visibleGroups, const GroupList& allGroups) {
    if (!visibleGroups.empty())
        return State::GroupsLeft;
    // Visible groups decide first. Only with none visible does an empty full list mean nothing is
    // left anywhere.
    return allGroups.empty() ? State::AllCleaned : State::CategoryCleaned;
}
} // namespace AfterTrashRegrouping
