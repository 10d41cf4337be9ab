/*
 * Creates groups and adds members, keeping both member lists, the back pointer and the size total
 * in step.
 */
#include "scan/DuplicateGroup.h"

#include "scan/FileInfoNode.h"

std::shared_ptr<DuplicateGroup> DuplicateGroup::init() { return std::make_shared<DuplicateGroup>(); }

void DuplicateGroup::addMember(const std::shared_ptr<FileInfoNode>& member) {
    member->parent = this;
    children.push_back(member);
    filteredChildren.push_back(member);
    groupSize += member->fileSize;
}
