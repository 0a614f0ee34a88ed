// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/qt/pdf_document.h"

#include "export/truetype_subset.h"

#include <QGlyphRun>
#include <QPainterPath>
#include <QString>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

// Builds a PDF in memory as one growing run of bytes: numbered objects are appended in turn, and
// the offset of each is kept for the cross-reference table at the end. Drawing calls add operators
// to a text buffer, which is deflated from time to time straight into the content stream of the
// open page, so no other object may be started until that page is ended. Text drawing also records
// the faces, sizes and glyphs it uses. The fonts can therefore be written only after the last
// page, while pages refer to them through a resources object whose number is fixed beforehand.
// Drawing belongs between the start and end of a part, and finishing comes last.
constexpr double kPointsPerMm = 72.0 / 25.4;
// The page's content is deflated in stretches of this many bytes.
constexpr size_t kDeflateStretch = size_t{1} << 20;
// The fixed objects; pages and their contents follow.
constexpr int kCatalog = 1;
constexpr int kPages = 2;
// Pages name this object before it exists; it is written once the fonts are known.
constexpr int kResources = 3;
// The highest fixed number: the constructor reserves the offsets up to it, so the first page's
// content becomes object 5.
constexpr int kInfo = 4;
// The codes that the standard encoding gives a character, set as text.
constexpr char32_t kFirstCode = 0x20;
// With the first code this sets the length of the standard font's width list: 0xFF - 0x20 + 1 =
// 224 entries.
constexpr char32_t kLastCode = 0xFF;
// Weights from this one up are set in the bold face.
constexpr int kBoldWeight = 600;

// Writes a whole number without a point and any other in fixed notation, because PDF has no
// exponents. With three decimals, 0.75 is first "0.750" and ends as "0.75".
void appendNumber(std::string& out, double value, int decimals) {
    char text[40];
    // The bound keeps the cast within the range of int. Negative zero also passes here and comes
    // out as "0".
    if (value == std::floor(value) && std::abs(value) < 1e9) {
        const auto [end, error] = std::to_chars(text, text + sizeof text, static_cast<int>(value));
        out.append(text, error == std::errc() ? end : text);
        return;
    }
    // to_chars writes a point whatever the locale, where a comma would break the file's syntax.
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    // A value too long for the buffer is written as 0, so that the operator still gets its
    // operand.
    if (error != std::errc()) {
        out.push_back('0');
        return;
    }
    const char* last = end;
    while (last[-1] == '0') {
        --last;
    }
    if (last[-1] == '.') {
        --last;
    }
    // A small negative value rounds to nothing: -0.004 at two decimals is "-0.00", trimmed to
    // "-0", and is written as "0".
    if (last - text == 2 && text[0] == '-' && text[1] == '0') {
        out.push_back('0');
        return;
    }
    out.append(text, static_cast<size_t>(last - text));
}

std::string numberText(double value, int decimals) {
    std::string text;
    appendNumber(text, value, decimals);
    return text;
}

// The standard font's encoding holds printable ASCII and the upper half of Latin-1 as their
// own codes; between them lie control codes and others of its own.
bool setAsText(char32_t c) {
    // Code 0, which the callers use for a glyph with no known character, fails the test too, so
    // such a glyph is drawn as an outline.
    return (c >= kFirstCode && c < 0x7F) || (c >= 0xA0 && c <= kLastCode);
}

// The closure holds its own QRawFont, so it does not depend on the argument's lifetime. The tag is
// copied to a string because a string_view need not end in a null, which fontTable expects.
FontTables tablesOf(const QRawFont& font) {
    return [font](std::string_view tag) {
        return font.fontTable(std::string(tag).c_str()).toStdString();
    };
}

// Font tables are big-endian: the bytes 08 00 read as 2048. A read past the end, as in a table the
// font lacks, gives 0. The casts to uint8_t keep a byte above 127 from being extended with its
// sign.
uint16_t read16(const QByteArray& table, int at) {
    if (at + 2 > table.size()) {
        return 0;
    }
    return static_cast<uint16_t>((static_cast<uint8_t>(table[at]) << 8) |
                                 static_cast<uint8_t>(table[at + 1]));
}

// The glyph's advance as the canvas placed it, in thousandths of the font's size.
double advanceOf(const QRawFont& font, quint32 glyph) {
    // A glyph that moves the pen 6 pixels in a font of 12 pixels has the advance 500. No advance
    // or no size gives 0 instead of a division by zero.
    const QList<QPointF> advance = font.advancesForGlyphIndexes({glyph});
    return advance.isEmpty() || font.pixelSize() <= 0.0
               ? 0.0
               : advance.front().x() * 1000.0 / font.pixelSize();
}

// The face's name in the file: a tag of six capitals for the subset, then the name of its
// family and style in letters and digits.
QByteArray subsetName(const QRawFont& font, size_t face) {
    QByteArray name = "FRVAAA+";
    // The three last letters count the faces in base 26, so that two subsets of like-named faces
    // differ: face 27 gives 0, 1, 1 and the tag FRVABB.
    name[3] = static_cast<char>('A' + face / 676 % 26);
    name[4] = static_cast<char>('A' + face / 26 % 26);
    name[5] = static_cast<char>('A' + face % 26);
    for (const QString& part : {font.familyName(), font.styleName()}) {
        for (const QChar c : part) {
            // isLetterOrNumber also accepts letters beyond ASCII; the second test drops them, so
            // the name needs no escapes.
            if (c.isLetterOrNumber() && c.unicode() < 0x80) {
                name.append(static_cast<char>(c.unicode()));
            }
        }
        if (part == font.familyName()) {
            name.append('-');
        }
    }
    return name;
}

// A map from the glyphs to the characters they stand for, as a reader copies a text.
std::string characterMap(const std::map<quint32, char32_t>& glyphs) {
    std::string map = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                      "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
                      "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
    // Glyphs without a character are left out first, since each block must state its exact number
    // of entries before them.
    std::vector<std::pair<quint32, char32_t>> known;
    for (const auto& [glyph, c] : glyphs) {
        if (c != 0) {
            known.emplace_back(glyph, c);
        }
    }
    // A block holds at most 100 entries.
    char entry[40];
    // 250 entries make blocks of 100, 100 and 50; with none, no block is written.
    for (size_t i = 0; i < known.size(); i += 100) {
        const size_t n = std::min<size_t>(100, known.size() - i);
        map += std::to_string(n) + " beginbfchar\n";
        for (size_t k = i; k < i + n; ++k) {
            const auto [glyph, c] = known[k];
            if (c > 0xFFFF) {
                // A character beyond 16 bits is written as a UTF-16 surrogate pair: U+1F600 leaves
                // 0xF600, whose upper bits give D83D and whose lower ten give DE00.
                const char32_t v = c - 0x10000;
                std::snprintf(entry, sizeof entry, "<%04X> <%04X%04X>\n", glyph & 0xFFFF,
                              static_cast<unsigned>(0xD800 + (v >> 10)),
                              static_cast<unsigned>(0xDC00 + (v & 0x3FF)));
            } else {
                std::snprintf(entry, sizeof entry, "<%04X> <%04X>\n", glyph & 0xFFFF,
                              static_cast<unsigned>(c));
            }
            map += entry;
        }
        map += "endbfchar\n";
    }
    map += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    return map;
}

} // namespace

PdfDocument::PdfDocument(double widthMm, double heightMm)
    : widthPt_(widthMm * kPointsPerMm), heightPt_(heightMm * kPointsPerMm) {
    // The comment's bytes above 127 tell a reader that the file is binary.
    out_.append("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
    // Place 0 stands for the free entry that heads the cross-reference table; no object ever has
    // that number.
    offsets_.assign(kInfo + 1, 0);
    // The first page is open from the start, so newPage is called only between pages and a
    // document has at least one.
    beginPage();
}

PdfDocument::~PdfDocument() {
    // The deflate state lives only while a page is open; after finish it has already been
    // released.
    if (pageOpen_) {
        deflateEnd(&zip_);
    }
}

int PdfDocument::beginObject(int number) {
    if (number == 0) {
        number = static_cast<int>(offsets_.size());
        offsets_.push_back(0);
    }
    // The offset must be that of the object's header, so the previous object has to be complete by
    // now. Callers write the body and its "endobj" themselves.
    offsets_[static_cast<size_t>(number)] = out_.size();
    out_.append(QByteArray::number(number) + " 0 obj\n");
    return number;
}

void PdfDocument::beginPage() {
    // The stream's dictionary names the next number as its length, so no object may be started
    // before endPage takes that number. The first page uses 5 for its content, 6 for the length
    // and 7 for the page itself; the second uses 8 to 10.
    contents_ = beginObject();
    // The length follows the stream as an object of its own, known only once it is written.
    out_.append("<< /Length " + QByteArray::number(contents_ + 1) +
                " 0 R /Filter /FlateDecode >>\nstream\n");
    // Taken after the "stream" line, so that the length counts the deflated bytes alone.
    streamStart_ = out_.size();
    // The zeroed structure makes zlib use its own allocators.
    zip_ = z_stream{};
    deflateInit(&zip_, Z_BEST_SPEED);
    pageOpen_ = true;
    content_.clear();
}

// Packs the buffer onto the end of the file's bytes. The deflate state carries over between calls,
// so the stretches of a page form a single stream.
void PdfDocument::deflateContent(bool last) {
    zip_.next_in = reinterpret_cast<Bytef*>(content_.data());
    zip_.avail_in = static_cast<uInt>(content_.size());
    int status = Z_OK;
    do {
        const qsizetype at = out_.size();
        // The bound covers the new input, but zlib may still hold output from earlier calls, so
        // one round need not be enough and the loop goes on.
        const uLong room = deflateBound(&zip_, zip_.avail_in) + 64;
        out_.resize(at + static_cast<qsizetype>(room));
        // The address is taken anew in each round, because growing the array may move it.
        zip_.next_out = reinterpret_cast<Bytef*>(out_.data() + at);
        zip_.avail_out = static_cast<uInt>(room);
        status = deflate(&zip_, last ? Z_FINISH : Z_NO_FLUSH);
        // Cuts off the room that deflate left unused. A last call repeats until the stream's end
        // is out, even with an empty buffer; any other stops once the input is taken, and what
        // zlib keeps back comes out later.
        out_.resize(at + static_cast<qsizetype>(room - zip_.avail_out));
    } while (status == Z_OK && (last || zip_.avail_in > 0));
    content_.clear();
}

void PdfDocument::endPage() {
    deflateContent(true);
    deflateEnd(&zip_);
    pageOpen_ = false;
    // Measured before "endstream" is added, since the line break in front of that word is not part
    // of the data.
    const qsizetype length = out_.size() - streamStart_;
    out_.append("\nendstream\nendobj\n");
    // Takes the number that beginPage promised for the length, so it must be the first new object
    // after the content.
    beginObject();
    out_.append(QByteArray::number(length) + "\nendobj\n");
    pages_.push_back(beginObject());
    out_.append("<< /Type /Page /Parent " + QByteArray::number(kPages) + " 0 R /MediaBox [0 0 " +
                QByteArray::fromStdString(numberText(widthPt_, 3)) + ' ' +
                QByteArray::fromStdString(numberText(heightPt_, 3)) + "] /Resources " +
                QByteArray::number(kResources) + " 0 R /Contents " + QByteArray::number(contents_) +
                " 0 R >>\nendobj\n");
}

// What was set for strokes and fills does not carry over to the new page, and only beginPart
// clears the record of it, so a part must be started before drawing goes on.
void PdfDocument::newPage() {
    endPage();
    beginPage();
}

// At 300 dpi a pixel is 0.24 points, so a box with its corner at (100, 50) has its origin 24
// points from the left edge and 12 below the top.
void PdfDocument::beginPart(const QRect& box, int dpi) {
    // The part's pixels, y downward from its corner, to the page's points, y upward from the
    // bottom; cut to the part's box.
    const double pt = 72.0 / dpi;
    content_.append("q ");
    // An error in the scale grows with the coordinate: six decimals keep it to about 0.005 points
    // over 10000 pixels.
    appendNumber(content_, pt, 6);
    content_.append(" 0 0 ");
    appendNumber(content_, -pt, 6);
    content_.push_back(' ');
    appendNumber(content_, box.left() * pt, 4);
    content_.push_back(' ');
    appendNumber(content_, heightPt_ - box.top() * pt, 4);
    content_.append(" cm 0 0 ");
    // The scale is already in force, so the clip box is given in pixels from the part's own
    // corner.
    appendNumber(content_, box.width(), 0);
    content_.push_back(' ');
    appendNumber(content_, box.height(), 0);
    content_.append(" re W n\n");
    // The saved state comes back at the end of a part and undoes its pen and fill, so each part
    // has to set them again.
    penSet_ = false;
    fillSet_ = false;
}

void PdfDocument::endPart() {
    content_.append("Q\n");
    deflateSome();
}

void PdfDocument::deflateSome() {
    // Tested only after whole operators are in the buffer, which may thus grow beyond a stretch by
    // the length of one path or run.
    if (content_.size() >= kDeflateStretch) {
        deflateContent(false);
    }
}

// Looks first for the same face at the same size, then for the face alone. One style used at 12
// and at 20 pixels gets two resources, each with its own widths, but shares one embedded program.
size_t PdfDocument::fontFor(const QRawFont& font) {
    const auto same = [&font](const QRawFont& other) {
        return other.familyName() == font.familyName() && other.styleName() == font.styleName();
    };
    for (size_t i = 0; i < fonts_.size(); ++i) {
        if (same(fonts_[i].font) && fonts_[i].font.pixelSize() == font.pixelSize()) {
            return i;
        }
    }
    size_t face = 0;
    while (face < faces_.size() && !same(faces_[face].font)) {
        ++face;
    }
    if (face == faces_.size()) {
        // A face is embedded when its program can be cut down to its glyphs.
        faces_.push_back({font, !SubsetTrueType(tablesOf(font), {}).empty(), {}});
    }
    // Entries are never removed or moved, as the page content already written names them by their
    // place plus one.
    fonts_.push_back({font, face, {}});
    return fonts_.size() - 1;
}

// Packs the bytes before the object is begun, so the length can stand in the dictionary itself. It
// starts an object of its own and must not be called while another is unfinished.
int PdfDocument::writeStream(const std::string& bytes, const QByteArray& entries) {
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                  reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size()),
                  Z_BEST_SPEED) != Z_OK) {
        // If packing fails, the stream is written empty instead of with a half-filled buffer.
        size = 0;
    }
    const int object = beginObject();
    out_.append("<< /Length " + QByteArray::number(static_cast<qulonglong>(size)) +
                " /Filter /FlateDecode" + entries + " >>\nstream\n");
    out_.append(packed.data(), static_cast<qsizetype>(size));
    out_.append("\nendstream\nendobj\n");
    return object;
}

// Completes an object that the caller has begun.
void PdfDocument::writeStandardFont(const QRawFont& font) {
    out_.append("<< /Type /Font /Subtype /Type1 /BaseFont /");
    out_.append(font.weight() >= kBoldWeight ? "Helvetica-Bold" : "Helvetica");
    out_.append(" /Encoding /WinAnsiEncoding /FirstChar " + QByteArray::number(kFirstCode) +
                " /LastChar " + QByteArray::number(kLastCode) + " /Widths [");
    // Each character's advance as the canvas placed it, in thousandths of the size.
    std::string widths;
    for (char32_t c = kFirstCode; c <= kLastCode; ++c) {
        double width = 0.0;
        // Codes that are never set as text still need an entry, since a reader finds a width by
        // its place in the list; they get 0.
        if (setAsText(c)) {
            const QList<quint32> glyph = font.glyphIndexesForString(QString::fromUcs4(&c, 1));
            width = glyph.isEmpty() ? 0.0 : advanceOf(font, glyph.front());
        }
        appendNumber(widths, width, 3);
        // Breaks the list after every sixteenth code, at 0x2F, 0x3F and so on.
        widths.push_back(c % 16 == 15 ? '\n' : ' ');
    }
    out_.append(widths.data(), static_cast<qsizetype>(widths.size()));
    out_.append("] >>\nendobj\n");
}

void PdfDocument::writeFonts() {
    // Each embedded face once: its program cut down to the glyphs used at any size, its
    // descriptor and the map from its glyphs to their characters.
    std::vector<int> descriptors(faces_.size(), 0);
    std::vector<int> maps(faces_.size(), 0);
    std::vector<QByteArray> names(faces_.size());
    for (size_t i = 0; i < faces_.size(); ++i) {
        const Face& face = faces_[i];
        // The zeros left for a face that is not embedded are never read, because its texts take
        // the standard font below.
        if (!face.embedded || face.glyphs.empty()) {
            continue;
        }
        // The map yields its keys in ascending order and without repeats, so the list is sorted
        // too.
        std::vector<uint16_t> used;
        for (const auto& [glyph, character] : face.glyphs) {
            used.push_back(static_cast<uint16_t>(glyph));
        }
        // The texts name glyphs by their numbers in the full font, and the identity map passes
        // these on, so the subset has to keep the numbering.
        const std::string program = SubsetTrueType(tablesOf(face.font), used);
        // Length1 is the program's size before deflating. The stream is written before the
        // descriptor is begun, as that refers to it by number.
        const int file = writeStream(
            program, " /Length1 " + QByteArray::number(static_cast<qulonglong>(program.size())));
        names[i] = subsetName(face.font, i);
        const QByteArray head = face.font.fontTable("head");
        const QByteArray hhea = face.font.fontTable("hhea");
        // Offset 18 of "head" holds the units per em; with 2048 of them a unit is about 0.488
        // thousandths. The lower limit avoids a division by zero when the table is missing.
        const double unit = 1000.0 / std::max<int>(read16(head, 18), 1);
        const auto metric = [&](const QByteArray& table, int at) {
            return QByteArray::fromStdString(
                numberText(static_cast<int16_t>(read16(table, at)) * unit, 0));
        };
        descriptors[i] = beginObject();
        out_.append("<< /Type /FontDescriptor /FontName /" + names[i] + " /Flags 32 /FontBBox [" +
                    metric(head, 36) + ' ' + metric(head, 38) + ' ' + metric(head, 40) + ' ' +
                    metric(head, 42) + "] /ItalicAngle 0 /Ascent " + metric(hhea, 4) +
                    " /Descent " + metric(hhea, 6) + " /CapHeight " + metric(hhea, 4) +
                    " /StemV 80 /FontFile2 " + QByteArray::number(file) + " 0 R >>\nendobj\n");
        maps[i] = writeStream(characterMap(face.glyphs));
    }
    // Kept in the order of fonts_, so that place i is the resource that the texts call F(i + 1).
    std::vector<int> objects;
    for (const TextFont& text : fonts_) {
        const size_t face = text.face;
        if (!faces_[face].embedded) {
            objects.push_back(beginObject());
            writeStandardFont(text.font);
            continue;
        }
        // The glyphs' advances at this size, as the canvas placed them.
        QByteArray widths;
        // Each entry is a glyph with its width in brackets, such as "36 [600]". The default width
        // is 0, so a used glyph left out would have the next one set on top of it.
        for (const quint32 glyph : text.glyphs) {
            widths.append(QByteArray::number(glyph) + " [" +
                          QByteArray::fromStdString(numberText(advanceOf(text.font, glyph), 3)) +
                          "] ");
        }
        const int cid = beginObject();
        out_.append("<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + names[face] +
                    " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                    " /FontDescriptor " +
                    QByteArray::number(descriptors[face]) +
                    " 0 R /CIDToGIDMap /Identity /DW 0 /W [ " + widths + "] >>\nendobj\n");
        objects.push_back(beginObject());
        out_.append("<< /Type /Font /Subtype /Type0 /BaseFont /" + names[face] +
                    " /Encoding /Identity-H /DescendantFonts [" + QByteArray::number(cid) +
                    " 0 R] /ToUnicode " + QByteArray::number(maps[face]) + " 0 R >>\nendobj\n");
    }
    beginObject(kResources);
    out_.append("<< /Font <<");
    for (size_t i = 0; i < objects.size(); ++i) {
        out_.append(" /F" + QByteArray::number(static_cast<qsizetype>(i + 1)) + ' ' +
                    QByteArray::number(objects[i]) + " 0 R");
    }
    out_.append(" >> >>\nendobj\n");
}

// The order matters: the open page must be closed before another object begins, the fonts need the
// glyphs of all pages, and the cross-reference table needs the offset of each object.
QByteArray PdfDocument::finish() {
    endPage();
    writeFonts();
    beginObject(kPages);
    QByteArray kids;
    for (const int page : pages_) {
        kids.append(QByteArray::number(page) + " 0 R ");
    }
    out_.append("<< /Type /Pages /Kids [ " + kids + "] /Count " +
                QByteArray::number(static_cast<qsizetype>(pages_.size())) + " >>\nendobj\n");
    beginObject(kCatalog);
    out_.append("<< /Type /Catalog /Pages " + QByteArray::number(kPages) + " 0 R >>\nendobj\n");
    beginObject(kInfo);
    out_.append("<< /Creator (Ferrovel) /Producer (Ferrovel) >>\nendobj\n");
    // No object may be started from here on, as the table is built from the offsets known now.
    const qsizetype xref = out_.size();
    out_.append("xref\n0 " + QByteArray::number(static_cast<qsizetype>(offsets_.size())) +
                "\n0000000000 65535 f \n");
    char entry[32];
    for (size_t i = 1; i < offsets_.size(); ++i) {
        // An entry must be exactly 20 bytes, line end included, because readers find an object's
        // entry by multiplying its number.
        std::snprintf(entry, sizeof entry, "%010lld 00000 n \n",
                      static_cast<long long>(offsets_[i]));
        out_.append(entry);
    }
    out_.append("trailer\n<< /Size " + QByteArray::number(static_cast<qsizetype>(offsets_.size())) +
                " /Root " + QByteArray::number(kCatalog) + " 0 R /Info " +
                QByteArray::number(kInfo) + " 0 R >>\nstartxref\n" + QByteArray::number(xref) +
                "\n%%EOF\n");
    return out_;
}

// Two decimals give a hundredth of a pixel in the part's own scale.
void PdfDocument::number(double value) {
    appendNumber(content_, value, 2);
}

// Brings each channel from 0..255 to 0..1: 128 becomes 0.502. Three decimals keep neighbouring
// steps, about 0.004 apart, distinct. The operator decides whether strokes or fills take the
// colour.
void PdfDocument::colour(Colour c, const char* op) {
    for (const uint8_t v : {c.r, c.g, c.b}) {
        appendNumber(content_, v / 255.0, 3);
        content_.push_back(' ');
    }
    content_.append(op);
    content_.push_back('\n');
}

void PdfDocument::stroke(const QPainterPath& path, const Pen& pen) {
    if (!penSet_ || !(pen_ == pen)) {
        // A change of width or style alone does not write the colour again.
        if (!penSet_ || !(pen_.colour == pen.colour)) {
            colour(pen.colour, "RG");
        }
        // Width 0 is the thinnest line the device shows, whatever the scale.
        number(pen.width);
        if (pen.style == PenStyle::Dotted) {
            // The dash is as long as the pen is wide and the gap twice that: width 3 gives [3 6].
            // Width 0 counts as 1 here, since a pattern of zeros is not allowed. Flat caps keep
            // the dashes from growing into the gaps.
            const int unit = std::max(pen.width, 1);
            content_.append(" w 0 J 2 j [");
            number(unit);
            content_.push_back(' ');
            number(2 * unit);
            content_.append("] 0 d\n");
        } else {
            // Round caps let a line of no length show as a dot. The empty pattern ends the dashes
            // of an earlier dotted pen.
            content_.append(" w 1 J 1 j [] 0 d\n");
        }
        pen_ = pen;
        penSet_ = true;
    }
    writePath(path);
    content_.append("S\n");
    deflateSome();
}

// Writes the outline only; the caller adds the operator that strokes or fills it.
void PdfDocument::writePath(const QPainterPath& path) {
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        number(e.x);
        content_.push_back(' ');
        number(e.y);
        if (e.isMoveTo()) {
            content_.append(" m ");
        } else if (e.isLineTo()) {
            content_.append(" l ");
        } else if (e.isCurveTo()) {
            // The two control points that follow complete the curve.
            for (int k = 1; k <= 2 && i + 1 < path.elementCount(); ++k) {
                const QPainterPath::Element c = path.elementAt(++i);
                content_.push_back(' ');
                number(c.x);
                content_.push_back(' ');
                number(c.y);
            }
            content_.append(" c ");
        }
    }
}

void PdfDocument::fillGlyphs(const QGlyphRun& run, std::u32string_view characters, Colour colour) {
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    // The text methods read the first position unasked, and the standard font may need one for
    // each glyph.
    if (glyphs.isEmpty() || positions.size() < glyphs.size()) {
        return;
    }
    if (!fillSet_ || !(fill_ == colour)) {
        // The parameter hides the method of the same name, hence the explicit this.
        this->colour(colour, "rg");
        fill_ = colour;
        fillSet_ = true;
    }
    const size_t font = fontFor(run.rawFont());
    if (faces_[fonts_[font].face].embedded) {
        setText(font, glyphs, positions, characters);
    } else {
        setStandardText(font, glyphs, positions, characters);
    }
    deflateSome();
}

void PdfDocument::setText(size_t font, const QList<quint32>& glyphs,
                          const QList<QPointF>& positions, std::u32string_view characters) {
    TextFont& text = fonts_[font];
    Face& face = faces_[text.face];
    content_.append("BT /F" + std::to_string(font + 1) + ' ');
    number(text.font.pixelSize());
    // The glyphs follow each other at their advances, which are the canvas's own.
    content_.append(" Tf\n1 0 0 -1 ");
    // Only the first glyph's position is written; the rest follow from the widths in the font
    // resource.
    number(positions.front().x());
    content_.push_back(' ');
    number(positions.front().y());
    content_.append(" Tm <");
    constexpr char kHex[] = "0123456789ABCDEF";
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        // The font's encoding reads two bytes a glyph, so each number is cut to 16 bits and
        // written as four hex digits: 419 becomes 01A3.
        const quint32 glyph = glyphs[i] & 0xFFFF;
        for (const int shift : {12, 8, 4, 0}) {
            content_.push_back(kHex[(glyph >> shift) & 15]);
        }
        text.glyphs.insert(glyph);
        const char32_t c =
            static_cast<size_t>(i) < characters.size() ? characters[static_cast<size_t>(i)] : 0;
        // A glyph stands for the first character it was seen for; glyph 0, the box for any
        // character that the face lacks, for none.
        char32_t& known = face.glyphs[glyph];
        // The lookup has already added the glyph, so glyph 0 enters the subset as well. One first
        // seen without a character stays open for a later run to name.
        if (known == 0 && glyph != 0) {
            known = c;
        }
    }
    content_.append("> Tj\nET\n");
}

void PdfDocument::setStandardText(size_t font, const QList<quint32>& glyphs,
                                  const QList<QPointF>& positions, std::u32string_view characters) {
    const QRawFont& raw = fonts_[font].font;
    // Outlines are gathered and filled after the text ends, since paths may not be drawn inside a
    // text object.
    QPainterPath outlines;
    // A stretch of characters set as text goes on at the widths of the font's resource, which
    // are the canvas's own; any other starts a new one.
    bool text = false;
    bool inString = false;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        const char32_t c =
            static_cast<size_t>(i) < characters.size() ? characters[static_cast<size_t>(i)] : 0;
        // With a Greek letter between A and B, A's string is closed, the letter joins the
        // outlines, and B opens a new string at its own position within the same text object.
        if (!setAsText(c)) {
            outlines.addPath(raw.pathForGlyph(glyphs[i]).translated(positions[i]));
            if (inString) {
                content_.append(") Tj\n");
                inString = false;
            }
            continue;
        }
        if (!text) {
            content_.append("BT /F" + std::to_string(font + 1) + ' ');
            number(raw.pixelSize());
            content_.append(" Tf\n");
            text = true;
        }
        if (!inString) {
            // The text space is turned upright again in the part's downward y.
            content_.append("1 0 0 -1 ");
            number(positions[i].x());
            content_.push_back(' ');
            number(positions[i].y());
            content_.append(" Tm (");
            inString = true;
        }
        // These three have a meaning inside a string in parentheses: unescaped, a bracket could
        // end it early.
        if (c == '(' || c == ')' || c == '\\') {
            content_.push_back('\\');
            content_.push_back(static_cast<char>(c));
        } else if (c >= 0x80) {
            char octal[8];
            // Always three octal digits, so that a digit after it is not read as part of the code:
            // 0xE9 becomes \351.
            std::snprintf(octal, sizeof octal, "\\%03o", static_cast<unsigned>(c));
            content_.append(octal);
        } else {
            content_.push_back(static_cast<char>(c));
        }
    }
    // The string has to be closed before the text object that holds it.
    if (inString) {
        content_.append(") Tj\n");
    }
    if (text) {
        content_.append("ET\n");
    }
    if (!outlines.isEmpty()) {
        writePath(outlines);
        content_.append("f\n");
    }
}
