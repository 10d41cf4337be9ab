/*
 * Tests GroupSorter, which is set through popup item indexes and returns a sorted copy of a group
 * list. Items 0, 2, 3 and 4 choose the key and items 6 and 7 the order; items 1, 5, 8 and -1
 * change nothing. reset returns the sorter to size, descending. The cases show that order 7 puts
 * the largest first with ties in input order, and order 6 gives that list exactly reversed, ties
 * included.
 */
#include "results/GroupSorter.h"
#include "ResultsFixtures.h"

#include <QStringList>

namespace {
struct SortCase {
    int popupKey;
    int popupOrder;
    QStringList expected; // group labels, first to last
};

// Four groups with ties in every key: A and C share a size, B and D a lower-cased name and
// a file count, A and D a marked count.
class GroupSorterTest : public ResultsTest, public ::testing::WithParamInterface<SortCase> {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        // File sizes put A and C level above B, and B above D.
        auto a = makeGroup({makeFile("b.txt", 150), makeFile("b.txt", 150)});
        auto b = makeGroup({makeFile("A.txt", 40), makeFile("x", 30), makeFile("y", 30)});
        auto c = makeGroup({makeFile("c.txt", 150), makeFile("c.txt", 150)});
        auto d = makeGroup({makeFile("a.txt", 20), makeFile("z", 20), makeFile("w", 10)});
        b->children[1]->state = 1;
        b->children[2]->state = 1;
        c->children[1]->state = 1;
        groups = {a, b, c, d};
        labels = {{a.get(), "A"}, {b.get(), "B"}, {c.get(), "C"}, {d.get(), "D"}};
    }

    // Uses map::at, so a group not built in SetUp throws instead of getting an empty label.
    QStringList labelsOf(const GroupList& list) const {
        QStringList result;
        for (const auto& group : list)
            result << labels.at(group.get());
        return result;
    }

    GroupList groups;
    std::map<const DuplicateGroup*, QString> labels;
};
} // namespace

TEST_P(GroupSorterTest, OrdersByKeyWithStableTiesAndReversedAscending) {
    GroupSorter sorter;
    sorter.choosePopupItem(GetParam().popupKey);
    sorter.choosePopupItem(GetParam().popupOrder);
    const GroupList before = groups;
    EXPECT_EQ(labelsOf(sorter.sorted(groups)), GetParam().expected);
    EXPECT_EQ(groups, before); // the input list is left as it was
}

// Key 0 with order 7 gives A, C, B, D: largest first, with A before C as listed. Order 6 gives D,
// B, C, A, the exact reverse, so the tie flips too. Keys 2, 3 and 4 follow the same pattern for
// name, file count and marked count.
INSTANTIATE_TEST_SUITE_P(
    EveryKeyBothOrders, GroupSorterTest,
    ::testing::Values(SortCase{0, 7, {"A", "C", "B", "D"}}, SortCase{0, 6, {"D", "B", "C", "A"}},
                      SortCase{2, 7, {"C", "A", "B", "D"}}, SortCase{2, 6, {"D", "B", "A", "C"}},
                      SortCase{3, 7, {"B", "D", "A", "C"}}, SortCase{3, 6, {"C", "A", "D", "B"}},
                      SortCase{4, 7, {"B", "C", "A", "D"}}, SortCase{4, 6, {"D", "A", "C", "B"}}));

TEST(GroupSorterPopup, ItemsOneAndFiveAndUnknownIndexesChangeNothing) {
    GroupSorter sorter;
    sorter.choosePopupItem(3);
    sorter.choosePopupItem(6);
    for (int index : {1, 5, 8, -1}) {
        sorter.choosePopupItem(index);
        // Each ignored index leaves the key at 3 and the order at 0, as items 3 and 6 set them.
        EXPECT_EQ(sorter.sortType, 3);
        EXPECT_EQ(sorter.sortOrder, 0);
    }
    sorter.reset();
    EXPECT_EQ(sorter.sortType, GroupSorter::BySize);
    EXPECT_EQ(sorter.sortOrder, GroupSorter::Descending);
}

TEST(GroupSorterPopup, NameKeyIgnoresCase) {
    auto b = makeCopies("b.txt", 2, 1);
    auto upperA = makeCopies("A.txt", 2, 1);
    auto c = makeCopies("c.txt", 2, 1);
    GroupSorter sorter;
    sorter.choosePopupItem(GroupSorter::ByName);
    // The lower-cased names c, b and a sort as c, b, A by default, and as A, b, c after item 6.
    EXPECT_EQ(sorter.sorted({b, upperA, c}), (GroupList{c, b, upperA}));
    sorter.choosePopupItem(6);
    EXPECT_EQ(sorter.sorted({b, upperA, c}), (GroupList{upperA, b, c}));
}

TEST(GroupSorterPopup, NamesBeyondAsciiSortByTheirLowerCasedCharacters) {
    auto zoe = makeCopies(QStringLiteral("Zoe.txt"), 2, 1);
    auto emile = makeCopies(QStringLiteral("Émile.txt"), 2, 1);
    auto adam = makeCopies(QStringLiteral("adam.txt"), 2, 1);
    auto eve = makeCopies(QStringLiteral("eve.txt"), 2, 1);
    GroupSorter sorter;
    sorter.choosePopupItem(GroupSorter::ByName);
    // Compared as lower-cased characters, é (U+00E9) ranks above z (U+007A), so Émile comes ahead
    // of Zoe in the default order.
    EXPECT_EQ(sorter.sorted({zoe, emile, adam, eve}), (GroupList{emile, zoe, eve, adam}));
}
