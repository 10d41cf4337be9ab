/*
 * Keeps the results view as plain data. The scan's groups live in arrMainGroup, and each view
 * change (new result, category, search) builds a list from them, sorts it with groupSorter and
 * installs it through setVisibleGroups, which recounts the marks. A mark is the state value 1 on a
 * file node. Single marks adjust the two counters in place, while bulk operations rewrite states
 * and then recount. nameIndex is refreshed for each new result before search uses it.
 */
#include "results/ResultsModel.h"

#include "results/MarkingRules.h"
#include "scan/CommonFuncs.h"
#include "scan/FileCategories.h"
#include "scan/FileInfoNode.h"

#include <algorithm>

namespace {
// Shown members are always a subset of all members in the same order, so equal sizes mean
// equal lists and the copy can be skipped.
void showAllMembers(DuplicateGroup& group) {
    if (group.filteredChildren.size() != group.children.size())
        group.filteredChildren = group.children;
}

} // namespace

ResultsModel::ResultsModel() : arrMainGroup(std::make_shared<GroupList>()) {}

void ResultsModel::setMainGroups(std::shared_ptr<GroupList> groups) {
    // A null list means no result; an empty list takes its place so every later dereference holds.
    arrMainGroup = groups ? std::move(groups) : std::make_shared<GroupList>();
}

void ResultsModel::setUpForNewResult() {
    selectedCategoryIndex = allCategories;
    groupSorter.reset();
    nameIndex.refresh(*arrMainGroup); // made now so that no keystroke waits for it
    setVisibleGroups(groupSorter.sorted(*arrMainGroup));
}

bool ResultsModel::showCategory(int code) {
    GroupList groups = groupsOfCategory(*arrMainGroup, code);
    if (groups.empty())
        return false;
    showCategoryGroups(code, groups);
    return true;
}

void ResultsModel::showCategoryGroups(int code, const GroupList& groups) {
    selectedCategoryIndex = code;
    setVisibleGroups(groupSorter.sorted(groups));
}

void ResultsModel::showAllCategories() {
    selectedCategoryIndex = allCategories;
    // Restores the members an earlier search hid before the groups are listed again.
    for (const auto& group : *arrMainGroup)
        showAllMembers(*group);
    setVisibleGroups(groupSorter.sorted(*arrMainGroup));
}

void ResultsModel::search(const QString& text) {
    const QString needle = text.trimmed();
    GroupList found;
    // An empty search lists only groups that still show at least two members.
    if (needle.isEmpty()) {
        for (const auto& group : *arrMainGroup)
            if (group->filteredChildren.size() >= 2)
                found.push_back(group);
        found = groupSorter.sorted(found);
    } else {
        // Non-empty text is looked up in nameIndex across every group of the scan.
        found = nameIndex.groupsContaining(*arrMainGroup, needle);
    }
    if (selectedCategoryIndex != allCategories)
        found = groupSorter.sorted(groupsOfCategory(found, selectedCategoryIndex));
    setVisibleGroups(std::move(found));
}

void ResultsModel::resortVisibleGroups() {
    // Only the order changes, so the marks and counters stay valid without a recount.
    arrGroups = groupSorter.sorted(arrGroups);
}

GroupList ResultsModel::groupsOfCategory(const GroupList& from, int code) {
    GroupList groups;
    for (const auto& group : from) {
        if (categoryOf(*group) != code)
            continue;
        showAllMembers(*group);
        groups.push_back(group);
    }
    return groups;
}

ResultsModel::MarkChange ResultsModel::setMarked(FileInfoNode& file, bool marked) {
    // State 1 means marked; a request matching the current state returns early so the counters are
    // never counted twice.
    if ((file.state.load() == 1) == marked)
        return MarkChange::Unchanged;
    if (!marked) {
        unmark(file);
        return MarkChange::Unmarked;
    }
    // When MarkingRules refuses, the file stays unmarked and the counters are untouched.
    if (!MarkingRules::canMarkOneMore(file))
        return MarkChange::Refused;
    mark(file);
    return MarkChange::Marked;
}

void ResultsModel::applyKeepOption(DuplicateGroup& group, int option, bool marksLibraryFirst,
                                   bool photosAppPresent) {
    // Marks on the shown members are cleared first, so option 0 leaves the group unmarked and
    // options 1 and 2 start from nothing.
    for (const auto& member : group.filteredChildren)
        if (member->state.load() == 1)
            unmark(*member);
    if (option != 1 && option != 2)
        return;
    const auto order = MarkingRules::markingOrder(group.filteredChildren, option == 2,
                                                  marksLibraryFirst, photosAppPresent);
    // Every entry but the last is marked, and the last is the copy kept: an order [a, b, c] marks
    // a and b. Writing i + 1 < size keeps an empty order from underflowing.
    for (size_t i = 0; i + 1 < order.size(); ++i)
        mark(*order[i]);
}

void ResultsModel::autoMarkVisibleGroups(bool keepNewest, bool marksLibraryFirst,
                                         bool photosAppPresent) {
    // Marks are cleared across the whole scan, then states are written directly and counted once,
    // so the counters reflect only the visible groups.
    unmarkAll();
    for (const auto& group : arrGroups) {
        const auto order = MarkingRules::markingOrder(group->filteredChildren, keepNewest,
                                                      marksLibraryFirst, photosAppPresent);
        for (size_t i = 0; i + 1 < order.size(); ++i)
            order[i]->state = 1;
    }
    recount();
}

void ResultsModel::unmarkAll() {
    for (const auto& group : *arrMainGroup)
        for (const auto& member : group->children)
            member->state = 0;
    markedCount = 0;
    markedSize = 0;
}

void ResultsModel::recount() {
    // Only shown members of visible groups are counted; marks on hidden groups or members are left
    // out.
    markedCount = 0;
    markedSize = 0;
    for (const auto& group : arrGroups)
        for (const auto& member : group->filteredChildren)
            if (member->state.load() == 1) {
                ++markedCount;
                markedSize += member->fileSize;
            }
}

int ResultsModel::categoryOf(const DuplicateGroup& group) {
    // A group without members falls back to the Others category.
    return group.children.empty() ? CategoryOthers : group.children.front()->fileCategory;
}

qint64 ResultsModel::duplicateCount(const GroupList& groups) {
    qint64 count = 0;
    for (const auto& group : groups)
        count += qint64(group->filteredChildren.size()) - 1;
    return count;
}

quint64 ResultsModel::recoverableSize(const GroupList& groups) {
    quint64 size = 0;
    for (const auto& group : groups)
        for (size_t i = 1; i < group->filteredChildren.size(); ++i)
            size += group->filteredChildren[i]->fileSize;
    return size;
}

QString ResultsModel::selectedCategoryName() const {
    switch (selectedCategoryIndex) {
    case CategoryDocuments:
        return QStringLiteral("Documents");
    case CategoryImages:
        return QStringLiteral("Images");
    case CategoryMusic:
        return QStringLiteral("Music");
    case CategoryVideos:
        return QStringLiteral("Videos");
    case CategoryArchives:
        return QStringLiteral("Archives");
    case CategoryOthers:
        return QStringLiteral("Others");
    default:
        return QStringLiteral("All Categories");
    }
}

QString ResultsModel::duplicateCountText() const {
    if (arrGroups.empty())
        return QStringLiteral("There are no duplicates in this category");
    // Gives, for example, "Images: 3 duplicate(s) found" followed by the recoverable size in
    // units.
    return QStringLiteral("%1: %2 duplicate(s) found %3")
        .arg(selectedCategoryName())
        .arg(duplicateCount(arrGroups))
        .arg(CommonFuncs::getSizeInUnits(recoverableSize(arrGroups)));
}

QString ResultsModel::markedText() const {
    if (markedCount == 0)
        return {};
    return QStringLiteral("%1 item(s) marked %2")
        .arg(markedCount)
        .arg(CommonFuncs::getSizeInUnits(markedSize));
}

void ResultsModel::setVisibleGroups(GroupList groups) {
    arrGroups = std::move(groups);
    recount();
}

void ResultsModel::mark(FileInfoNode& file) {
    file.state = 1;
    ++markedCount;
    markedSize += file.fileSize;
}

void ResultsModel::unmark(FileInfoNode& file) {
    file.state = 0;
    // A file can be unmarked in a group the counters do not include, so both are clamped at zero
    // and the unsigned size cannot wrap.
    markedCount = std::max(0, markedCount - 1);
    markedSize -= std::min(markedSize, file.fileSize);
}
