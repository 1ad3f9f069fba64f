#pragma once
// Fonts and text shapes shared by every picture.
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QString>

namespace family {
inline const QString kSquare = QStringLiteral("NanumSquare");
inline const QString kRound = QStringLiteral("NanumSquareRound");
inline const QString kBarun = QStringLiteral("NanumBarunGothic");
inline const QString kGothic = QStringLiteral("NanumGothic");
inline const QString kMyeongjo = QStringLiteral("NanumMyeongjo");
}  // namespace family

/// The family at px pixels, or NanumGothic (then any sans) when it is missing.
QFont PictureFont(const QString& family, qreal px, int weight = QFont::Bold, bool italic = false);
/// The text's outline, its inked part centred in box.
QPainterPath CenteredText(const QFont& font, const QString& text, const QRectF& box);
/// The text's outline with its baseline starting at origin.
QPainterPath TextAt(const QFont& font, const QString& text, QPointF origin);
/// A transparent image to draw a layer into.
QImage NewLayer(QSize size);
