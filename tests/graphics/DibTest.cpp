/*
 * Builds packed bitmaps in memory, hands them to CDib and checks what it measures, draws, refuses,
 * owns and logs. MakeDib lays out header, colour table and pixel rows in one block, and the tests
 * fill in table and pixels at fixed offsets after the 40-byte header. Drawing goes into a small
 * magenta image, so that a pixel CDib should leave alone shows up if it changes. A refused header
 * raises a modal message box, so those tests queue an answer before they attach.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPainter>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "graphics/Dib.h"
#include "platform/Modal.h"

namespace {

// A packed DIB in a word-aligned buffer: header, colour table, pixel rows.
struct DibBuffer {
    // Held as 32-bit words so that the cast to BitmapInfoHeader meets the alignment its 32-bit
    // fields need.
    std::vector<uint32_t> words;
    unsigned char* bytes() { return reinterpret_cast<unsigned char*>(words.data()); }
    size_t size() const { return words.size() * 4; }
    BitmapInfoHeader& header() { return *reinterpret_cast<BitmapInfoHeader*>(words.data()); }
    unsigned char* table() { return bytes() + 40; }
};

DibBuffer MakeDib(int bitCount, int width, int height, uint32_t clrUsed, int tableEntries,
                  size_t bitsBytes, uint32_t sizeImage = 0) {
    DibBuffer dib;
    // Rounds the byte count up to whole words: a 24-bit 2 x 2 image needs 40 + 0 + 16 bytes, and
    // (56 + 3) / 4 gives 14 words, exactly 56 bytes. Zero filling leaves table and pixels black
    // until a test writes them.
    dib.words.assign((40 + 4 * static_cast<size_t>(tableEntries) + bitsBytes + 3) / 4, 0);
    dib.header() =
        BitmapInfoHeader{40, width, height, 1, uint16_t(bitCount), 0, sizeImage, 0, 0, clrUsed, 0};
    return dib;
}

QImage Target(QColor fill = Qt::magenta) {
    QImage img(6, 5, QImage::Format_RGB32);
    img.fill(fill);
    return img;
}

struct MeasureCase {
    // clrUsed and sizeImage go into the header as given, where 0 leaves the number to be worked
    // out; entries and bitsSize are what CDib must then report.
    const char* name;
    int bitCount, width, height;
    uint32_t clrUsed, sizeImage;
    int entries;
    uint32_t bitsSize;
};

class DibMeasureTest : public ::testing::TestWithParam<MeasureCase> {};

TEST_P(DibMeasureTest, CountsTheTableAndSizesThePixels) {
    const MeasureCase& c = GetParam();
    // The buffer is sized from the expected results, so a CDib that counted a larger table or more
    // pixel bytes would refuse it and fail the attach.
    DibBuffer dib =
        MakeDib(c.bitCount, c.width, c.height, c.clrUsed, c.entries, c.bitsSize, c.sizeImage);
    CDib pic;
    ASSERT_TRUE(pic.AttachMemory(dib.bytes(), dib.size()));
    EXPECT_EQ(pic.ColorTableEntries(), c.entries);
    EXPECT_EQ(pic.BitsSize(), c.bitsSize);
    EXPECT_EQ(pic.ColorTable(), dib.bytes() + 40);
    EXPECT_EQ(pic.Bits(), dib.bytes() + 40 + 4 * c.entries);
    EXPECT_EQ(pic.Palette().size(), c.entries);
    // An image without a colour table has no palette to make, so false is the right answer for the
    // 24-bit and 32-bit cases, not an error.
    EXPECT_EQ(pic.MakePalette(), c.entries > 0);
    QImage img = Target();
    QPainter dc(&img);
    EXPECT_EQ(pic.RealizePaletteIn(dc), unsigned(c.entries));
}

// Rows are padded to four bytes: 33 monochrome pixels need 5 bytes, so 8 a row and 16 for two
// rows. A non-zero image size in the header wins over the computed one, 1234 instead of 16 * 5 =
// 80. A negative height means rows stored top first, and only its magnitude counts: 3 * 4 * 2 =
// 24.
INSTANTIATE_TEST_SUITE_P(
    Headers, DibMeasureTest,
    ::testing::Values(MeasureCase{"TrueColourScreen", 24, 600, 380, 0, 0, 0, 684000},
                      MeasureCase{"ImageSizeFieldKept", 24, 5, 5, 0, 1234, 0, 1234},
                      MeasureCase{"FullByteTable", 8, 10, 2, 0, 0, 256, 24},
                      MeasureCase{"TwentyColoursUsed", 8, 10, 2, 20, 0, 20, 24},
                      MeasureCase{"Nibbles", 4, 3, 1, 0, 0, 16, 4},
                      MeasureCase{"MonochromeRowPadded", 1, 33, 2, 0, 0, 2, 16},
                      MeasureCase{"TopDownRows", 32, 3, -2, 0, 0, 0, 24}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(DibTest, DrawsTrueColourRowsBottomFirst) {
    // 2 x 2 pixels, rows of 6 bytes padded to 8; the first row in memory is the bottom one.
    DibBuffer dib = MakeDib(24, 2, 2, 0, 0, 16);
    // Bytes run blue, green, red, so 0, 0, 255 is red. The last two bytes of each row are padding
    // and must not be read as a pixel.
    const unsigned char rows[16] = {0,   0, 255, 0,   255, 0,   0, 0,   // bottom: red, green
                                    255, 0, 0,   255, 255, 255, 0, 0};  // top: blue, white
    std::memcpy(dib.bytes() + 40, rows, sizeof rows);
    CDib pic;
    ASSERT_TRUE(pic.AttachMemory(dib.bytes(), dib.size()));
    QImage img = Target();
    QPainter dc(&img);
    EXPECT_TRUE(pic.Draw(dc, QPoint(1, 2), QSize(2, 2)));
    // The painter is ended before the pixels are read, so that the drawing is complete in the
    // image.
    dc.end();
    EXPECT_EQ(img.pixel(1, 2), qRgb(0, 0, 255));
    EXPECT_EQ(img.pixel(2, 2), qRgb(255, 255, 255));
    EXPECT_EQ(img.pixel(1, 3), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(2, 3), qRgb(0, 255, 0));
    EXPECT_EQ(img.pixel(0, 2), qRgb(255, 0, 255));  // nothing outside the rectangle
    EXPECT_EQ(img.pixel(3, 3), qRgb(255, 0, 255));
    EXPECT_EQ(img.pixel(1, 4), qRgb(255, 0, 255));
}

TEST(DibTest, DrawsIndexedPixelsThroughTheirTwentyColours) {
    // 20 table entries (80 bytes), then 2 x 2 indexed pixels in rows of 4 bytes.
    DibBuffer dib = MakeDib(8, 2, 2, 20, 20, 8);
    for (int i = 0; i < 20; ++i) {
        // Each entry gives a different colour, so a wrong index or swapped channels cannot pass.
        // Entry 19 is blue 19, green 190, red 181, which qRgb takes in the order red, green, blue.
        const unsigned char entry[4] = {uchar(i), uchar(10 * i), uchar(200 - i),
                                        0};  // blue, green, red
        std::memcpy(dib.table() + 4 * i, entry, 4);
    }
    const unsigned char rows[8] = {1, 2, 0, 0, 19, 7, 0, 0};  // bottom row, then top row
    std::memcpy(dib.table() + 80, rows, sizeof rows);
    CDib pic;
    ASSERT_TRUE(pic.AttachMemory(dib.bytes(), dib.size()));
    // The pixels start right after the 20 entries in use; with a full table of 256 they would be
    // looked for 1024 bytes after the header instead of 80.
    ASSERT_EQ(pic.Bits(), dib.bytes() + 40 + 80);
    EXPECT_EQ(pic.Palette()[19], qRgb(181, 190, 19));
    QImage img = Target();
    QPainter dc(&img);
    EXPECT_TRUE(pic.Draw(dc, QPoint(0, 0), QSize(2, 2)));
    dc.end();
    EXPECT_EQ(img.pixel(0, 0), qRgb(181, 190, 19));
    EXPECT_EQ(img.pixel(1, 0), qRgb(193, 70, 7));
    EXPECT_EQ(img.pixel(0, 1), qRgb(199, 10, 1));
    EXPECT_EQ(img.pixel(1, 1), qRgb(198, 20, 2));
}

TEST(DibTest, EmptyObjectDrawsNothing) {
    CDib pic;
    QImage img = Target();
    QPainter dc(&img);
    EXPECT_FALSE(pic.Draw(dc, QPoint(0, 0), QSize(6, 5)));
    EXPECT_EQ(pic.RealizePaletteIn(dc), 0u);
    dc.end();
    EXPECT_EQ(img, Target());
}

TEST(DibTest, RejectsAHeaderThatIsNot40BytesWithAMessageBox) {
    DibBuffer dib = MakeDib(24, 2, 2, 0, 0, 16);
    dib.header().biSize = 12;  // an OS/2 core header
    QString shown;
    // Queued before the attach, because the box opens and must be answered while AttachMemory is
    // still running. The count of 0 afterwards shows that the box did appear and used up the
    // answer.
    QueueModalAnswer([&shown](QDialog& dlg) {
        shown = static_cast<QMessageBox&>(dlg).text();
        dlg.accept();
    });
    CDib pic;
    EXPECT_FALSE(pic.AttachMemory(dib.bytes(), dib.size()));
    EXPECT_EQ(shown, QStringLiteral("AttachMemory error"));
    EXPECT_EQ(QueuedModalAnswers(), 0);
    // A refused header can still be read through Header(), so a non-null header does not mean the
    // attach succeeded; Bits() stays null and Draw returns false.
    EXPECT_EQ(pic.Header(), reinterpret_cast<const BitmapInfoHeader*>(dib.bytes()));
    EXPECT_EQ(pic.Bits(), nullptr);
    QImage img = Target();
    QPainter dc(&img);
    EXPECT_FALSE(pic.Draw(dc, QPoint(0, 0), QSize(2, 2)));
}

struct ShortBuffer {
    const char* name;
    int bitCount, width, height;
    uint32_t clrUsed, compression, sizeImage;
    size_t nGiven;  // bytes the buffer holds
};

// A header that claims more colour table or pixel rows than its buffer holds is refused
// like any unusable header, and nothing past the buffer is read (AddressSanitizer).
TEST(DibTest, RefusesAHeaderThatClaimsMoreThanItsBuffer) {
    // Most cases fall one byte short: 20 entries need 80 bytes and get 79, two rows of 8 need 16
    // and get 15. The huge ones test the arithmetic: INT32_MIN has no positive counterpart in 32
    // bits, and INT32_MAX pixels of 32 bits overflow a 32-bit row size.
    const ShortBuffer cases[] = {
        {"ShorterThanTheHeader", 24, 1, 1, 0, 0, 0, 39},
        {"MonochromeWithoutItsTable", 1, 8, 1, 0, 0, 0, 40},
        {"TableOfTwentyCut", 8, 1, 1, 20, 0, 0, 40 + 79},
        {"RowsCutShort", 24, 2, 2, 0, 0, 0, 40 + 15},
        {"TopDownRowsCutShort", 24, 2, -2, 0, 0, 0, 40 + 15},
        {"HugeHeight", 24, 1, INT32_MIN, 0, 0, 0, 44},
        {"HugeWidthAndBits", 32, INT32_MAX, 2, 0, 0, 0, 64},
        {"CompressedImageSizeBeyond", 8, 4, 4, 1, 1, 100, 40 + 4 + 99},
    };
    for (const ShortBuffer& c : cases) {
        // Allocated at exactly its size, so that a read past it is caught.
        std::vector<unsigned char> bytes(std::max<size_t>(c.nGiven, 40));
        const BitmapInfoHeader header{
            40, c.width, c.height,  1, uint16_t(c.bitCount), c.compression, c.sizeImage,
            0,  0,       c.clrUsed, 0};
        std::memcpy(bytes.data(), &header, 40);
        // The vector starts with at least 40 bytes so that the whole header can be copied in, then
        // is cut to the case's size, which may end inside the header.
        bytes.resize(c.nGiven);
        bytes.shrink_to_fit();
        // One answer for each case; a count other than 0 after the attach would mean that this
        // case was refused without a box.
        QueueModalAnswer([](QDialog& dlg) { dlg.accept(); });
        CDib pic;
        EXPECT_FALSE(pic.AttachMemory(bytes.data(), bytes.size())) << c.name;
        EXPECT_EQ(QueuedModalAnswers(), 0) << c.name;
        EXPECT_EQ(pic.Bits(), nullptr) << c.name;
    }
    // Exactly enough is enough.
    DibBuffer fits = MakeDib(24, 2, 2, 0, 0, 16);
    CDib pic;
    EXPECT_TRUE(pic.AttachMemory(fits.bytes(), 40 + 16));
}

// A raw pointer is only borrowed and the caller keeps the block, while a unique_ptr hands it over
// to CDib.
TEST(DibTest, FreesOnlyWhatItWasGiven) {
    const DibBuffer model = MakeDib(24, 1, 1, 0, 0, 4);
    const size_t size = model.words.size() * 4;
    CDib pic;
    ASSERT_TRUE(pic.AttachMemory(model.words.data(), size));
    EXPECT_FALSE(pic.OwnsMemory());

    // The first pass replaces the borrowed block, which must not be freed; the second replaces an
    // owned one, which must be.
    for (int i = 0; i < 2; ++i) {  // a second attach frees the first block
        auto block = std::make_unique<unsigned char[]>(size);
        std::memcpy(block.get(), model.words.data(), size);
        ASSERT_TRUE(pic.AttachMemory(std::move(block), size));
        EXPECT_TRUE(pic.OwnsMemory());
    }
    pic.Clear();
    EXPECT_EQ(pic.Header(), nullptr);
    EXPECT_FALSE(pic.OwnsMemory());
}

// Trace lines go to the debug log: the palette's size, and the reason a header is refused.
TEST(DibTest, WritesTraceLinesToTheDebugLog) {
    // Static because a Qt message handler is a plain function pointer: the lambda can capture
    // nothing, yet can use a static. Since the list outlives the test, it is cleared first in case
    // the test runs again.
    static QStringList lines;
    lines.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("nrgs.dib.debug=true"));
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& where, const QString& text) {
            if (QByteArray(where.category) == "nrgs.dib") lines << text;
        });
    DibBuffer trueColour = MakeDib(24, 1, 1, 0, 0, 4);
    DibBuffer indexed = MakeDib(8, 1, 1, 0, 256, 4);
    DibBuffer core = MakeDib(24, 1, 1, 0, 0, 4);
    core.header().biSize = 12;
    // Two answers for the two attaches that are refused, the 12-byte header and the 43-byte
    // buffer; the first two attaches succeed and open no box.
    QueueModalAnswer([](QDialog& dlg) { dlg.accept(); });
    QueueModalAnswer([](QDialog& dlg) { dlg.accept(); });
    CDib pic;
    pic.AttachMemory(trueColour.bytes(), trueColour.size());
    pic.AttachMemory(indexed.bytes(), indexed.size());
    pic.AttachMemory(core.bytes(), core.size());
    // One 24-bit pixel takes a padded row of 4 bytes, so 44 are needed and 43 fall one short.
    pic.AttachMemory(trueColour.bytes(), 43);
    // The handler and the filter rules are global to the process, so both are put back before the
    // check, and a failure cannot leave them changed for later tests.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    EXPECT_EQ(lines,
              QStringList({QStringLiteral("CDib::MakePalette -- m_nColorTableEntries = 256"),
                           QStringLiteral("Not a valid Windows bitmap -- probably an OS/2 bitmap"),
                           QStringLiteral("CDib::AttachMemory -- the header claims more "
                                          "than the 43 bytes given")}));
}

}  // namespace
