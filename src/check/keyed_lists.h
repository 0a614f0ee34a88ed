// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <span>
#include <vector>

// Values listed by key in one block, made by counting, so that each key's values keep the
// order in which they were put: key k's are values[start[k] .. start[k + 1]).
template <typename Value> struct KeyedLists {
    std::vector<Value> values;
    std::vector<int> start;

    size_t keys() const { return start.empty() ? 0 : start.size() - 1; }
    std::span<const Value> of(size_t key) const {
        return {values.data() + start[key], values.data() + start[key + 1]};
    }
};

// Lists in `lists`, in the memory it already holds: `items(put)` calls put(key, value) for each
// value under each of its keys below `keys`, the same way both times it is called.
template <typename Value, typename Items>
void ListByKey(KeyedLists<Value>& lists, size_t keys, const Items& items) {
    std::vector<int>& start = lists.start;
    start.assign(keys + 1, 0);
    items([&start](size_t key, const Value&) { ++start[key + 1]; });
    std::partial_sum(start.begin(), start.end(), start.begin());
    lists.values.resize(start[keys]);
    // Each key's start serves as its cursor, which ends at the next key's start.
    items([&](size_t key, const Value& value) { lists.values[start[key]++] = value; });
    std::copy_backward(start.begin(), start.end() - 1, start.end());
    start[0] = 0;
}
