/*
 * Checks the pictures and icons built into the program against their expected sizes and, for the
 * pictures, against the BMP files in the source tree. One table of numbers and sizes feeds two
 * tests: the first reads the header straight from the resource memory, the second draws the
 * picture through CDib and compares pixels. The icons and an unknown number have tests of their
 * own.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstdint>

#include "graphics/BitmapResource.h"
#include "graphics/Dib.h"
#include "platform/Resources.h"

namespace {

struct BitmapCase {
    int id, width, height;
};

class BitmapResourceTest : public ::testing::TestWithParam<BitmapCase> {};

TEST_P(BitmapResourceTest, IsAnAlignedTrueColourPictureOfItsSize) {
    const BitmapCase& c = GetParam();
    const std::span<const unsigned char> bitmap = FindBitmapResource(c.id);
    const unsigned char* pDib = bitmap.data();
    ASSERT_NE(pDib, nullptr);
    // The header is read in place through a cast below, so its 32-bit fields need this alignment.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(pDib) % 4, 0u);
    EXPECT_EQ(FindBitmapResource(c.id).data(), pDib);  // the same memory for the whole run
    // A lower bound only, as BMP rows are padded to 4 bytes: a row 75 pixels wide has 225 bytes of
    // colour and takes 228.
    EXPECT_GE(bitmap.size(), static_cast<size_t>(40 + 3 * c.width * c.height));
    const auto& h = *reinterpret_cast<const BitmapInfoHeader*>(pDib);
    EXPECT_EQ(h.biSize, 40u);
    EXPECT_EQ(h.biWidth, c.width);
    EXPECT_EQ(h.biHeight, c.height);
    EXPECT_EQ(h.biBitCount, 24);
    EXPECT_EQ(h.biCompression, 0u);
    // With no colour table the pixels follow the 40-byte header directly.
    EXPECT_EQ(h.biClrUsed, 0u);
}

// Each picture as CDib draws it is the picture as Qt's own BMP reader sees the file.
TEST_P(BitmapResourceTest, DrawsAsTheFileReads) {
    const BitmapCase& c = GetParam();
    const QImage expected = QImage(QStringLiteral(NRGS_SOURCE_DIR "/res/bitmaps/%1.bmp").arg(c.id))
                                .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(expected.size(), QSize(c.width, c.height));
    CDib pic;
    ASSERT_TRUE(AttachBitmapResource(pic, c.id));
    // Two spare pixels on each side let the picture be drawn away from the origin, so the offset
    // passed to Draw is tested too.
    QImage drawn(c.width + 4, c.height + 4, QImage::Format_RGB32);
    drawn.fill(Qt::black);
    QPainter dc(&drawn);
    // A 24-bit picture has no palette, so no entries are realized.
    EXPECT_EQ(pic.RealizePaletteIn(dc), 0u);
    EXPECT_TRUE(pic.Draw(dc, QPoint(2, 2), QSize(c.width, c.height)));
    // The painter has to let go of the image before its pixels are compared.
    dc.end();
    EXPECT_EQ(drawn.copy(2, 2, c.width, c.height), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, BitmapResourceTest,
    ::testing::Values(BitmapCase{130, 600, 380}, BitmapCase{131, 112, 38}, BitmapCase{132, 116, 39},
                      BitmapCase{133, 116, 42}, BitmapCase{134, 75, 41}, BitmapCase{135, 174, 42},
                      BitmapCase{136, 600, 380}, BitmapCase{137, 80, 31}, BitmapCase{138, 80, 31},
                      BitmapCase{139, 600, 380}, BitmapCase{140, 89, 34}, BitmapCase{141, 89, 34},
                      BitmapCase{147, 311, 215}, BitmapCase{151, 387, 32},
                      BitmapCase{152, 472, 110}, BitmapCase{160, 80, 39}, BitmapCase{161, 600, 380},
                      BitmapCase{162, 92, 30}, BitmapCase{163, 92, 30}, BitmapCase{170, 600, 380},
                      BitmapCase{171, 75, 41}),
    [](const auto& row) { return std::to_string(row.param.id); });

TEST(IconResourceTest, EachIconHoldsItsTwoSizes) {
    for (int id : {128, 146, 149, 150}) {
        const QIcon icon = LoadIconResource(id);
        ASSERT_FALSE(icon.isNull()) << id;
        const QList<QSize> sizes = icon.availableSizes();
        EXPECT_TRUE(sizes.contains(QSize(32, 32))) << id;
        EXPECT_TRUE(sizes.contains(QSize(16, 16))) << id;
    }
}

// 129 lies between icon 128 and picture 130 and belongs to neither. A failed attach must leave the
// CDib without a header.
TEST(ResourceLookupTest, UnknownNumbersFindNothing) {
    EXPECT_TRUE(FindBitmapResource(129).empty());
    EXPECT_TRUE(LoadIconResource(129).isNull());
    CDib pic;
    EXPECT_FALSE(AttachBitmapResource(pic, 129));
    EXPECT_EQ(pic.Header(), nullptr);
}

}  // namespace
