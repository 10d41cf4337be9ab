#pragma once

#include "scan/DuplicateGroup.h"

#include <QString>
#include <memory>
#include <vector>

// The case-folded names of each group's shown members in one string per group, so that a
// keystroke searches a hundred thousand strings instead of a million names. An entry is
// remade whenever its group or its number of shown members no longer matches.
class NameSearchIndex {
public:
    // Remakes the entries that no longer match `groups`.
    void refresh(const GroupList& groups);
    // The groups, in order, with a shown member whose name contains `text` ignoring case.
    // `text` must not be empty.
    GroupList groupsContaining(const GroupList& groups, const QString& text);

private:
    struct Entry {
        std::weak_ptr<DuplicateGroup> group;
        size_t memberCount = 0;
        QString foldedNames; // separated by a character no file name holds
    };
    bool matches(const Entry& entry, const std::shared_ptr<DuplicateGroup>& group) const;

    std::vector<Entry> entries; // parallel to the groups last refreshed
};
