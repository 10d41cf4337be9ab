#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

// A copy of `list` ordered by descending key; elements with equal keys keep their input
// order, so a second sort by another key preserves the first order among its ties. Each
// key is computed once.
template <typename T, typename KeyOf>
std::vector<T> sortDescending(const std::vector<T>& list, KeyOf keyOf) {
    using Key = decltype(keyOf(list.front()));
    std::vector<Key> keys;
    keys.reserve(list.size());
    for (const T& element : list)
        keys.push_back(keyOf(element));
    std::vector<size_t> order(list.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&keys](size_t a, size_t b) { return keys[b] < keys[a]; });
    std::vector<T> sorted;
    sorted.reserve(list.size());
    for (size_t index : order)
        sorted.push_back(list[index]);
    return sorted;
}
