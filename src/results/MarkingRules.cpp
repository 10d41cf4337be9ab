#include "results/MarkingRules.h"

#include "results/DescendingSort.h"
#include "scan/FileInfoNode.h"

#include <algorithm>

namespace MarkingRules {
namespace {
using MemberPtr = std::shared_ptr<FileInfoNode>;

qint64 creationSecond(const FileInfoNode& file) {
    // Whole seconds, cut toward zero, so copies made within one second tie.
    return file.createDate.isValid() ? file.createDate.toMSecsSinceEpoch() / 1000 : 0;
}

bool isLibraryCopy(const FileInfoNode& file, bool photosAppPresent) {
    return photosAppPresent ? file.isPhotosNode : file.isiPhotoNode;
}
} // namespace

bool canMarkOneMore(const FileInfoNode& file) {
    if (!file.parent)
        return false;
    int unmarked = 0;
    for (const MemberPtr& member : file.parent->filteredChildren)
        if (member->state.load() == 0 && ++unmarked == 2)
            return true;
    return false;
}

Members sortedByDate(const Members& members) {
    return sortDescending(members, [](const MemberPtr& m) { return creationSecond(*m); });
}

Members libraryCopiesFirst(const Members& members, bool photosAppPresent) {
    return sortDescending(members, [photosAppPresent](const MemberPtr& m) {
        return isLibraryCopy(*m, photosAppPresent) ? 1 : 0;
    });
}

Members libraryCopiesLast(const Members& members, bool photosAppPresent) {
    return sortDescending(members, [photosAppPresent](const MemberPtr& m) {
        return isLibraryCopy(*m, photosAppPresent) ? 0 : 1;
    });
}

Members markingOrder(const Members& shown, bool keepNewest, bool marksLibraryFirst,
                     bool photosAppPresent) {
    Members order = sortedByDate(shown);
    if (keepNewest)
        std::reverse(order.begin(), order.end());
    return marksLibraryFirst ? libraryCopiesFirst(order, photosAppPresent)
                             : libraryCopiesLast(order, photosAppPresent);
}
} // namespace MarkingRules
