#include "results/MarkingRules.h"

#include "scan/FileInfoNode.h"
#include "scan/SortDesc.h"

#include <algorithm>

namespace MarkingRules {
namespace {
struct RankedMember {
    qint64 creationSecond;
    int preferredForMarking; // 1 for the kind of copy marked first
    size_t position;
};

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
    for (const auto& member : file.parent->filteredChildren)
        if (member->state.load() == 0 && ++unmarked == 2)
            return true;
    return false;
}

Members markingOrder(const Members& shown, bool keepNewest, bool marksLibraryFirst,
                     bool photosAppPresent) {
    // Every key is read once: a creation date may need a time-zone conversion.
    std::vector<RankedMember> ranked;
    ranked.reserve(shown.size());
    for (size_t i = 0; i < shown.size(); ++i) {
        const bool library = isLibraryCopy(*shown[i], photosAppPresent);
        ranked.push_back({creationSecond(*shown[i]), library == marksLibraryFirst ? 1 : 0, i});
    }
    ranked = sortDesc(ranked, &RankedMember::creationSecond);
    if (keepNewest)
        std::reverse(ranked.begin(), ranked.end());
    ranked = sortDesc(ranked, &RankedMember::preferredForMarking);
    Members order;
    order.reserve(ranked.size());
    for (const RankedMember& entry : ranked)
        order.push_back(shown[entry.position]);
    return order;
}
} // namespace MarkingRules
