#pragma once

#include <algorithm>
#include <functional>

// A copy of `list` sorted by descending key. Stable: elements with equal keys keep their
// input order, so a list sorted first by one key and then by another keeps the first
// order among equal second keys. `key` is any callable (or member pointer) taking an
// element; its results are compared with operator<.
template <typename List, typename Key> List sortDesc(const List& list, Key key) {
    List sorted = list;
    std::stable_sort(sorted.begin(), sorted.end(), [&key](const auto& a, const auto& b) {
        return std::invoke(key, b) < std::invoke(key, a);
    });
    return sorted;
}
