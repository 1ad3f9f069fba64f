#include "platform/Resources.h"

#include <QFile>
#include <QResource>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

namespace {

constexpr qint64 kFileHeaderSize = 14;  // "BM", file size, reserved, pixel offset
constexpr qint64 kInfoHeaderSize = 40;

// Bitmaps that could not be used in place (compressed, or not 4-byte aligned), copied
// once and kept for the run so that pointers handed out stay valid.
std::map<int, std::vector<uint32_t>>& Copies() {
    static std::map<int, std::vector<uint32_t>> copies;
    return copies;
}

std::span<const unsigned char> BytesOf(const std::vector<uint32_t>& block) {
    return {reinterpret_cast<const unsigned char*>(block.data()), block.size() * 4};
}

std::span<const unsigned char> KeepCopy(int nId, const unsigned char* pDib, qint64 nSize) {
    std::vector<uint32_t>& block = Copies()[nId];
    block.assign(size_t(nSize + 3) / 4, 0);
    std::memcpy(block.data(), pDib, size_t(nSize));
    return BytesOf(block);
}

}  // namespace

std::span<const unsigned char> FindBitmapResource(int nId) {
    if (auto it = Copies().find(nId); it != Copies().end()) return BytesOf(it->second);
    const QResource res(QStringLiteral(":/res/bitmaps/%1.bmp").arg(nId));
    if (!res.isValid()) return {};
    const bool bCompressed = res.compressionAlgorithm() != QResource::NoCompression;
    const QByteArray unpacked = bCompressed ? res.uncompressedData() : QByteArray();
    const auto* file =
        bCompressed ? reinterpret_cast<const unsigned char*>(unpacked.constData()) : res.data();
    const qint64 size = bCompressed ? unpacked.size() : res.size();
    if (size < kFileHeaderSize + kInfoHeaderSize || file[0] != 'B' || file[1] != 'M') {
        return {};
    }
    // The header's fields and the pixel rows are read in place: they need 4-byte alignment.
    const unsigned char* pDib = file + kFileHeaderSize;
    if (!bCompressed && reinterpret_cast<uintptr_t>(pDib) % 4 == 0) {
        return {pDib, size_t(size - kFileHeaderSize)};
    }
    return KeepCopy(nId, pDib, size - kFileHeaderSize);
}

QIcon LoadIconResource(int nId) {
    const QString path = QStringLiteral(":/res/icons/%1.ico").arg(nId);
    return QFile::exists(path) ? QIcon(path) : QIcon();
}
