#include "keys/KeyScreenPainter.h"

#include <QPainter>

#include "keys/KeyPlace.h"
#include "keys/KeyScreenLayout.h"
#include "keys/KeySession.h"
#include "keys/KeyboardPainter.h"
#include "platform/Drawing.h"

namespace {

const QColor kCurrentCell(255, 226, 110), kDoneKey(170, 176, 190), kNextKeys(20, 24, 36);
const QColor kWordInk(110, 118, 135);

void DrawButtons(QPainter& dc, const CKeySession& session, int nHover, const QRect& clip) {
    dc.setFont(UiFont(12, true));
    for (int i = 0; i < kKeyButtonCount; ++i) {
        const QRect rc = ButtonRect(i);
        if (!rc.intersects(clip) || !IsButtonShown(session, i)) continue;
        const bool bOn = IsButtonOn(session, i);
        dc.setPen(i == nHover ? QPen(kButtonOn, 1) : Qt::NoPen);
        dc.setBrush(bOn ? kButtonOn : i == nHover ? kButton.lighter(140) : kButton);
        dc.drawRoundedRect(QRectF(rc).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        dc.setPen(bOn ? Qt::black : kInk);
        dc.drawText(rc, Qt::AlignCenter, ButtonLabel(i));
    }
}

// Korean words are struck jamo by jamo: each word as written, small, under its keys.
void DrawWords(QPainter& dc, const CAdaptiveDrill& drill) {
    dc.setFont(UiFont(11, false));
    dc.setPen(kWordInk);
    for (const CAdaptiveDrill::LineWord& word : drill.LineWords()) {
        const QRect rc(CellRect(word.nStart).left() + 2, kCellTop + kCellHeight + 1, 160, 14);
        dc.drawText(rc, Qt::AlignLeft | Qt::AlignVCenter, word.text);
    }
}

void DrawLine(QPainter& dc, const CKeySession& session, const QRect& clip) {
    dc.fillRect(kLineArea & clip, Qt::white);
    if (session.IsFinished()) {
        dc.setPen(Qt::black);
        dc.setFont(UiFont(15, true));
        dc.drawText(kLineArea, Qt::AlignCenter, session.StageReport());
        return;
    }
    dc.setFont(UiFont(20, true));
    const CKeyRun& run = session.Run();
    const std::string& line = run.Line();
    for (int i = 0; i < int(line.size()); ++i) {
        const QRect rc = CellRect(i);
        if (!rc.intersects(clip)) continue;
        const char key = line[size_t(i)];
        if (i == run.Pos()) {
            dc.fillRect(rc, kCurrentCell);
            dc.fillRect(QRect(rc.left(), rc.bottom() - 2, rc.width(), 3),
                        FingerColour(FingerOf(key)).darker(130));
        }
        dc.setPen(i < run.Pos() ? kDoneKey : kNextKeys);
        if (key == ' ')
            dc.fillRect(QRect(rc.left() + 6, rc.bottom() - 8, rc.width() - 12, 2),
                        dc.pen().color());
        else
            dc.drawText(rc, Qt::AlignCenter, session.Layout().Legend(key));
    }
    if (session.Drill() && session.IsKorean()) DrawWords(dc, *session.Drill());
}

void DrawInfo(QPainter& dc, const CKeySession& session) {
    const QRect guide(kInfoArea.left() + 4, kInfoArea.top(), kInfoArea.width() - 8, 22);
    if (!session.IsFinished()) {
        dc.setBrush(FingerColour(FingerOf(session.Run().Expected())));
        dc.setPen(Qt::NoPen);
        dc.drawEllipse(QRect(guide.left(), guide.top() + 6, 10, 10));
    }
    dc.setPen(kInk);
    dc.setFont(UiFont(14, true));
    dc.drawText(guide.adjusted(16, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, session.GuideText());
    dc.setFont(UiFont(13, false));
    dc.drawText(QRect(guide.left(), guide.bottom() + 2, 516, 20), Qt::AlignLeft | Qt::AlignVCenter,
                session.FiguresText());
}

}  // namespace

void DrawKeyScreenTop(QPainter& dc, const CKeySession& session, int nHover, const QRect& clip) {
    if (clip.intersects(kTitleArea)) {
        dc.setPen(kInk);
        dc.setFont(UiFont(18, true));
        dc.drawText(kTitleArea, Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8("자리연습"));
    }
    DrawButtons(dc, session, nHover, clip);
    if (clip.intersects(kLineArea)) DrawLine(dc, session, clip);
    if (clip.intersects(kInfoArea)) DrawInfo(dc, session);
}
