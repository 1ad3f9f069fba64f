#include "Canvas.h"

#include <QFontDatabase>
#include <QPainter>

#include "Effects.h"
#include "Pictures.h"

QFont PictureFont(const QString& family, qreal px, int weight, bool italic) {
    const bool bFound = QFontDatabase::families().contains(family);
    if (!bFound) qWarning("font %s is missing; using NanumGothic", qPrintable(family));
    QFont font(bFound ? family : family::kGothic);
    font.setPixelSize(qRound(px));
    font.setWeight(QFont::Weight(weight));
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QPainterPath TextAt(const QFont& font, const QString& text, QPointF origin) {
    QPainterPath path;
    path.addText(origin, font, text);
    return path;
}

QPainterPath CenteredText(const QFont& font, const QString& text, const QRectF& box) {
    QPainterPath path = TextAt(font, text, QPointF(0, 0));
    const QRectF ink = path.boundingRect();
    path.translate(box.center() - ink.center());
    return path;
}

QImage NewLayer(QSize size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

QList<Picture> ScreenWithButtons(const QImage& background, const LabelPainter& draw, int nScreenId,
                                 const QRect& select, int nSelectId, const QRect& home, int nHomeId,
                                 const char* selectLabel, const char* homeLabel) {
    QImage screen = background.copy();
    QPainter p(&screen);
    draw(p, home, homeLabel, false);
    draw(p, select, selectLabel, false);
    p.end();
    const auto lit = [&](const QRect& rc, const char* label) {
        QImage img = background.copy(rc);
        QPainter lp(&img);
        lp.translate(-rc.topLeft());
        draw(lp, rc, label, true);
        return img;
    };
    return {{nScreenId, screen},
            {nSelectId, lit(select, selectLabel)},
            {nHomeId, lit(home, homeLabel)}};
}

void DrawScreenHeader(QPainter& p, const char* title, const char* subtitle, const QColor& glow,
                      const QColor& subColour) {
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath head =
        TextAt(PictureFont(family::kSquare, 20), QString::fromUtf8(title), QPointF(24, 38));
    DrawGlow(p, head, glow, 6);
    p.fillPath(head, Qt::white);
    const QPainterPath sub = TextAt(PictureFont(family::kSquare, 11), QString::fromUtf8(subtitle),
                                    QPointF(head.boundingRect().right() + 10, 37));
    p.fillPath(sub, subColour);
}

LabelPainter FramedLabels(const FrameColours& colours) {
    return [colours](QPainter& p, const QRect& rc, const char* label, bool bLit) {
        p.save();
        p.setClipRect(rc);
        p.setRenderHint(QPainter::Antialiasing);
        const QPainterPath text =
            CenteredText(PictureFont(family::kSquare, 15), QString::fromUtf8(label), QRectF(rc));
        if (bLit) {
            QPainterPath frame;
            frame.addRoundedRect(QRectF(rc).adjusted(1.5, 1.5, -2.5, -2.5), 5, 5);
            p.setPen(QPen(colours.frame, 1.2));
            p.setBrush(colours.fill);
            p.drawPath(frame);
            DrawGlow(p, text, colours.glow, 5, 3);
        }
        p.fillPath(text, Qt::white);
        p.restore();
    };
}
