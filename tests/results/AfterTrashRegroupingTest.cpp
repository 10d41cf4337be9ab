/*
 * Tests the helpers used after trashing. Groups with fewer than two members are removed while the
 * rest keep their order. stateAfterTrash tells apart groups left over, a cleaned category and
 * nothing left at all.
 */
#include "results/AfterTrashRegrouping.h"
#include "scan/FileInfoNode.h"

#include <gtest/gtest.h>

namespace {
std::shared_ptr<DuplicateGroup> groupOf(int members, quint64 size) {
    auto group = DuplicateGroup::init();
    for (int i = 0; i < members; ++i) {
        auto node = std::make_shared<FileInfoNode>();
        node->fileSize = size;
        group->addMember(node);
    }
    return group;
}
} // namespace

TEST(AfterTrashRegrouping, GroupsWithFewerThanTwoMembersLeaveInOrder) {
    GroupList groups = {groupOf(1, 1), groupOf(2, 2), groupOf(0, 3),
                        groupOf(1, 4), groupOf(3, 5), groupOf(1, 6)};
    // kept holds the same group pointers, so the comparison checks both identity and order: only
    // the two- and three-member groups remain.
    const GroupList kept = {groups[1], groups[4]};
    AfterTrashRegrouping::removeGroupsWithFewerThanTwoMembers(groups);
    EXPECT_EQ(groups, kept);
}

TEST(AfterTrashRegrouping, StateAfterTrash) {
    using AfterTrashRegrouping::State;
    const GroupList some = {groupOf(2, 1)};
    const GroupList none;
    EXPECT_EQ(AfterTrashRegrouping::stateAfterTrash(some, some), State::GroupsLeft);
    // An empty first list with a non-empty second gives CategoryCleaned; both empty gives
    // AllCleaned.
    EXPECT_EQ(AfterTrashRegrouping::stateAfterTrash(none, some), State::CategoryCleaned);
    EXPECT_EQ(AfterTrashRegrouping::stateAfterTrash(none, none), State::AllCleaned);
}
