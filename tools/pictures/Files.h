#pragma once
// Writing pictures in the formats the program embeds.
#include <QImage>
#include <QList>
#include <QString>

/// An uncompressed 24-bit BMP: 14-byte file header, 40-byte info header, no colour
/// table, colours-used 0, rows bottom first.
bool SaveBmp24(const QImage& image, const QString& path);
/// An icon file holding each image (32-bit with alpha, plus the 1-bit mask).
bool SaveIco(const QList<QImage>& images, const QString& path);
