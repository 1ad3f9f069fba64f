#include "Files.h"

#include <QFile>

namespace {

void Put16(QByteArray& out, quint16 v) { out.append(char(v & 0xFF)).append(char(v >> 8)); }

void Put32(QByteArray& out, quint32 v) {
    for (int i = 0; i < 4; ++i) out.append(char((v >> (8 * i)) & 0xFF));
}

void PutInfoHeader(QByteArray& out, int w, int h, int bits, quint32 imageSize) {
    Put32(out, 40);
    Put32(out, quint32(w));
    Put32(out, quint32(h));
    Put16(out, 1);
    Put16(out, quint16(bits));
    Put32(out, 0);  // uncompressed
    Put32(out, imageSize);
    Put32(out, 2835);  // 72 dpi
    Put32(out, 2835);
    Put32(out, 0);  // colours used
    Put32(out, 0);
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// One icon image: the 32-bit rows and the AND mask, both bottom row first.
QByteArray IconImage(const QImage& source) {
    const QImage img = source.convertToFormat(QImage::Format_ARGB32);
    const int w = img.width(), h = img.height();
    const int maskStride = ((w + 31) / 32) * 4;
    QByteArray out;
    PutInfoHeader(out, w, 2 * h, 32, quint32(w * h * 4 + maskStride * h));
    for (int y = h - 1; y >= 0; --y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) Put32(out, row[x]);  // blue, green, red, alpha
    }
    for (int y = h - 1; y >= 0; --y) {
        QByteArray mask(maskStride, '\0');
        const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if (qAlpha(row[x]) < 128) mask[x / 8] = char(mask[x / 8] | (0x80 >> (x % 8)));
        }
        out.append(mask);
    }
    return out;
}

}  // namespace

bool SaveBmp24(const QImage& image, const QString& path) {
    const QImage img = image.convertToFormat(QImage::Format_RGB888);
    const int w = img.width(), h = img.height();
    const int stride = ((w * 3 + 3) / 4) * 4;
    QByteArray out;
    out.append("BM");
    Put32(out, quint32(14 + 40 + stride * h));
    Put32(out, 0);
    Put32(out, 14 + 40);
    PutInfoHeader(out, w, h, 24, quint32(stride * h));
    for (int y = h - 1; y >= 0; --y) {
        const uchar* row = img.constScanLine(y);
        QByteArray line(stride, '\0');
        for (int x = 0; x < w; ++x) {
            line[3 * x] = char(row[3 * x + 2]);
            line[3 * x + 1] = char(row[3 * x + 1]);
            line[3 * x + 2] = char(row[3 * x]);
        }
        out.append(line);
    }
    return WriteFile(path, out);
}

bool SaveIco(const QList<QImage>& images, const QString& path) {
    QByteArray dir, data;
    Put16(dir, 0);
    Put16(dir, 1);  // icon
    Put16(dir, quint16(images.size()));
    quint32 offset = 6 + 16 * quint32(images.size());
    for (const QImage& img : images) {
        const QByteArray bytes = IconImage(img);
        dir.append(char(img.width() % 256)).append(char(img.height() % 256));
        dir.append('\0').append('\0');  // no palette
        Put16(dir, 1);
        Put16(dir, 32);
        Put32(dir, quint32(bytes.size()));
        Put32(dir, offset);
        offset += quint32(bytes.size());
        data.append(bytes);
    }
    return WriteFile(path, dir + data);
}
