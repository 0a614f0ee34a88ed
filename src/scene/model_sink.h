// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

// Where a model file's bytes go, piece by piece, so that a file of any size needs no copy of
// itself in memory; false stops the writing.
using ModelSink = std::function<bool(std::string_view)>;

// Collects small values and hands them to the sink in large pieces.
class ModelBuffer {
public:
    explicit ModelBuffer(const ModelSink& sink) : sink_(sink) { bytes_.reserve(kPiece); }

    template <typename T> void put(const T& value) {
        char raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));
        bytes_.append(raw, sizeof(T));
        if (bytes_.size() >= kPiece) {
            flush();
        }
    }
    void put(std::string_view text) {
        bytes_.append(text);
        if (bytes_.size() >= kPiece) {
            flush();
        }
    }
    // Hands over what is collected; false once the sink has refused anything.
    bool flush() {
        if (ok_ && !bytes_.empty()) {
            ok_ = sink_(bytes_);
        }
        bytes_.clear();
        return ok_;
    }

private:
    static constexpr size_t kPiece = size_t{1} << 20;
    const ModelSink& sink_;
    std::string bytes_;
    bool ok_ = true;
};
