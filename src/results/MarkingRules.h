#pragma once

#include "scan/DuplicateGroup.h"

class FileInfoNode;

// The rules that decide which copies of a group may be marked and which one is kept.
namespace MarkingRules {
using Members = DuplicateGroup::Members;

// True when marking one more shown member of `file`'s group still leaves one unmarked.
bool canMarkOneMore(const FileInfoNode& file);

// The shown members in marking order: every one but the last is marked, the last is kept.
// The members are ordered newest first by creation time in whole seconds (no date counts as
// the oldest), reversed as a whole when `keepNewest`, then photo-library copies are put
// first (`marksLibraryFirst`) or last; each step is stable, so ties keep the order before
// it. Which library counts depends on whether the photo application is present.
Members markingOrder(const Members& shown, bool keepNewest, bool marksLibraryFirst,
                     bool photosAppPresent);
} // namespace MarkingRules
