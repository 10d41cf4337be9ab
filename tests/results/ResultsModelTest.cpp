/*
 * Exercises ResultsModel over a shared list of duplicate groups: duplicate counts and recoverable
 * size, the category view, name search and the marked-file counters. The fixture gives the model a
 * shared GroupList and then calls setUpForNewResult before any test reads visibleGroups. Search
 * text and the chosen category decide which groups are visible; the marked counters follow only
 * visible groups, while unmarkAll reaches hidden ones too.
 */
#include "results/ResultsModel.h"
#include "ResultsFixtures.h"

namespace {
class ResultsModelTest : public ResultsTest {
protected:
    // setMainGroups runs before setUpForNewResult so the first view is built from these groups;
    // main keeps the shared list alive for the model.
    void load(GroupList groups) {
        main = std::make_shared<GroupList>(std::move(groups));
        model.setMainGroups(main);
        model.setUpForNewResult();
    }
    std::shared_ptr<GroupList> main;
    ResultsModel model;
};
} // namespace

TEST_F(ResultsModelTest, CountsDuplicatesAndRecoverableSizeOfShownMembers) {
    auto two = makeCopies("a", 2, 1);
    auto three = makeCopies("b", 3, 1);
    auto four = makeCopies("c", 4, 1);
    // Each group counts its members beyond the first: 1 + 2 + 3 = 6.
    EXPECT_EQ(ResultsModel::duplicateCount({two, three, four}), 6);
    EXPECT_EQ(ResultsModel::duplicateCount({}), 0);

    auto sized = makeGroup({makeFile("x", 10), makeFile("y", 20), makeFile("z", 30)});
    // One member per group is left out of the total: 10 + 20 + 30 minus 10, the first and smallest
    // member, gives 50.
    EXPECT_EQ(ResultsModel::recoverableSize({sized}), 50u);
    EXPECT_EQ(ResultsModel::recoverableSize({}), 0u);
}

TEST_F(ResultsModelTest, GroupCategoryIsTheFirstMembersWhateverTheShownOnes) {
    auto mixed =
        makeGroup({makeFile("a.jpg", 5, CategoryImages), makeFile("a.pdf", 5, CategoryDocuments),
                   makeFile("b.pdf", 5, CategoryDocuments)});
    // Hiding the image member does not change the answer: the category comes from the first of all
    // members, not of the shown ones.
    mixed->filteredChildren.erase(mixed->filteredChildren.begin());
    EXPECT_EQ(ResultsModel::categoryOf(*mixed), CategoryImages);

    load({mixed});
    EXPECT_FALSE(model.showCategory(CategoryDocuments));
    EXPECT_TRUE(model.showCategory(CategoryImages));
    EXPECT_EQ(mixed->filteredChildren.size(), 3u); // the category view shows every member again
}

TEST_F(ResultsModelTest, FirstResultShowsAllCategoriesLargestFirst) {
    auto small = makeCopies("small", 2, 10);
    auto large = makeCopies("large", 2, 1000);
    load({small, large});
    EXPECT_EQ(model.visibleGroups(), (GroupList{large, small}));
    EXPECT_EQ(model.selectedCategoryName(), "All Categories");
    // Two groups of two copies give 2 duplicates, and 1000 + 10 bytes show as 1.01 KB, so sizes
    // are scaled by 1000 rather than 1024.
    EXPECT_EQ(model.duplicateCountText(), "All Categories: 2 duplicate(s) found 1.01 KB");
}

TEST_F(ResultsModelTest, SearchTrimsIgnoresCaseAndMatchesNamesOnly) {
    auto camera = makeGroup({makeFile("img_0042.jpg", 5, CategoryImages, {}, "/photos"),
                             makeFile("copy.jpg", 5, CategoryImages, {}, "/photos")});
    auto trip = makeCopies("Trip-IMG.png", 2, 5, CategoryImages);
    auto inFolder = makeGroup({makeFile("notes.txt", 5, CategoryDocuments, {}, "/IMG"),
                               makeFile("notes.txt", 5, CategoryDocuments, {}, "/img")});
    auto other = makeCopies("report.pdf", 2, 5, CategoryDocuments);
    load({camera, trip, inFolder, other});

    // Spaces and the tab are trimmed and case is ignored; inFolder is left out because IMG appears
    // only in its folder paths, not in its names.
    model.search(QStringLiteral("  IMG \t"));
    EXPECT_EQ(model.visibleGroups(), (GroupList{camera, trip}));

    model.search(QStringLiteral("copy"));
    ASSERT_EQ(model.visibleGroups(), GroupList{camera});
    EXPECT_EQ(camera->filteredChildren.size(), 2u); // a match shows the whole group

    model.search(QStringLiteral("nothing like this"));
    EXPECT_TRUE(model.visibleGroups().empty());
    EXPECT_EQ(model.duplicateCountText(), "There are no duplicates in this category");
}

TEST_F(ResultsModelTest, SearchTextIsLiteralNeverAPattern) {
    auto dotted = makeCopies("a.b(1)[x]*.txt", 2, 5);
    auto plain = makeCopies("axb1x.txt", 2, 5);
    load({dotted, plain});
    // Dots, parentheses, brackets and the star match only themselves: read as a regular expression
    // the needle would also match axb1x, yet plain stays hidden. A lone dot then matches both
    // groups through their extensions.
    model.search(QStringLiteral("a.b(1)[x]*"));
    EXPECT_EQ(model.visibleGroups(), GroupList{dotted});
    model.search(QStringLiteral("."));
    EXPECT_EQ(model.visibleGroups().size(), 2u);
}

TEST_F(ResultsModelTest, SearchInAllCategoriesKeepsScanOrderAndInACategorySorts) {
    auto small = makeCopies("holiday-small.jpg", 2, 10, CategoryImages);
    auto large = makeCopies("holiday-large.jpg", 2, 900, CategoryImages);
    auto doc = makeCopies("holiday.pdf", 2, 500, CategoryDocuments);
    load({small, large, doc});

    // With All Categories shown, results keep the order of the main list, small before large.
    model.search(QStringLiteral("holiday"));
    EXPECT_EQ(model.visibleGroups(), (GroupList{small, large, doc}));

    ASSERT_TRUE(model.showCategory(CategoryImages));
    model.search(QStringLiteral("holiday"));
    // Inside a category the same search sorts largest first.
    EXPECT_EQ(model.visibleGroups(), (GroupList{large, small}));

    // An empty search brings back the category's sorted list rather than scan order.
    model.search(QString());
    EXPECT_EQ(model.visibleGroups(), (GroupList{large, small}));
}

TEST_F(ResultsModelTest, CountersFollowTheVisibleGroupsAndNeverDrift) {
    auto photos = makeCopies("photo.jpg", 3, 100, CategoryImages);
    auto music = makeCopies("song.mp3", 2, 7, CategoryMusic);
    load({photos, music});

    model.search(QStringLiteral("photo"));
    // Two of the three 100-byte photo copies are marked while only photos are visible.
    ASSERT_EQ(model.setMarked(*photos->children[0], true), ResultsModel::MarkChange::Marked);
    ASSERT_EQ(model.setMarked(*photos->children[1], true), ResultsModel::MarkChange::Marked);
    EXPECT_EQ(model.countMarked(), 2);

    model.search(QStringLiteral("song")); // the marked group is hidden: the trash would skip it
    EXPECT_EQ(model.countMarked(), 0);
    EXPECT_EQ(model.sizeOfMarkedFiles(), 0u);

    model.unmarkAll(); // clears the hidden group as well
    EXPECT_EQ(markedCount(*photos), 0);

    // With everything shown again the count stays zero, because unmarkAll already cleared the
    // hidden marks, and markedText is empty.
    model.search(QString());
    EXPECT_EQ(model.countMarked(), 0);
    EXPECT_EQ(model.markedText(), QString());
}

TEST_F(ResultsModelTest, RecountAfterASearchBringsBackMarksOfShownGroups) {
    auto photos = makeCopies("photo.jpg", 3, 100, CategoryImages);
    auto music = makeCopies("song.mp3", 2, 7, CategoryMusic);
    load({photos, music});
    ASSERT_EQ(model.setMarked(*photos->children[0], true), ResultsModel::MarkChange::Marked);

    // Hiding the group drops its mark from the count; clearing the search recounts from member
    // states, so the mark and its 100 bytes come back.
    model.search(QStringLiteral("song"));
    EXPECT_EQ(model.countMarked(), 0);
    model.search(QString());
    EXPECT_EQ(model.countMarked(), 1);
    EXPECT_EQ(model.markedText(), "1 item(s) marked 100 bytes");
}

TEST_F(ResultsModelTest, UnmarkingAMarkNotCountedNeverGoesBelowZero) {
    auto photos = makeCopies("photo.jpg", 3, 100, CategoryImages);
    load({photos});
    photos->children[0]->state = 1; // a mark the counters never saw
    // Unmarking still reports Unmarked, and both counters stay at zero instead of going below it.
    EXPECT_EQ(model.setMarked(*photos->children[0], false), ResultsModel::MarkChange::Unmarked);
    EXPECT_EQ(model.countMarked(), 0);
    EXPECT_EQ(model.sizeOfMarkedFiles(), 0u);
}
