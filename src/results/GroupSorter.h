#pragma once

#include "scan/DuplicateGroup.h"

// Orders the visible groups by one of the four keys of the sort pop-up, largest key first
// or smallest first.
class GroupSorter {
public:
    enum SortType { BySize = 0, ByName = 2, ByFileCount = 3, ByMarkedCount = 4 };
    enum SortOrder { Ascending = 0, Descending = 1 };

    int sortType = BySize;
    int sortOrder = Descending;

    void reset() {
        sortType = BySize;
        sortOrder = Descending;
    }
    // Applies the pop-up item at `index`: 0, 2, 3, 4 choose the key, 6 and 7 the order;
    // any other index changes nothing.
    void choosePopupItem(int index);

    // A new sorted list; `groups` is not changed. The descending order is stable and the
    // ascending one its exact reverse, so ties come out in reverse input order there.
    GroupList sorted(const GroupList& groups) const;
};
