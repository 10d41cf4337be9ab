#pragma once

#include "scan/SortDesc.h"

#include <numeric>
#include <vector>

// sortDesc over lists of a hundred thousand groups, with every key made once beforehand:
// `keys[i]` is the key of `list[i]`. Stable like sortDesc.
template <typename T, typename Key>
std::vector<T> sortDescendingByKeys(const std::vector<T>& list, const std::vector<Key>& keys) {
    std::vector<size_t> indexes(list.size());
    std::iota(indexes.begin(), indexes.end(), size_t{0});
    indexes = sortDesc(indexes, [&keys](size_t index) -> const Key& { return keys[index]; });
    std::vector<T> sorted;
    sorted.reserve(list.size());
    for (size_t index : indexes)
        sorted.push_back(list[index]);
    return sorted;
}

template <typename T, typename KeyOf>
std::vector<T> sortDescending(const std::vector<T>& list, KeyOf keyOf) {
    std::vector<decltype(keyOf(list.front()))> keys;
    keys.reserve(list.size());
    for (const T& element : list)
        keys.push_back(keyOf(element));
    return sortDescendingByKeys(list, keys);
}
