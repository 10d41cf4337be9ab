#pragma once

#include "results/GroupSorter.h"
#include "results/NameSearchIndex.h"
#include "scan/DuplicateGroup.h"

#include <QString>
#include <memory>

class FileInfoNode;

// The state of the results view without any widget: the scan's groups, the visible groups
// with their category, search and sort, the marks and their two counters.
//
// The counters are recounted from the marks of the visible groups whenever those groups are
// rebuilt or marked in bulk, so they always equal what a trash run would take.
class ResultsModel {
public:
    enum class MarkChange { Unchanged, Marked, Unmarked, Refused };
    static constexpr int allCategories = -1;

    ResultsModel();

    void setMainGroups(std::shared_ptr<GroupList> groups);
    const std::shared_ptr<GroupList>& mainGroups() const { return arrMainGroup; }
    const GroupList& visibleGroups() const { return arrGroups; }
    int selectedCategory() const { return selectedCategoryIndex; }
    GroupSorter& sorter() { return groupSorter; }
    const GroupSorter& sorter() const { return groupSorter; }

    // Every group of every category, sorted by size, largest first; key and order reset.
    void setUpForNewResult();
    // False when no group belongs to `code`; the view then stays as it was.
    bool showCategory(int code);
    // Shows `groups`, the result of groupsOfCategory for `code`, as that category.
    void showCategoryGroups(int code, const GroupList& groups);
    void showAllCategories();
    // Groups with a shown member whose name holds the trimmed text, ignoring case.
    void search(const QString& text);
    void resortVisibleGroups();

    // The groups of `from` whose category is `code`, each with all its members shown again.
    static GroupList groupsOfCategory(const GroupList& from, int code);

    MarkChange setMarked(FileInfoNode& file, bool marked);
    // Applies the per-group keep option: 0 only unmarks, 1 keeps the oldest, 2 the newest.
    void applyKeepOption(DuplicateGroup& group, int option, bool marksLibraryFirst,
                         bool photosAppPresent);
    void autoMarkVisibleGroups(bool keepNewest, bool marksLibraryFirst, bool photosAppPresent);
    // Clears the marks of every group of the scan, hidden ones included.
    void unmarkAll();
    void recount();

    int countMarked() const { return markedCount; }
    quint64 sizeOfMarkedFiles() const { return markedSize; }

    static int categoryOf(const DuplicateGroup& group);
    static qint64 duplicateCount(const GroupList& groups);
    static quint64 recoverableSize(const GroupList& groups);
    QString selectedCategoryName() const;
    // The count label: the visible duplicates with their recoverable size.
    QString duplicateCountText() const;
    // The marked label; empty when nothing is marked.
    QString markedText() const;

private:
    void setVisibleGroups(GroupList groups);
    void mark(FileInfoNode& file);
    void unmark(FileInfoNode& file);

    std::shared_ptr<GroupList> arrMainGroup;
    GroupList arrGroups;
    int selectedCategoryIndex = allCategories;
    GroupSorter groupSorter;
    NameSearchIndex nameIndex;
    int markedCount = 0;
    quint64 markedSize = 0;
};
