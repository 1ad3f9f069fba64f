/*
 * Provides shared fonts, built on first use and returned by reference, and two drawing functions
 * that save and restore the painter, so the caller's pen, brush and font survive them.
 */
#include "platform/Drawing.h"

#include <QFontDatabase>
#include <QPainter>
#include <map>
#include <utility>

#include "platform/Codec.h"

const QFont& PracticeFont() {
    static const QFont font = [] {
        QFont f(QStringLiteral("Unifont"));
        if (!QFontDatabase::families().contains(QStringLiteral("Unifont"))) {
            f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        }
        f.setPixelSize(16);
        f.setStyleHint(QFont::TypeWriter);
        f.setHintingPreference(QFont::PreferFullHinting);
        f.setStyleStrategy(QFont::NoAntialias);  // Unifont's pixels, crisp
        return f;
    }();
    return font;
}

const QFont& UiFont(int nPx, bool bBold) {
    static std::map<std::pair<int, bool>, QFont> fonts;
    // Only a new pair of size and weight is set up; references handed out earlier stay valid,
    // since a std::map does not move its elements when it grows.
    const auto [it, bNew] = fonts.try_emplace({nPx, bBold}, QStringLiteral("NanumGothic"));
    if (bNew) {
        it->second.setPixelSize(nPx);
        it->second.setBold(bBold);
    }
    return it->second;
}

void TextOut(QPainter& dc, int x, int y, const std::string& text) {
    dc.save();
    dc.setFont(PracticeFont());
    dc.setPen(Qt::black);
    for (size_t i = 0; i < text.size();) {
        // A byte from 0x81 up takes the next byte with it, unless it is the last. Since i counts
        // bytes, one ASCII letter and one Hangul syllable fill cells at x (8 wide) and x + 8 (16
        // wide).
        const size_t width =
            static_cast<unsigned char>(text[i]) >= 0x81 && i + 1 < text.size() ? 2 : 1;
        const QRect cell(x + 8 * static_cast<int>(i), y, 8 * static_cast<int>(width), 16);
        dc.fillRect(cell, Qt::white);
        dc.drawText(cell, Qt::AlignLeft | Qt::AlignVCenter,
                    FromCp949(std::string_view(text).substr(i, width)));
        i += width;
    }
    dc.restore();
}

void DrawRing(QPainter& dc, int x, int y) {
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing, false);
    dc.setPen(QPen(Qt::black, 1));
    dc.setBrush(Qt::white);
    dc.drawEllipse(QRect(x, y, 4, 4));  // the pen's outline fills the 5 x 5 box
    dc.restore();
}
