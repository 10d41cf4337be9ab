/*
 * Tests sortDesc on std::vector and QList, with keys given as member pointers or lambdas. Each
 * case checks that it returns a new container ordered by descending key and that equal keys keep
 * their input order.
 */
#include "scan/SortDesc.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <gtest/gtest.h>
#include <vector>

namespace {
struct Item {
    QString name;
    int date;
    QString library;
};

QStringList namesOf(const std::vector<Item>& items) {
    QStringList names;
    for (const Item& item : items)
        names.append(item.name);
    return names;
}
} // namespace

TEST(SortDesc, EmptyListGivesEmptyList) {
    // A pointer to a data member works as the key as well as a callable does.
    EXPECT_TRUE(sortDesc(std::vector<Item>{}, &Item::date).empty());
    EXPECT_TRUE(sortDesc(QList<int>{}, [](int v) { return v; }).isEmpty());
}

TEST(SortDesc, SortsACopyByDescendingKeyKeepingTiesInInputOrder) {
    const std::vector<Item> input = {{"a", 1, ""}, {"b", 3, ""}, {"c", 2, ""},
                                     {"d", 3, ""}, {"e", 1, ""}, {"f", 3, ""}};
    const std::vector<Item> sorted = sortDesc(input, &Item::date);
    // Key 3 gives b, d, f in input order, then key 2 gives c, then key 1 gives a, e.
    EXPECT_EQ(namesOf(sorted), QStringList({"b", "d", "f", "c", "a", "e"}));
    // The input is left untouched because sortDesc sorts a copy.
    EXPECT_EQ(namesOf(input), QStringList({"a", "b", "c", "d", "e", "f"}));
}

TEST(SortDesc, SecondSortKeepsTheFirstOrderAmongEqualKeys) {
    const std::vector<Item> input = {{"old-x", 1, "x"}, {"new-y", 9, "y"}, {"mid-x", 5, "x"},
                                     {"new-x", 9, "x"}, {"old-y", 2, "y"}, {"none", 7, ""}};
    const auto byDate = sortDesc(input, &Item::date);
    // Libraries are compared as strings, so "y" comes before "x" before "". Inside each library
    // the earlier date order survives: new-y(9), old-y(2), then new-x(9), mid-x(5), old-x(1).
    const auto byLibrary = sortDesc(byDate, [](const Item& item) { return item.library; });
    EXPECT_EQ(namesOf(byLibrary),
              QStringList({"new-y", "old-y", "new-x", "mid-x", "old-x", "none"}));
}

TEST(SortDesc, UsesTheKeysOwnComparison) {
    const QList<QDateTime> dates = {QDateTime(QDate(2020, 1, 1), QTime(0, 0)),
                                    QDateTime(QDate(2024, 6, 1), QTime(0, 0)),
                                    QDateTime(QDate(2022, 3, 1), QTime(0, 0))};
    // QDateTime's own ordering is used, so the latest value comes first.
    const auto sorted = sortDesc(dates, [](const QDateTime& d) { return d; });
    EXPECT_EQ(sorted, QList<QDateTime>({dates[1], dates[2], dates[0]}));
}
