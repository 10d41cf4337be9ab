/*
 * Tests NameSearchIndex::groupsContaining, which takes the groups to search and a needle and
 * returns the groups whose member names contain it regardless of case. The cases cover case
 * folding of accented letters, that a needle never spans two member names, and that answers follow
 * the groups as passed in, even after refresh, pruning or replacement.
 */
#include "results/NameSearchIndex.h"
#include "ResultsFixtures.h"

TEST(NameSearchIndex, FoldsCaseBeyondAscii) {
    auto summer = makeCopies(QStringLiteral("ÉTÉ À PARIS.jpg"), 2, 1);
    auto street = makeCopies(QStringLiteral("Straße.png"), 2, 1);
    NameSearchIndex index;
    EXPECT_EQ(index.groupsContaining({summer, street}, QStringLiteral("été à")), GroupList{summer});
    // Folding maps one character to one character, so the sharp s never becomes two letters: the
    // SS spelling finds nothing, while the upper-case form with the sharp s itself finds the
    // group.
    EXPECT_EQ(index.groupsContaining({summer, street}, QStringLiteral("STRASSE")), GroupList{});
    EXPECT_EQ(index.groupsContaining({summer, street}, QStringLiteral("STRAßE")),
              GroupList{street});
}

TEST(NameSearchIndex, NeverMatchesAcrossTwoNames) {
    auto group = makeGroup({makeFile("end", 1), makeFile("start", 1)});
    NameSearchIndex index;
    EXPECT_TRUE(index.groupsContaining({group}, QStringLiteral("endstart")).empty());
    // Neither a lone NUL nor a needle that bridges the two names with a NUL in the middle may
    // match.
    EXPECT_TRUE(index.groupsContaining({group}, QString(QChar(0))).empty());
    EXPECT_TRUE(index.groupsContaining({group}, QStringLiteral("d") + QChar(0) + "s").empty());
}

TEST(NameSearchIndex, FollowsPrunedMembersAndReplacedGroups) {
    auto group =
        makeGroup({makeFile("alpha.txt", 1), makeFile("beta.txt", 1), makeFile("gamma.txt", 1)});
    NameSearchIndex index;
    index.refresh({group});
    ASSERT_EQ(index.groupsContaining({group}, "gamma"), GroupList{group});

    group->children.pop_back(); // a trash run removed a copy
    group->filteredChildren.pop_back();
    EXPECT_TRUE(index.groupsContaining({group}, "gamma").empty());

    auto replacement = makeCopies("delta.txt", 3, 1); // a new scan at the same position
    EXPECT_EQ(index.groupsContaining({replacement}, "delta"), GroupList{replacement});
    EXPECT_TRUE(index.groupsContaining({replacement}, "alpha").empty());
}
