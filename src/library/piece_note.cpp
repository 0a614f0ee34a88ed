// SPDX-License-Identifier: GPL-3.0-or-later

#include "library/piece_note.h"

#include "library/line_reader.h"

#include <array>

namespace {

// Reads a piece's catalogue texts out of a comment line and writes them back into one. Reading
// walks from the tag through three quoted texts and gives up with nullopt at the first departure
// from that form; what it finds are views into the caller's line, copied only when a whole note is
// wanted. Writing blanks quotes first, as the reader takes the next quote for the end of a text,
// and then cuts to length.
constexpr std::string_view kTag = ";piece";

std::string clean(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        out += c == '"' || byte < 0x20 || byte == 0x7F ? ' ' : c;
    }
    return out;
}

// At most bytes of text, never ending inside a UTF-8 sequence.
void cutTo(std::string& text, size_t bytes) {
    if (text.size() <= bytes) {
        return;
    }
    // text[bytes] is the first byte to go. While it continues a character, the cut moves back to
    // that character's lead byte: "Mä" (4D C3 A4) cut to 2 bytes becomes "M".
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) {
        --bytes;
    }
    text.resize(bytes);
}

} // namespace

std::optional<PieceNoteText> ReadPieceNoteText(std::string_view line) {
    line = SkipBlanks(line);
    if (!line.starts_with(kTag)) {
        return std::nullopt;
    }
    line.remove_prefix(kTag.size());
    std::array<std::string_view, 3> fields;
    for (std::string_view& field : fields) {
        // Each quoted text follows a blank, so that ";pieces" and the like stay comments.
        if (line.empty() || !IsBlank(line.front())) {
            return std::nullopt;
        }
        line = SkipBlanks(line);
        if (line.empty() || line.front() != '"') {
            return std::nullopt;
        }
        // An empty text closes at index 1 and gives an empty field.
        const size_t close = line.find('"', 1);
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        field = line.substr(1, close - 1);
        line.remove_prefix(close + 1);
    }
    if (!SkipBlanks(line).empty()) {
        return std::nullopt;
    }
    return PieceNoteText{fields[0], fields[1], fields[2]};
}

void PieceNoteText::CopyTo(PieceNote& note) const {
    note.maker.assign(maker);
    note.description.assign(description);
    note.partNumber.assign(partNumber);
}

std::optional<PieceNote> ReadPieceNote(std::string_view line) {
    const std::optional<PieceNoteText> text = ReadPieceNoteText(line);
    if (!text) {
        return std::nullopt;
    }
    PieceNote note;
    text->CopyTo(note);
    return note;
}

std::string PieceNoteLine(const PieceNote& note, size_t maxBytes) {
    std::string maker = clean(note.maker);
    std::string description = clean(note.description);
    const std::string partNumber = clean(note.partNumber);
    const auto length = [&] {
        // The 9 are six quotes and three blanks.
        return kTag.size() + 9 + maker.size() + description.size() + partNumber.size();
    };
    if (length() > maxBytes) {
        // The min keeps the unsigned subtraction from wrapping when the excess is longer than the
        // text, which then becomes empty.
        cutTo(description, description.size() - std::min(description.size(), length() - maxBytes));
    }
    if (length() > maxBytes) {
        cutTo(maker, maker.size() - std::min(maker.size(), length() - maxBytes));
    }
    return std::string(kTag) + " \"" + maker + "\" \"" + description + "\" \"" + partNumber + "\"";
}
