// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/catalogue_text.h"

#include "library/line_reader.h"

namespace {

// Checks, converts, cuts and trims text at the level of its bytes. Validation decodes each
// character in full, while cutting looks only at continuation bytes and so relies on text that is
// already valid UTF-8. The cut and trimmed results are views into the caller's bytes and must not
// outlive them.
bool isContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The length of the UTF-8 sequence that starts at text[i], or 0 when none does.
size_t sequenceLength(std::string_view text, size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = 0;
    // The smallest code point that needs this length. It rejects overlong forms: C0 80 decodes to
    // 0, which is below 0x80.
    unsigned int least = 0;
    if (lead < 0x80) {
        return 1;
    } else if ((lead >> 5) == 0x6) {
        length = 2;
        least = 0x80;
    } else if ((lead >> 4) == 0xE) {
        length = 3;
        least = 0x800;
    } else if ((lead >> 3) == 0x1E) {
        length = 4;
        least = 0x10000;
    } else {
        return 0;
    }
    if (i + length > text.size()) {
        return 0;
    }
    // Keeps the payload bits of the lead byte: 5, 4 or 3 of them for lengths 2, 3 and 4. C3 A9
    // starts with 3, and the next 6 bits make it 0xE9.
    unsigned int code = lead & (0x7Fu >> length);
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if (!isContinuation(next)) {
            return 0;
        }
        code = (code << 6) | (next & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code >= least && code <= 0x10FFFF && !surrogate ? length : 0;
}

} // namespace

bool IsValidUtf8(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
        const size_t length = sequenceLength(bytes, i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

std::string Latin1ToUtf8(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            text += c;
        } else {
            // Latin-1 bytes equal their code points, so two bytes are enough for the upper half:
            // E9 becomes C3 A9.
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

std::string_view CutUtf8(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return text;
    }
    size_t end = maxBytes;
    // text[end] is the first byte left out. If it continues a character, the cut would split that
    // character, so the end moves back to its lead byte: "aé" cut to 2 bytes gives "a".
    while (end > 0 && isContinuation(static_cast<unsigned char>(text[end]))) {
        --end;
    }
    return text.substr(0, end);
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}
