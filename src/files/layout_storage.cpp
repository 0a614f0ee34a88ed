// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/layout_storage.h"

#include "files/layout_reader.h"
#include "model/layout.h"
#include "platform/input_file.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

// The count record comes after a few short records; a file that puts it further down just
// gets no storage made ahead.
constexpr size_t kHeadBytes = size_t{64} << 10;
// A digit, a blank, an empty quoted name and a line end.
constexpr size_t kShortestNodeRecord = 5;

} // namespace

void WarmLayoutStorage(const std::string& path, LayoutStorage& storage) {
    const InputFile head = PeekInputFile(path, kLayoutFileLimit, kHeadBytes);
    if (head.status != InputFile::Read) {
        return;
    }
    std::string_view text = head.text;
    // A line cut off at the end of the head could read as a smaller count.
    if (text.size() < head.size) {
        const size_t lineEnd = text.rfind('\n');
        text = lineEnd == std::string_view::npos ? std::string_view() : text.substr(0, lineEnd + 1);
    }
    const auto count = LayoutNodeCount(text);
    if (!count) {
        return;
    }
    const size_t nodes = std::min(*count, head.size / kShortestNodeRecord + kLayerCount);
    storage.nodes.reserve(nodes, NodePool::Touch::Now);
    // Sized as the read sizes them, so that it finds them written through already.
    storage.buffers.links.assign(nodes + 2, nullptr);
    storage.buffers.text.resize(head.size + 1);
}

void HandOverLayoutStorage(LayoutStorage& storage, FilesContext& state) {
    state.layout.nodePool.adopt(std::move(storage.nodes));
    state.readBuffers = std::move(storage.buffers);
}
