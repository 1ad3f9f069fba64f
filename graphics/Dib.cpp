#include "graphics/Dib.h"

#include <QImage>
#include <QLoggingCategory>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "platform/MessageBox.h"

// Trace lines go to the debug log only; enable them with QT_LOGGING_RULES="nrgs.dib.debug=true".
Q_LOGGING_CATEGORY(lcDib, "nrgs.dib", QtInfoMsg)

namespace {

constexpr uint32_t kInfoHeaderSize = 40;
constexpr uint32_t kUncompressed = 0;

// Raised by the measuring steps; AttachMemory turns it into its message box.
struct DibError {};

qsizetype RowBytes(int nBitCount, int nWidth) {
    const qint64 bits = qint64(nBitCount) * nWidth;
    return qsizetype((bits / 32 + (bits % 32 ? 1 : 0)) * 4);
}

// Bytes of all pixel rows; absurd headers saturate instead of overflowing.
uint64_t ImageBytes(const BitmapInfoHeader& h) {
    const qsizetype nRowBytes = RowBytes(h.biBitCount, h.biWidth);
    const uint64_t nRows = uint64_t(std::abs(qint64(h.biHeight)));
    if (nRowBytes <= 0 || nRows == 0) return 0;
    if (uint64_t(nRowBytes) > UINT64_MAX / nRows) return UINT64_MAX;
    return uint64_t(nRowBytes) * nRows;
}

// 4-bit rows have no Qt format: widen them to one byte per pixel, top row first.
QImage WidenNibbles(const uchar* pBits, int w, int h, qsizetype stride, bool bBottomUp) {
    QImage img(w, h, QImage::Format_Indexed8);
    for (int y = 0; y < h; ++y) {
        const uchar* src = pBits + stride * (bBottomUp ? h - 1 - y : y);
        uchar* dst = img.scanLine(y);
        for (int x = 0; x < w; ++x) dst[x] = (x & 1) ? (src[x / 2] & 0x0F) : (src[x / 2] >> 4);
    }
    return img;
}

// Indexed pixels may name any entry their bit count allows: pad the table with black.
QVector<QRgb> FullTable(const QVector<QRgb>& palette, int nBitCount) {
    QVector<QRgb> table = palette;
    table.resize(1 << nBitCount, qRgb(0, 0, 0));
    return table;
}

}  // namespace

CDib::~CDib() { Clear(); }

bool CDib::AttachMemory(std::unique_ptr<unsigned char[]> pDib, size_t nSize) {
    const bool bAttached = AttachMemory(static_cast<const void*>(pDib.get()), nSize);
    m_pOwned = std::move(pDib);
    return bAttached;
}

bool CDib::AttachMemory(const void* pDib, size_t nSize) {
    Clear();
    m_pHeader = static_cast<const BitmapInfoHeader*>(pDib);
    try {
        MeasureImage(nSize);
        CountColors(m_pHeader->biBitCount);
        CheckFits(nSize);
        m_pBits = m_pColorTable + 4 * m_nColorTableEntries;
        MakePalette();
        return true;
    } catch (const DibError&) {
        ShowMessageBox(QStringLiteral("AttachMemory error"));
        return false;
    }
}

void CDib::MeasureImage(size_t nSize) {
    if (!m_pHeader || nSize < kInfoHeaderSize || m_pHeader->biSize != kInfoHeaderSize) {
        qCDebug(lcDib, "Not a valid Windows bitmap -- probably an OS/2 bitmap");
        throw DibError{};
    }
    m_nBitsSize = m_pHeader->biSizeImage;
    if (m_nBitsSize == 0)
        m_nBitsSize = uint32_t(std::min<uint64_t>(ImageBytes(*m_pHeader), UINT32_MAX));
    m_pColorTable = reinterpret_cast<const unsigned char*>(m_pHeader) + kInfoHeaderSize;
}

void CDib::CountColors(int nBitCount) {
    if (m_pHeader && m_pHeader->biClrUsed != 0) {
        // A table larger than any bit count can index is not a picture we can read.
        if (m_pHeader->biClrUsed > 256) throw DibError{};
        m_nColorTableEntries = int(m_pHeader->biClrUsed);
        return;
    }
    switch (nBitCount) {
        case 1:
            m_nColorTableEntries = 2;
            break;
        case 4:
            m_nColorTableEntries = 16;
            break;
        case 8:
            m_nColorTableEntries = 256;
            break;
        case 16:
        case 24:
        case 32:
            m_nColorTableEntries = 0;
            break;
        default:
            throw DibError{};  // a bit count no DIB has
    }
}

// The colour table and the pixel rows that Draw reads (or, compressed, the image size the
// header gives) must lie inside the buffer.
void CDib::CheckFits(size_t nSize) const {
    const BitmapInfoHeader& h = *m_pHeader;
    const uint64_t nTableEnd = kInfoHeaderSize + 4 * uint64_t(m_nColorTableEntries);
    const uint64_t nRows = h.biCompression == kUncompressed ? ImageBytes(h) : h.biSizeImage;
    if (nTableEnd > nSize || nRows > nSize - nTableEnd) {
        qCDebug(lcDib, "CDib::AttachMemory -- the header claims more than the %zu bytes given",
                nSize);
        throw DibError{};
    }
}

bool CDib::MakePalette() {
    if (m_nColorTableEntries == 0) return false;
    m_palette.clear();
    qCDebug(lcDib, "CDib::MakePalette -- m_nColorTableEntries = %d", m_nColorTableEntries);
    m_palette.reserve(m_nColorTableEntries);
    for (int i = 0; i < m_nColorTableEntries; ++i) {
        const unsigned char* entry = m_pColorTable + 4 * i;  // blue, green, red, reserved
        m_palette.append(qRgb(entry[2], entry[1], entry[0]));
    }
    return true;
}

unsigned CDib::RealizePaletteIn(QPainter& /*dc*/, bool /*bBackground*/) const {
    return unsigned(m_palette.size());
}

bool CDib::Draw(QPainter& dc, QPoint origin, QSize size) const {
    if (!m_pHeader || !m_pBits) return false;
    const BitmapInfoHeader& h = *m_pHeader;
    if (h.biCompression != kUncompressed || h.biWidth <= 0 || h.biHeight == 0) return true;
    const int w = h.biWidth;
    const int rows = std::abs(h.biHeight);
    const bool bBottomUp = h.biHeight > 0;
    const qsizetype stride = RowBytes(h.biBitCount, w);

    // The image wraps the pixel rows in place; only 4-bit rows are widened into a copy.
    QImage img;
    bool bFlip = bBottomUp;
    switch (h.biBitCount) {
        case 1:
            img = QImage(m_pBits, w, rows, stride, QImage::Format_Mono);
            img.setColorTable(FullTable(m_palette, 1));
            break;
        case 4:
            img = WidenNibbles(m_pBits, w, rows, stride, bBottomUp);
            img.setColorTable(FullTable(m_palette, 4));
            bFlip = false;
            break;
        case 8:
            img = QImage(m_pBits, w, rows, stride, QImage::Format_Indexed8);
            img.setColorTable(FullTable(m_palette, 8));
            break;
        case 16:
            img = QImage(m_pBits, w, rows, stride, QImage::Format_RGB555);
            break;
        case 24:
            img = QImage(m_pBits, w, rows, stride, QImage::Format_BGR888);
            break;
        case 32:
            img = QImage(m_pBits, w, rows, stride, QImage::Format_RGB32);
            break;
        default:
            return true;
    }

    dc.save();
    dc.setRenderHint(QPainter::SmoothPixmapTransform, false);  // colour on colour
    if (bFlip) {
        // Bottom row first in memory: mirror the painter instead of the pixels.
        dc.translate(origin.x(), origin.y() + size.height());
        dc.scale(1, -1);
        dc.drawImage(QRect(QPoint(0, 0), size), img);
    } else {
        dc.drawImage(QRect(origin, size), img);
    }
    dc.restore();
    return true;
}

void CDib::Clear() {
    m_pOwned.reset();
    m_pColorTable = nullptr;
    m_pBits = nullptr;
    m_pHeader = nullptr;
    m_nBitsSize = 0;
    m_nColorTableEntries = 0;
    m_palette.clear();
}
