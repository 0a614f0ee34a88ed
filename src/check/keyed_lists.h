// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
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

// `items(put)` calls put(key, value) for each value under each of its keys below `keys`, the
// same way both times it is called.
template <typename Value, typename Items>
KeyedLists<Value> ListByKey(size_t keys, const Items& items) {
    KeyedLists<Value> lists;
    lists.start.assign(keys + 1, 0);
    items([&lists](size_t key, const Value&) { ++lists.start[key + 1]; });
    for (size_t k = 0; k < keys; ++k) {
        lists.start[k + 1] += lists.start[k];
    }
    lists.values.resize(lists.start[keys]);
    std::vector<int> next(lists.start.begin(), lists.start.end() - 1);
    items([&](size_t key, const Value& value) { lists.values[next[key]++] = value; });
    return lists;
}
