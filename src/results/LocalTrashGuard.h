#pragma once

#include "results/TrashItem.h"

// The checks a local file passes right before it goes to the trash: it is still the file the
// scan saw, and a copy of it that stays behind is still there, unchanged, as a file of its
// own. A trash run that skipped them could throw away the last copy of a file.
namespace LocalTrashGuard {
// Why the item must stay, or an empty text when it may go.
QString refusal(const TrashItem& item);
} // namespace LocalTrashGuard
