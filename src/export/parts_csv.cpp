// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/parts_csv.h"

#include "files/bill_of_materials.h"
#include "files/files_context.h"
#include "kinds/kind_behaviour.h"
#include "units/numbers.h"

namespace {

bool continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Library files of old carry names in the Windows character set: a byte that does not start
// a well-formed UTF-8 sequence is taken as a Latin-1 character.
std::string toUtf8(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length: 0xC3 >> 5 is 0x6, so two bytes. A stray continuation
        // byte such as 0xA9 matches no pattern and gets 0, which sends it to the Latin-1 branch
        // below.
        const size_t length = lead < 0x80           ? 1
                              : (lead >> 5) == 0x6  ? 2
                              : (lead >> 4) == 0xE  ? 3
                              : (lead >> 3) == 0x1E ? 4
                                                    : 0;
        // The length is tested before the loop reads on, so a sequence cut off by the end of the
        // text is never read past it.
        bool valid = length > 0 && i + length <= text.size();
        for (size_t k = 1; valid && k < length; ++k) {
            valid = continuation(static_cast<unsigned char>(text[i + k]));
        }
        if (valid) {
            out.append(text, i, length);
            i += length;
            continue;
        }
        // Latin-1 0xE9 becomes 0xC3 0xA9, its two-byte UTF-8 form.
        out += static_cast<char>(0xC0 | (lead >> 6));
        out += static_cast<char>(0x80 | (lead & 0x3F));
        ++i;
    }
    return out;
}

} // namespace

std::string CsvField(const std::string& text) {
    std::string field = toUtf8(text);
    const bool formula =
        !field.empty() && std::string("=+-@\t\r").find(field[0]) != std::string::npos;
    // The apostrophe goes in before quoting, so =1+2 ends up as "'=1+2".
    if (formula) {
        field.insert(0, 1, '\'');
    }
    if (!formula && field.find_first_of(",\"\r\n") == std::string::npos) {
        return field;
    }
    std::string quoted = "\"";
    for (const char c : field) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

namespace {

// Whether the library says of any piece what its catalogue says.
bool libraryHasNotes(const TrackLibrary& library) {
    for (int row = 1; row < library.TrackTypeCount; ++row) {
        if (!library.NoteAt(row).empty()) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string PartsListCsv(FilesContext& state) {
    const BillOfMaterials bill = CountBill(state);
    // A library without notes keeps the table of four columns that it always had.
    const bool notes = libraryHasNotes(state.library);
    std::string out = notes ? "Name,Kind,Count,Length (mm),Maker,Article number,Description\r\n"
                            : "Name,Kind,Count,Length (mm)\r\n";
    int total = 0;
    for (const BillEntry& entry : bill.entries) {
        out += CsvField(entry.last->name) + ',' + KindOf(*entry.first).word + ',' +
               std::to_string(entry.count) + ',';
        if (HasNodeLength(*entry.first)) {
            out += FormatNumber(bill.flexTotal, 1);
        }
        if (notes) {
            const PieceNoteText note = state.library.NoteOf(*entry.first);
            out += ',' + CsvField(std::string(note.maker)) + ',' +
                   CsvField(std::string(note.partNumber)) + ',' +
                   CsvField(std::string(note.description));
        }
        out += "\r\n";
        // The bent ones again, for the track that has to bend that far; not counted twice.
        if (HasNodeLength(*entry.first) && bill.bentCount > 0) {
            out += CsvField(entry.last->name + " bent, radius down to " +
                            FormatNumber(bill.tightestRadius, 1)) +
                   ',' + KindOf(*entry.first).word + ',' + std::to_string(bill.bentCount) + ',' +
                   FormatNumber(bill.bentTotal, 1) + "\r\n";
        }
        total += entry.count;
    }
    out += "Total,," + std::to_string(total) + ',' + FormatNumber(bill.flexTotal, 1) +
           (notes ? ",,," : "") + "\r\n";
    return out;
}
