/*
 * Draws a keyboard coloured by how well each key was struck, a scale beneath it, and notes in
 * words. SpanOf gives the range of the chosen measure; a key's place in that range picks its
 * colour, and the scale shows the same range and colours, so cap and scale can be compared. The
 * notes are drawn by a separate call and cover both speed and accuracy whichever measure is shown.
 * DrawHeatMap restores the painter, while DrawHeatNotes leaves its last font and pen set.
 */
#include "records/view/KeyHeatMap.h"

#include <QLinearGradient>
#include <QPainter>
#include <cmath>

#include "keyboard/KeyLayout.h"
#include "keyboard/KeyboardGeometry.h"
#include "keyboard/KeyboardPainter.h"
#include "records/view/RecordsStyle.h"

namespace {

QColor ColourOf(const HeatRgb& rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

// Rounds to a whole number, halves away from zero: 96.5 shows as 97%.
QString Figure(double dValue, HeatMeasure measure) {
    const QString number = QString::number(std::lround(dValue));
    return measure == HeatMeasure::kAccuracy ? number + u'%' : number + QString::fromUtf8("타");
}

// The space bar is named by a word; other keys go by their legend in the layout.
QString KeyName(const CKeyLayout& layout, char key) {
    return key == ' ' ? QString::fromUtf8("띄어쓰기") : layout.Legend(key);
}

// The scale under the keyboard: weakest at the left, best at the right, and the look of a
// key without figures.
void DrawScale(QPainter& dc, double dTop, const HeatSpan& span, HeatMeasure measure) {
    const bool bAccuracy = measure == HeatMeasure::kAccuracy;
    // The bar runs from x 170 to 390. The low figure ends at 164 and the high one starts at 396, 6
    // pixels clear on either side.
    const QRectF bar(170, dTop + 4, 220, 9);
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    // The colours between these three positions are blended by the gradient, not asked of
    // HeatColour. Should HeatColour turn at another position, it needs a stop here as well, or the
    // bar would differ from the caps.
    for (const double t : {0.0, 0.5, 1.0}) gradient.setColorAt(t, ColourOf(HeatColour(t)));
    dc.setPen(Qt::NoPen);
    dc.setBrush(gradient);
    dc.drawRoundedRect(bar, 3, 3);
    dc.setFont(RecordsFont(11));
    dc.setPen(kBodyText);
    const QRectF row(24, dTop, 560, 17);
    dc.drawText(row, Qt::AlignLeft | Qt::AlignVCenter,
                QString::fromUtf8(bAccuracy ? "정확도 (맞힌 비율)" : "속도 (분당 타수)"));
    dc.drawText(QRectF(24, dTop, bar.left() - 30, 17), Qt::AlignRight | Qt::AlignVCenter,
                QString::fromUtf8(bAccuracy ? "낮음 " : "느림 ") + Figure(span.dLow, measure));
    dc.drawText(QRectF(bar.right() + 6, dTop, 100, 17), Qt::AlignLeft | Qt::AlignVCenter,
                Figure(span.dHigh, measure) + QString::fromUtf8(bAccuracy ? " 높음" : " 빠름"));
    const QRectF swatch(482, dTop + 2, 14, 13);
    dc.setPen(QPen(kOtherCap.lighter(150), 1));
    dc.setBrush(kOtherCap);
    dc.drawRoundedRect(swatch, 3, 3);
    dc.setPen(kDimText);
    dc.drawText(QRectF(swatch.right() + 6, dTop, 90, 17), Qt::AlignLeft | Qt::AlignVCenter,
                QString::fromUtf8("기록 없음"));
}

}  // namespace

void DrawHeatMap(QPainter& dc, const std::string& layoutId, const std::map<char, KeyTally>& keys,
                 HeatMeasure measure) {
    const HeatSpan span = SpanOf(keys, measure);
    dc.save();
    // Moves the keyboard vertically only, so that the top of its area lands on kHeatKeyboardTop; x
    // stays as the keyboard's own drawing has it.
    dc.translate(0, kHeatKeyboardTop - kKeyboardArea.top());
    // Answers for one key at a time; nullopt means it has no figure. It refers to the locals of
    // this function and must not be called after it returns.
    DrawHeatKeyboard(dc, CKeyLayout::Of(layoutId), [&](char key) -> std::optional<KeyHeat> {
        const auto it = keys.find(key);
        // A key without a tally gets -1, and a negative HeatValue is treated the same way. Zero is
        // a real figure and is coloured.
        const double dValue = it == keys.end() ? -1 : HeatValue(it->second, measure);
        if (dValue < 0) return std::nullopt;
        return KeyHeat{ColourOf(HeatColour(span.Position(dValue))),
                       QString::number(std::lround(dValue))};
    });
    // The shift must be undone here, because the scale below is placed in the screen's own
    // coordinates.
    dc.restore();
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing);
    DrawScale(dc, kHeatKeyboardTop + kKeyboardArea.height() + 3, span, measure);
    dc.restore();
}

void DrawHeatNotes(QPainter& dc, const QRectF& box, const std::string& layoutId,
                   const std::map<char, KeyTally>& keys, const QString& keyHint) {
    const CKeyLayout layout = CKeyLayout::Of(layoutId);
    KeyTally total;
    // The figures in the heading come from the summed tally, not from an average of the keys' own
    // figures.
    for (const auto& entry : keys) total.Add(entry.second);
    // The three lines start 5, 23 and 41 below the top of the box; the last ends at 57, inside the
    // 58 of kRecordsHeatNotesBox.
    const QRectF line(box.left() + 10, box.top() + 5, box.width() - 20, 16);
    dc.setFont(RecordsFont(12, true));
    dc.setPen(kTitleText);
    // An empty map ends up here too, as the total then has no strikes.
    if (total.nStrikes == 0) {
        dc.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                    QString::fromUtf8("이 기간에 %1 자판으로 한 자리연습이 없습니다")
                        .arg(LayoutName(layoutId)));
    } else {
        dc.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                    QString::fromUtf8("%1 자리연습 %2타   정확도 %3%   %4타/분")
                        .arg(LayoutName(layoutId))
                        .arg(total.nStrikes)
                        .arg(std::lround(total.Accuracy()))
                        .arg(total.KeysPerMinute()));
    }
    QString weakest;
    // A zero char means that no key qualifies, and the part is left out. at() throws for an absent
    // key, so WeakestKey must return one from this map.
    if (const char slow = WeakestKey(keys, HeatMeasure::kSpeed))
        weakest += QString::fromUtf8("가장 느린 키  %1 (%2타/분)     ")
                       .arg(KeyName(layout, slow))
                       .arg(keys.at(slow).KeysPerMinute());
    const char wrong = WeakestKey(keys, HeatMeasure::kAccuracy);
    // The least accurate key may have no mistakes at all, and is then not named. With neither part
    // present the line stays blank.
    if (wrong && keys.at(wrong).nWrong > 0)
        weakest += QString::fromUtf8("가장 많이 틀린 키  %1 (%2%)")
                       .arg(KeyName(layout, wrong))
                       .arg(std::lround(keys.at(wrong).Accuracy()));
    dc.setFont(RecordsFont(12));
    dc.setPen(kBodyText);
    dc.drawText(line.translated(0, 18), Qt::AlignLeft | Qt::AlignVCenter, weakest);
    dc.setFont(RecordsFont(10));
    dc.setPen(kDimText);
    dc.drawText(line.translated(0, 36), Qt::AlignLeft | Qt::AlignVCenter, keyHint);
}
