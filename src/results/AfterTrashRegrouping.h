#pragma once

#include "scan/DuplicateGroup.h"

#include <QString>

// The results view after a trash run has taken files out of their groups.
namespace AfterTrashRegrouping {
inline const QString categoryCleanedText =
    QStringLiteral("All duplicates in this category have been cleaned");
inline const QString noDuplicatesInCategoryText =
    QStringLiteral("There are no duplicates in this category");

enum class State {
    GroupsLeft,      // the visible groups still hold duplicates
    CategoryCleaned, // the shown category is empty, others are not
    AllCleaned,      // no duplicate is left in the whole scan
};

// Drops every group left with fewer than two members, keeping the order of the rest.
void removeGroupsWithFewerThanTwoMembers(GroupList& groups);
State stateAfterTrash(const GroupList& visibleGroups, const GroupList& allGroups);
} // namespace AfterTrashRegrouping
