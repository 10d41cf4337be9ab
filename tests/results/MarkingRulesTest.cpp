/*
 * Tests how ResultsModel marks copies in duplicate groups. autoMarkVisibleGroups and
 * applyKeepOption pick one copy per group to keep and mark the rest, while setMarked changes a
 * single file. Each test gives its groups to the model with setMainGroups and calls
 * setUpForNewResult before any marking. It then reads the node states together with countMarked
 * and sizeOfMarkedFiles, to check that the counters follow every change. The parameterised cases
 * cover creation dates, missing dates, copies dated within one second, and copies flagged as
 * iPhoto or Photos items.
 */
#include "results/MarkingRules.h"
#include "ResultsFixtures.h"
#include "results/ResultsModel.h"

#include <QStringList>

namespace {
// One copy in a test group. Its name is also the label checked in the result, and its flags set
// isiPhotoNode and isPhotosNode.
struct Copy {
    QString name;
    QDateTime created;
    bool iPhoto = false;
    bool photos = false;
};

// The three booleans go, in order, to autoMarkVisibleGroups. kept names the one copy expected to
// stay unmarked, and what labels any failure.
struct KeepCase {
    const char* what;
    std::vector<Copy> copies;
    bool keepNewest;
    bool marksLibraryFirst;
    bool photosAppPresent;
    QString kept;
};

// Every copy is a 100-byte image, so n copies with one kept give 100·(n−1) marked bytes.
std::shared_ptr<DuplicateGroup> groupOf(const std::vector<Copy>& copies) {
    auto group = DuplicateGroup::init();
    for (const Copy& copy : copies) {
        auto file = makeFile(copy.name, 100, CategoryImages, copy.created);
        file->isiPhotoNode = copy.iPhoto;
        file->isPhotosNode = copy.photos;
        group->addMember(file);
    }
    return group;
}

class KeepCaseTest : public ResultsTest, public ::testing::WithParamInterface<KeepCase> {};
} // namespace

TEST_P(KeepCaseTest, MarksEveryCopyButTheOneKept) {
    const KeepCase& c = GetParam();
    auto group = groupOf(c.copies);
    ResultsModel model;
    model.setMainGroups(std::make_shared<GroupList>(GroupList{group}));
    model.setUpForNewResult();
    // setUpForNewResult comes after setMainGroups and before marking, as in every test here.
    model.autoMarkVisibleGroups(c.keepNewest, c.marksLibraryFirst, c.photosAppPresent);

    QStringList unmarked;
    for (const auto& file : group->children)
        if (file->state == 0)
            unmarked << file->fileName;
    EXPECT_EQ(unmarked, QStringList{c.kept}) << c.what;
    // Three copies leave 2 marked and 200 bytes; a single copy leaves 0 marked and 0 bytes.
    EXPECT_EQ(model.countMarked(), int(c.copies.size()) - 1) << c.what;
    EXPECT_EQ(model.sizeOfMarkedFiles(), 100u * (c.copies.size() - 1)) << c.what;
}

// An undated copy counts as the oldest and is never the newest. For two copies within one second,
// keep-newest spares the first listed (900 ms) and keep-oldest the second (100 ms). An iPhoto copy
// is spared when library copies go last and is marked when they go first. A Photos item follows
// the same library rules only when photosAppPresent is true; otherwise it is judged by its date
// like any other copy.
INSTANTIATE_TEST_SUITE_P(
    DatedRecords, KeepCaseTest,
    ::testing::Values(
        KeepCase{"keep newest",
                 {{"2019", utc(2019, 5, 1)}, {"2021", utc(2021, 5, 1)}, {"2020", utc(2020, 5, 1)}},
                 true,
                 false,
                 false,
                 "2021"},
        KeepCase{"keep oldest",
                 {{"2019", utc(2019, 5, 1)}, {"2021", utc(2021, 5, 1)}, {"2020", utc(2020, 5, 1)}},
                 false,
                 false,
                 false,
                 "2019"},
        KeepCase{"no date counts as the oldest",
                 {{"2020", utc(2020, 1, 1)}, {"undated", {}}, {"2021", utc(2021, 1, 1)}},
                 false,
                 false,
                 false,
                 "undated"},
        KeepCase{"no date is never the newest",
                 {{"undated", {}}, {"1971", utc(1971, 1, 1)}},
                 true,
                 false,
                 false,
                 "1971"},
        KeepCase{
            "same second, keep newest spares the first listed",
            {{"first", utc(2022, 3, 1, 10, 0, 0, 900)}, {"second", utc(2022, 3, 1, 10, 0, 0, 100)}},
            true,
            false,
            false,
            "first"},
        KeepCase{
            "same second, keep oldest spares the last listed",
            {{"first", utc(2022, 3, 1, 10, 0, 0, 900)}, {"second", utc(2022, 3, 1, 10, 0, 0, 100)}},
            false,
            false,
            false,
            "second"},
        KeepCase{"library copy spared when library copies go last",
                 {{"library", utc(2019, 1, 1), true},
                  {"old", utc(2020, 1, 1)},
                  {"new", utc(2021, 1, 1)}},
                 true,
                 false,
                 false,
                 "library"},
        KeepCase{"newest outside copy spared when library copies go first",
                 {{"library", utc(2019, 1, 1), true},
                  {"old", utc(2020, 1, 1)},
                  {"new", utc(2021, 1, 1)}},
                 true,
                 true,
                 false,
                 "new"},
        KeepCase{"Photos item marked first whatever its date",
                 {{"photos", utc(2023, 1, 1), false, true}, {"local", utc(2001, 1, 1)}},
                 true,
                 true,
                 true,
                 "local"},
        KeepCase{"Photos item spared when library copies go last",
                 {{"photos", utc(2001, 1, 1), false, true}, {"local", utc(2023, 1, 1)}},
                 true,
                 false,
                 true,
                 "photos"},
        KeepCase{"a Photos item is an ordinary copy without the Photos application",
                 {{"photos", utc(2023, 1, 1), false, true}, {"local", utc(2001, 1, 1)}},
                 true,
                 true,
                 false,
                 "photos"},
        KeepCase{"a single copy is never marked",
                 {{"alone", utc(2020, 1, 1)}},
                 true,
                 false,
                 false,
                 "alone"}));

TEST_F(ResultsTest, KeepOptionOneKeepsTheOldestAndTwoTheNewest) {
    auto group =
        groupOf({{"2019", utc(2019, 1, 1)}, {"2020", utc(2020, 1, 1)}, {"2021", utc(2021, 1, 1)}});
    ResultsModel model;
    model.setMainGroups(std::make_shared<GroupList>(GroupList{group}));
    model.setUpForNewResult();
    const auto unmarkedName = [&group] {
        QStringList names;
        for (const auto& file : group->children)
            if (file->state == 0)
                names << file->fileName;
        return names;
    };

    // Option 1 keeps the oldest copy, option 2 the newest, and option 0 clears every mark in the
    // group. Each call recomputes the marks instead of adding to them, which is why the count
    // stays at 2 after switching options.
    model.applyKeepOption(*group, 1, false, false);
    EXPECT_EQ(unmarkedName(), QStringList{"2019"});
    EXPECT_EQ(model.countMarked(), 2);
    model.applyKeepOption(*group, 2, false, false);
    EXPECT_EQ(unmarkedName(), QStringList{"2021"});
    EXPECT_EQ(model.countMarked(), 2);
    // Two 100-byte copies are marked.
    EXPECT_EQ(model.sizeOfMarkedFiles(), 200u);
    model.applyKeepOption(*group, 0, false, false);
    EXPECT_EQ(unmarkedName(), (QStringList{"2019", "2020", "2021"}));
    EXPECT_EQ(model.countMarked(), 0);
    EXPECT_EQ(model.sizeOfMarkedFiles(), 0u);
}

TEST_F(ResultsTest, KeepOneRuleRefusesTheLastUnmarkedCopy) {
    auto pair = makeCopies("pair", 2, 10);
    auto triple = makeCopies("triple", 3, 10);
    ResultsModel model;
    model.setMainGroups(std::make_shared<GroupList>(GroupList{pair, triple}));
    model.setUpForNewResult();
    using Change = ResultsModel::MarkChange;

    // setMarked refuses to mark the last unmarked copy of a group and leaves its state at 0.
    // Unmarking another copy makes room for it again.
    EXPECT_EQ(model.setMarked(*pair->children[0], true), Change::Marked);
    EXPECT_EQ(model.setMarked(*pair->children[1], true), Change::Refused);
    EXPECT_EQ(pair->children[1]->state, 0);

    EXPECT_EQ(model.setMarked(*triple->children[0], true), Change::Marked);
    EXPECT_EQ(model.setMarked(*triple->children[1], true), Change::Marked);
    EXPECT_EQ(model.setMarked(*triple->children[2], true), Change::Refused);
    EXPECT_EQ(model.setMarked(*triple->children[0], false), Change::Unmarked);
    EXPECT_EQ(model.setMarked(*triple->children[2], true), Change::Marked);
    // One file in the pair plus two in the triple, at 10 bytes each, gives 3 marked and 30 bytes.
    EXPECT_EQ(model.countMarked(), 3);
    EXPECT_EQ(model.sizeOfMarkedFiles(), 30u);
}

TEST_F(ResultsTest, RepeatedMarkOrUnmarkLeavesTheCountersAlone) {
    auto triple = makeCopies("triple", 3, 10);
    ResultsModel model;
    model.setMainGroups(std::make_shared<GroupList>(GroupList{triple}));
    model.setUpForNewResult();
    using Change = ResultsModel::MarkChange;

    // Unmarking an unmarked copy, or marking a marked one, reports Unchanged and leaves the count
    // and size as they were.
    EXPECT_EQ(model.setMarked(*triple->children[0], false), Change::Unchanged);
    EXPECT_EQ(model.countMarked(), 0);
    EXPECT_EQ(model.setMarked(*triple->children[0], true), Change::Marked);
    EXPECT_EQ(model.setMarked(*triple->children[0], true), Change::Unchanged);
    EXPECT_EQ(model.countMarked(), 1);
    EXPECT_EQ(model.sizeOfMarkedFiles(), 10u);
}
