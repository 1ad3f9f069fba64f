#include "platform/Resources.h"

#include <QFile>
#include <cstdint>

// One bitmap of the table res/CMakeLists.txt makes: where its packed DIB starts, from the
// first picture, and its size.
struct EmbeddedBitmap {
    uint32_t nId;
    uint32_t nOffset;
    uint32_t nSize;
};

extern "C" {
extern const unsigned char nrgs_bitmap_base[];
extern const EmbeddedBitmap nrgs_bitmap_table[];
extern const uint32_t nrgs_bitmap_count;
}

std::span<const unsigned char> FindBitmapResource(int nId) {
    const std::span<const EmbeddedBitmap> table(nrgs_bitmap_table, nrgs_bitmap_count);
    for (const EmbeddedBitmap& bitmap : table) {
        if (static_cast<int64_t>(bitmap.nId) == nId) {
            return {nrgs_bitmap_base + bitmap.nOffset, bitmap.nSize};
        }
    }
    return {};
}

QIcon LoadIconResource(int nId) {
    const QString path = QStringLiteral(":/res/icons/%1.ico").arg(nId);
    return QFile::exists(path) ? QIcon(path) : QIcon();
}
