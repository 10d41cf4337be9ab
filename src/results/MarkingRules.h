#pragma once

#include "scan/DuplicateGroup.h"

class FileInfoNode;

// The rules that decide which copies of a group may be marked and which one is kept.
namespace MarkingRules {
using Members = DuplicateGroup::Members;

// True when marking one more shown member of `file`'s group still leaves one unmarked.
bool canMarkOneMore(const FileInfoNode& file);

// Newest first by creation time in whole seconds; no date counts as the oldest. Stable.
Members sortedByDate(const Members& members);
// Photo-library copies first (or last), keeping the given order within each kind. Which
// library counts depends on whether the photo application is present.
Members libraryCopiesFirst(const Members& members, bool photosAppPresent);
Members libraryCopiesLast(const Members& members, bool photosAppPresent);

// The shown members in marking order: every one but the last is marked, the last is kept.
// `keepNewest` spares the newest copy, otherwise the oldest; `marksLibraryFirst` spares a
// copy outside the photo libraries when the group has one.
Members markingOrder(const Members& shown, bool keepNewest, bool marksLibraryFirst,
                     bool photosAppPresent);
} // namespace MarkingRules
