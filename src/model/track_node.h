// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "library/track_type.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

constexpr uint16_t kFixedZ = 0x0001;
constexpr uint16_t kHidden = 0x0010;
constexpr uint8_t kRightHandShape = 0x80;

struct TrackNode;

// The followers of a node. Up to four links live inside the node itself, so that a walk along
// a line touches one block per node; a longer list (turntables) moves to the heap.
class NodeLinks {
public:
    NodeLinks() = default;
    NodeLinks(std::initializer_list<TrackNode*> links) { *this = links; }
    NodeLinks(const NodeLinks& other) { *this = other; }
    NodeLinks& operator=(std::initializer_list<TrackNode*> links) {
        assign(links.size(), nullptr);
        std::copy(links.begin(), links.end(), begin());
        return *this;
    }
    NodeLinks& operator=(const NodeLinks& other) {
        if (this != &other) {
            assign(other.size_, nullptr);
            std::copy(other.begin(), other.end(), begin());
        }
        return *this;
    }
    ~NodeLinks() {
        if (data_ != inline_) {
            delete[] data_;
        }
    }

    TrackNode*& operator[](size_t i) { return data()[i]; }
    TrackNode* operator[](size_t i) const { return data()[i]; }
    size_t size() const { return size_; }
    TrackNode** data() { return data_; }
    TrackNode* const* data() const { return data_; }
    TrackNode** begin() { return data(); }
    TrackNode** end() { return data() + size_; }
    TrackNode* const* begin() const { return data(); }
    TrackNode* const* end() const { return data() + size_; }

    // Like std::vector's: existing links keep their values, new ones are `value`.
    void resize(size_t count, TrackNode* value) {
        if (count > capacity_) {
            auto* grown = new TrackNode*[count];
            std::copy(begin(), end(), grown);
            if (data_ != inline_) {
                delete[] data_;
            }
            data_ = grown;
            capacity_ = static_cast<uint32_t>(count);
        }
        if (count > size_) {
            std::fill(data() + size_, data() + count, value);
        }
        size_ = static_cast<uint32_t>(count);
    }
    void assign(size_t count, TrackNode* value) {
        size_ = 0;
        resize(count, value);
    }

private:
    TrackNode* inline_[4] = {};
    // The inline links, or the heap array once they outgrow them: one load finds either.
    TrackNode** data_ = inline_;
    // 32 bits are plenty (a turntable has at most 255 ends) and keep the links in 48 bytes.
    uint32_t size_ = 0;
    uint32_t capacity_ = 4;
};

// One end point of track, carrying the piece that leaves it. Nodes are owned by the layout
// through LayerRoot and the next links; prev names the slot that holds this node, which is a
// LayerRoot entry or an element of the predecessor's next.
struct TrackNode {
    // What the placement walk reads and writes of every node comes first; prev, which the walk
    // never touches, comes last. Window positions are no part of a node: each view projects
    // the world values through its own transform.
    TrackType* type = nullptr;
    double x = 0.0;
    double y = 0.0;
    double angle = 0.0;
    double z = 0.0;
    double station = 0.0;
    double flexLength = 0.0;
    // A flexible piece's radius at its far end and at its node, signed (positive turns left), 0
    // for straight: equal for an arc, different for an easement.
    double flexRadius = 0.0;
    double flexStartRadius = 0.0;
    uint16_t flags = 0;
    NodeLinks next;
    uint8_t shape = 0;
    uint8_t layer = 0;
    int32_t number = 0;
    TrackNode** prev = nullptr;

    bool isOpenEnd() const { return type == nullptr || type->kind == KindEnd; }
    int ends() const { return type ? type->ends : 0; }
    bool fixedZ() const { return (flags & kFixedZ) != 0; }
    bool hidden() const { return (flags & kHidden) != 0; }
};
