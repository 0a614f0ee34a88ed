// SPDX-License-Identifier: GPL-3.0-or-later

#include "export/qt/png_encoder.h"

#include <QImage>
#include <QtEndian>
#include <array>
#include <cstdint>

namespace {

// Encodes an image as a PNG file in memory: the pixels are copied into one buffer of RGB rows,
// compressed in a single call and wrapped in chunks behind the signature. appendChunk frames each
// chunk with its length and a checksum from crc32, whose table is built on first use. The order of
// the chunks in EncodePng is fixed by the format: IHDR first, pHYs before IDAT, IEND last.
constexpr int kFastest = 1;
// qCompress puts the length of the data in front of the zlib stream.
constexpr qsizetype kLengthPrefix = 4;

const std::array<uint32_t, 256>& crcTable() {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    return table;
}

// Takes and returns the raw register; appendChunk supplies the start value and the final
// inversion.
uint32_t crc32(const char* data, qsizetype size, uint32_t crc) {
    const std::array<uint32_t, 256>& table = crcTable();
    for (qsizetype i = 0; i < size; ++i) {
        crc = table[(crc ^ static_cast<uint8_t>(data[i])) & 0xFF] ^ (crc >> 8);
    }
    return crc;
}

void appendUint32(QByteArray& out, uint32_t value) {
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

void appendChunk(QByteArray& out, const char* type, const char* data, qsizetype size) {
    appendUint32(out, static_cast<uint32_t>(size));
    // Marks the chunk's type, because the checksum covers the type and the data but not the
    // length, hence size + 4.
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data, size);
    appendUint32(out, crc32(out.constData() + start, size + 4, 0xFFFFFFFFu) ^ 0xFFFFFFFFu);
}

} // namespace

QByteArray EncodePng(const QImage& image) {
    const int width = image.width();
    const int height = image.height();
    // Each row is a filter byte and three bytes per pixel, 301 for a width of 100. The casts come
    // before the products because 30000 x 30000 pixels already exceed a 32-bit int.
    QByteArray rows(static_cast<qsizetype>(height) * (1 + 3 * static_cast<qsizetype>(width)),
                    Qt::Uninitialized);
    char* at = rows.data();
    for (int y = 0; y < height; ++y) {
        // Reads four bytes per pixel as QRgb, so an image in another layout must be converted
        // before it gets here.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        *at++ = 0;
        for (int x = 0; x < width; ++x) {
            *at++ = static_cast<char>(qRed(line[x]));
            *at++ = static_cast<char>(qGreen(line[x]));
            *at++ = static_cast<char>(qBlue(line[x]));
        }
    }
    const QByteArray packed = qCompress(rows, kFastest);
    // Nothing beyond the prefix means that there is no stream; PngSurface::finish takes the empty
    // result as a failure.
    if (packed.size() <= kLengthPrefix) {
        return {};
    }

    QByteArray out("\x89PNG\r\n\x1A\n", 8);
    QByteArray header;
    appendUint32(header, static_cast<uint32_t>(width));
    appendUint32(header, static_cast<uint32_t>(height));
    // 8 bits per sample, RGB, deflate, no filter method beyond the standard, not interlaced.
    header.append("\x08\x02\x00\x00\x00", 5);
    appendChunk(out, "IHDR", header.constData(), header.size());
    QByteArray density;
    appendUint32(density, static_cast<uint32_t>(image.dotsPerMeterX()));
    appendUint32(density, static_cast<uint32_t>(image.dotsPerMeterY()));
    // Unit 1 says that the densities are per metre.
    density.append('\x01');
    appendChunk(out, "pHYs", density.constData(), density.size());
    appendChunk(out, "IDAT", packed.constData() + kLengthPrefix, packed.size() - kLengthPrefix);
    appendChunk(out, "IEND", nullptr, 0);
    return out;
}
