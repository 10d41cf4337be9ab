#pragma once

#include "scan/SortDesc.h"

#include <numeric>
#include <vector>

// sortDesc with each key computed once, for keys that are costly to make (lower-cased names)
// and lists of a hundred thousand groups. Stable like sortDesc.
template <typename T, typename KeyOf>
std::vector<T> sortDescending(const std::vector<T>& list, KeyOf keyOf) {
    using Key = decltype(keyOf(list.front()));
    std::vector<Key> keys;
    keys.reserve(list.size());
    for (const T& element : list)
        keys.push_back(keyOf(element));
    std::vector<size_t> indexes(list.size());
    std::iota(indexes.begin(), indexes.end(), size_t{0});
    indexes = sortDesc(indexes, [&keys](size_t index) -> const Key& { return keys[index]; });
    std::vector<T> sorted;
    sorted.reserve(list.size());
    for (size_t index : indexes)
        sorted.push_back(list[index]);
    return sorted;
}
