/*
 * Checks the starting state of scan list entries, drive folders and duplicate groups, and the
 * bookkeeping that addMember does.
 */
#include "scan/DuplicateGroup.h"
#include "scan/FileInfoNode.h"
#include "scan/FilePathNode.h"
#include "scan/GDFoldersList.h"

#include <gtest/gtest.h>

TEST(ScanRecords, NewScanListEntryIsChecked) {
    const auto entry = FilePathNode::initWithPathForFile("/home/user/Pictures");
    EXPECT_EQ(entry->filePath, "/home/user/Pictures");
    EXPECT_EQ(entry->state, 1);
    EXPECT_FALSE(entry->googleDriveFolder);
}

TEST(ScanRecords, NewDriveFolderIsExpandableWithEmptyNameAndNoChildren) {
    const auto folder = GDFoldersList::init();
    EXPECT_TRUE(folder->isExpandable);
    EXPECT_TRUE(folder->folderName.isEmpty());
    // folderName starts as an empty but non-null string, while the path and id below start null;
    // the checks tell these two states apart.
    EXPECT_FALSE(folder->folderName.isNull());
    EXPECT_TRUE(folder->children.empty());
    EXPECT_TRUE(folder->folderAbsPath.isNull());
    EXPECT_TRUE(folder->folderId.isNull());
}

TEST(ScanRecords, GroupAddsMembersToBothListsAndSumsTheirSizes) {
    const auto group = DuplicateGroup::init();
    EXPECT_TRUE(group->children.empty());
    EXPECT_TRUE(group->filteredChildren.empty());
    EXPECT_EQ(group->groupSize, 0u);
    auto first = std::make_shared<FileInfoNode>();
    // 0xFFFFFFFF0 does not fit in 32 bits, so the expected sum only matches if groupSize adds up
    // in a wider type.
    first->fileSize = 0xFFFFFFFF0ull;
    auto second = std::make_shared<FileInfoNode>();
    second->fileSize = 0xFFFFFFFF0ull;
    group->addMember(first);
    group->addMember(second);
    // One member goes into both the full list and the filtered list, in the order it was added.
    EXPECT_EQ(group->children, DuplicateGroup::Members({first, second}));
    EXPECT_EQ(group->filteredChildren, DuplicateGroup::Members({first, second}));
    EXPECT_EQ(group->groupSize, 2 * 0xFFFFFFFF0ull);
    // addMember also points each member back at its group through a raw pointer.
    EXPECT_EQ(first->parent, group.get());
    EXPECT_EQ(second->parent, group.get());
}
