#pragma once
// One picture in the device-independent bitmap format, attached to memory that holds a
// packed DIB (a 40-byte info header, the colour table, then the pixel rows), and drawn
// whole at a given place and size. The memory is not copied.
#include <QPoint>
#include <QRgb>
#include <QSize>
#include <QVector>
#include <cstddef>
#include <cstdint>
#include <memory>

class QPainter;

/// The 40-byte info header at the start of a packed DIB (little-endian fields).
struct BitmapInfoHeader {
    uint32_t biSize;
    int32_t biWidth;
    int32_t biHeight;  // positive: bottom row first
    uint16_t biPlanes;
    uint16_t biBitCount;
    uint32_t biCompression;
    uint32_t biSizeImage;  // 0: computed from width, height and bit count
    int32_t biXPelsPerMeter;
    int32_t biYPelsPerMeter;
    uint32_t biClrUsed;  // 0: the bit count's full table
    uint32_t biClrImportant;
};
static_assert(sizeof(BitmapInfoHeader) == 40);

class CDib {
public:
    CDib() = default;
    ~CDib();
    CDib(const CDib&) = delete;
    CDib& operator=(const CDib&) = delete;

    /// Takes the packed DIB of nSize bytes at pDib (4-byte aligned), which stays the
    /// caller's. Shows "AttachMemory error" and returns false when the header is not a
    /// usable one, or claims more colour table or pixel rows than nSize holds.
    bool AttachMemory(const void* pDib, size_t nSize);
    /// The same with a block the object owns from now on, until the next attach or Clear.
    bool AttachMemory(std::unique_ptr<unsigned char[]> pDib, size_t nSize);
    /// The palette's entry count, or 0 when the picture has none. Qt paints in true
    /// colour, so nothing is selected into the painter.
    unsigned RealizePaletteIn(QPainter& dc, bool bBackground = false) const;
    /// Draws the whole picture into the rectangle at origin with extent size; false
    /// when there is no picture to draw.
    bool Draw(QPainter& dc, QPoint origin, QSize size) const;
    /// Builds the palette from the colour table; false when there is no table.
    bool MakePalette();
    /// Frees what the object owns and empties it.
    void Clear();

    const BitmapInfoHeader* Header() const { return m_pHeader; }
    const unsigned char* Bits() const { return m_pBits; }
    const unsigned char* ColorTable() const { return m_pColorTable; }
    uint32_t BitsSize() const { return m_nBitsSize; }
    int ColorTableEntries() const { return m_nColorTableEntries; }
    const QVector<QRgb>& Palette() const { return m_palette; }
    bool OwnsMemory() const { return m_pOwned != nullptr; }

private:
    void MeasureImage(size_t nSize);
    void CountColors(int nBitCount);
    void CheckFits(size_t nSize) const;

    const unsigned char* m_pColorTable = nullptr;
    const unsigned char* m_pBits = nullptr;
    const BitmapInfoHeader* m_pHeader = nullptr;
    std::unique_ptr<unsigned char[]> m_pOwned;  // the picture's block, when it is ours
    uint32_t m_nBitsSize = 0;
    int m_nColorTableEntries = 0;
    QVector<QRgb> m_palette;  // empty: no palette
};
