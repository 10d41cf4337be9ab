#pragma once

#include <memory>
#include <vector>

#include <QtGlobal>

class FileInfoNode;

// One set of files with the same key. The group owns its members; a member's `parent`
// points back without owning.
class DuplicateGroup {
public:
    using Members = std::vector<std::shared_ptr<FileInfoNode>>;

    static std::shared_ptr<DuplicateGroup> init();

    // Appends to both lists, points the member back at this group and adds its size.
    void addMember(const std::shared_ptr<FileInfoNode>& member);

    Members children;         // every member, in the order it joined
    Members filteredChildren; // the members currently shown
    quint64 groupSize = 0;    // the sum of the members' sizes
};

using GroupList = std::vector<std::shared_ptr<DuplicateGroup>>;
