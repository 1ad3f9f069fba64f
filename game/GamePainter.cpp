#include "game/GamePainter.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "game/GameFlow.h"
#include "game/GameLayout.h"
#include "game/GameRules.h"
#include "keyboard/KeyboardPainter.h"
#include "platform/Drawing.h"

namespace {

const QColor kPanel(16, 22, 40, 235), kPanelEdge(120, 150, 210, 160);
const QColor kHeart(255, 90, 120), kHeartGone(70, 70, 90), kSlowTint(120, 190, 255);
const QColor kMissedInk(255, 150, 150), kTypedInk(0, 70, 200);

QColor WordColour(ESpecial special) {
    switch (special) {
        case ESpecial::Slow:
            return QColor(150, 205, 255);
        case ESpecial::Clear:
            return QColor(255, 196, 90);
        case ESpecial::Life:
            return QColor(255, 160, 200);
        case ESpecial::None:
            break;
    }
    return Qt::white;
}

double DevicePixels(const QPainter& dc) { return dc.deviceTransform().m11(); }

// The part of a word the learner has typed shows in blue, underlined, the rest in black.
void DrawWord(QPainter& dc, const FallingWord& word, bool bSlowed, const QString& typed) {
    const QRect rc = CGameSession::WordRect(word);
    dc.setPen(bSlowed ? QPen(kSlowTint, 1.5) : Qt::NoPen);
    dc.setBrush(WordColour(word.special));
    dc.drawRoundedRect(QRectF(rc).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    const int nTyped = TypedPart(word.text, typed);
    const QString done = word.text.first(nTyped);
    const QRect text = rc.adjusted(kWordPadding, 0, 0, 0);
    const int nDoneWidth = dc.fontMetrics().horizontalAdvance(done);
    if (nTyped > 0) {
        dc.setPen(kTypedInk);
        dc.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, done);
        dc.fillRect(QRectF(text.left(), rc.bottom() - 3.5, nDoneWidth, 1.5), kTypedInk);
    }
    dc.setPen(Qt::black);
    dc.drawText(text.adjusted(nDoneWidth, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                word.text.mid(nTyped));
}

// A cleared word bursts into a ring of sparks in its colour; a landed one flashes red.
void DrawBurst(QPainter& dc, const GameBurst& burst, int64_t nGameMs) {
    const double dLeft = std::clamp(double(burst.nEndMs - nGameMs) / kBurstMs, 0.0, 1.0);
    const double dGrown = 1.0 - dLeft;
    QColor colour = burst.bLanded ? QColor(255, 70, 70) : WordColour(burst.special);
    colour.setAlphaF(float(dLeft));
    if (burst.bLanded) {
        dc.setPen(Qt::NoPen);
        dc.setBrush(colour);
        dc.drawRoundedRect(QRectF(burst.rc).adjusted(0, 0, 0, 6 * dGrown), 4, 4);
        return;
    }
    const QPointF centre = QRectF(burst.rc).center();
    const double dRx = burst.rc.width() / 2.0 + kBurstSpread * dGrown;
    const double dRy = burst.rc.height() / 2.0 + kBurstSpread * dGrown;
    dc.setPen(QPen(colour, 2));
    dc.setBrush(Qt::NoBrush);
    dc.drawEllipse(centre, dRx * (0.5 + dGrown / 2), dRy * (0.5 + dGrown / 2));
    for (int i = 0; i < 8; ++i) {
        const double dAngle = i * 3.14159265 / 4;
        const QPointF dir(std::cos(dAngle) * dRx, std::sin(dAngle) * dRy);
        dc.drawPoint(centre + dir);
    }
}

void DrawHeart(QPainter& dc, QPointF at, bool bFull) {
    QPainterPath heart;
    heart.moveTo(at + QPointF(0, 4));
    heart.cubicTo(at + QPointF(-8, -3), at + QPointF(-3, -9), at + QPointF(0, -4));
    heart.cubicTo(at + QPointF(3, -9), at + QPointF(8, -3), at + QPointF(0, 4));
    dc.fillPath(heart, bFull ? kHeart : kHeartGone);
}

void DrawPanelFrame(QPainter& dc, const QRect& panel, const QString& title) {
    dc.setPen(QPen(kPanelEdge, 1));
    dc.setBrush(kPanel);
    dc.drawRoundedRect(QRectF(panel).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    dc.setFont(UiFont(16, true));
    dc.setPen(kButtonOn);
    dc.drawText(QRect(panel.left(), panel.top() + 8, panel.width(), 24), Qt::AlignCenter, title);
}

void DrawButtons(QPainter& dc, const CGameFlow& flow) {
    const std::vector<QRect> buttons = flow.Buttons();
    dc.setFont(UiFont(13, true));
    for (size_t i = 0; i < buttons.size(); ++i) {
        const bool bOn = static_cast<int>(i) == flow.Selected();
        dc.setPen(Qt::NoPen);
        dc.setBrush(bOn ? kButtonOn : kButton);
        dc.drawRoundedRect(QRectF(buttons[i]).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
        dc.setPen(bOn ? Qt::black : kInk);
        dc.drawText(buttons[i], Qt::AlignCenter, flow.ButtonLabel(static_cast<int>(i)));
    }
}

void DrawHint(QPainter& dc, const QRect& panel, int nBottom, const char* hint) {
    dc.setFont(UiFont(11));
    dc.setPen(kDimInk);
    dc.drawText(QRect(panel.left(), nBottom - 20, panel.width(), 16), Qt::AlignCenter,
                QString::fromUtf8(hint));
}

// Beside the sets: the level the game starts at, and what each coloured word does.
void DrawChooserSide(QPainter& dc, const CGameFlow& flow) {
    const QRect& side = kChooserSide;
    dc.setFont(UiFont(13, true));
    dc.setPen(kButtonOn);
    dc.drawText(QRect(side.left(), side.top(), side.width(), 20), Qt::AlignLeft | Qt::AlignVCenter,
                QString::fromUtf8("시작 단계"));
    dc.setFont(UiFont(15, true));
    dc.setPen(kInk);
    dc.drawText(QRect(side.left(), side.top() + 24, side.width(), 24),
                Qt::AlignLeft | Qt::AlignVCenter,
                QString::fromUtf8("◀  %1  ▶").arg(flow.StartLevel()));
    dc.setFont(UiFont(11));
    dc.setPen(kDimInk);
    dc.drawText(QRect(side.left(), side.top() + 50, side.width(), 16),
                Qt::AlignLeft | Qt::AlignVCenter,
                QString::fromUtf8("← → 로 1~%1단계").arg(kHighestStartLevel));
    dc.setFont(UiFont(13, true));
    dc.setPen(kButtonOn);
    dc.drawText(QRect(side.left(), side.top() + 80, side.width(), 20),
                Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8("색 있는 낱말"));
    const struct {
        ESpecial special;
        const char* what;
    } kinds[] = {{ESpecial::Slow, "5초 동안 모두 느리게"},
                 {ESpecial::Clear, "떨어지는 낱말을 모두 지움"},
                 {ESpecial::Life, "목숨 하나를 되찾음"}};
    dc.setFont(UiFont(12));
    int y = side.top() + 104;
    for (const auto& kind : kinds) {
        dc.setPen(Qt::NoPen);
        dc.setBrush(WordColour(kind.special));
        dc.drawRoundedRect(QRectF(side.left(), y + 3, 22, 14), 3, 3);
        dc.setPen(kInk);
        dc.drawText(QRect(side.left() + 30, y, side.width() - 30, 20),
                    Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(kind.what));
        y += 22;
    }
}

void DrawChooser(QPainter& dc, const CGameFlow& flow) {
    DrawPanelFrame(dc, kChooserPanel, QString::fromUtf8("낱말 모음을 고르세요"));
    DrawButtons(dc, flow);
    DrawChooserSide(dc, flow);
    DrawHint(dc, kChooserPanel, kChooserPanel.bottom(),
             "↑↓ 낱말 모음 · ←→ 시작 단계 · Enter 시작 · Esc 시작화면");
}

void DrawFigureRows(QPainter& dc, const CGameSession& game) {
    const QString rows[][2] = {
        {QString::fromUtf8("점수"), QString::number(game.Score())},
        {QString::fromUtf8("단계"), QString::number(game.Level())},
        {QString::fromUtf8("맞힌 낱말"), QString::number(game.Cleared())},
        {QString::fromUtf8("타수"), QString::fromUtf8("%1타/분").arg(game.Speed())},
        {QString::fromUtf8("정확도"),
         game.Typed() ? QString::fromUtf8("%1%").arg(game.Accuracy()) : QStringLiteral("-")},
    };
    int y = kOverFigures.top();
    for (const auto& row : rows) {
        dc.setFont(UiFont(13));
        dc.setPen(kDimInk);
        dc.drawText(QRect(kOverFigures.left(), y, 90, 20), Qt::AlignLeft | Qt::AlignVCenter,
                    row[0]);
        dc.setFont(UiFont(14, true));
        dc.setPen(kInk);
        dc.drawText(QRect(kOverFigures.left() + 90, y, 150, 20), Qt::AlignLeft | Qt::AlignVCenter,
                    row[1]);
        y += 22;
    }
    QStringList missed;
    for (const QString& word : game.Missed()) missed << word;
    dc.setFont(UiFont(12));
    dc.setPen(kDimInk);
    dc.drawText(QRect(kOverFigures.left(), y + 4, 240, 18), Qt::AlignLeft | Qt::AlignVCenter,
                QString::fromUtf8("놓친 낱말"));
    dc.setPen(kMissedInk);
    dc.drawText(QRect(kOverFigures.left(), y + 22, 250, 52), Qt::TextWordWrap | Qt::AlignTop,
                missed.join(QStringLiteral(", ")));
}

void DrawBest(QPainter& dc, const CGameFlow& flow) {
    dc.setFont(UiFont(13, true));
    dc.setPen(kButtonOn);
    dc.drawText(QRect(kOverBest.left(), kOverBest.top(), kOverBest.width(), 18), Qt::AlignLeft,
                QString::fromUtf8("최고 점수"));
    int y = kOverBest.top() + 22;
    const auto& best = flow.Best();
    for (size_t i = 0; i < best.size() && i < size_t(kBestShown); ++i) {
        const bool bThis = static_cast<int>(i) == flow.BestRow();
        const QFont& font = UiFont(12, bThis);
        dc.setFont(font);
        dc.setPen(bThis ? kButtonOn : kInk);
        const QString date =
            QDateTime::fromMSecsSinceEpoch(best[i].nAtMs).toString(QStringLiteral("yyyy-MM-dd"));
        const QString set =
            QFontMetrics(font).elidedText(GameSetNameOfKey(best[i].set), Qt::ElideRight, 86);
        const int x = kOverBest.left();
        dc.drawText(QRect(x, y, 18, 16), Qt::AlignRight, QString::number(i + 1));
        dc.drawText(QRect(x + 22, y, 50, 16), Qt::AlignRight, QString::number(best[i].nScore));
        dc.drawText(QRect(x + 80, y, 90, 16), Qt::AlignLeft, set);
        dc.drawText(QRect(x + 170, y, kOverBest.width() - 170, 16), Qt::AlignRight, date);
        y += 16;
    }
    if (best.empty()) {
        dc.setFont(UiFont(12));
        dc.setPen(kDimInk);
        dc.drawText(QRect(kOverBest.left(), y, kOverBest.width(), 16), Qt::AlignLeft,
                    QString::fromUtf8("기록을 남길 수 없습니다"));
    }
}

}  // namespace

void DrawFallingWords(QPainter& dc, const CGameFlow& flow, const QRect& clip) {
    const CGameSession* pGame = flow.Game();
    // Paused or over, the words are hidden: a pause is no time to read them ahead.
    if (!pGame || flow.Phase() != EGamePhase::Play || !clip.intersects(kPlayArea)) return;
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing);
    dc.setFont(PracticeFontAt(DevicePixels(dc)));
    for (const GameBurst& burst : pGame->Bursts()) {
        if (burst.rc.adjusted(-kBurstSpread, -kBurstSpread, kBurstSpread, kBurstSpread)
                .intersects(clip))
            DrawBurst(dc, burst, pGame->GameMs());
    }
    for (const FallingWord& word : pGame->Words()) {
        if (CGameSession::WordRect(word).intersects(clip))
            DrawWord(dc, word, pGame->IsSlowed(), flow.Typed());
    }
    dc.restore();
}

void DrawGameFigures(QPainter& dc, const CGameFlow& flow, const QRect& clip) {
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing);
    const CGameSession* pGame = flow.Game();
    if (pGame && flow.Phase() != EGamePhase::Choose && clip.intersects(kGameHud)) {
        dc.setFont(UiFont(14, true));
        dc.setPen(pGame->IsSlowed() ? kSlowTint : kInk);
        dc.drawText(
            kGameHud.adjusted(0, 0, -110, 0), Qt::AlignRight | Qt::AlignVCenter,
            QString::fromUtf8("점수 %1    단계 %2").arg(pGame->Score()).arg(pGame->Level()));
        for (int i = 0; i < kStartLives; ++i)
            DrawHeart(dc, QPointF(kGameHud.right() - 92 + i * 20, kGameHud.center().y()),
                      i < pGame->Lives());
    }
    if (clip.intersects(kGameSetArea)) {
        // The chooser, after a game too, names no set and counts no words yet.
        if (flow.Phase() == EGamePhase::Choose) pGame = nullptr;
        dc.setFont(UiFont(12, true));
        dc.setPen(kInk);
        const QString set = pGame ? GameSetName(flow.Set()) : QString::fromUtf8("낱말 모음 고르기");
        dc.drawText(kGameSetArea.adjusted(10, 6, 0, -22), Qt::AlignLeft | Qt::AlignVCenter, set);
        dc.setFont(UiFont(11));
        dc.setPen(kDimInk);
        const QString cleared =
            pGame ? QString::fromUtf8("맞힌 낱말 %1").arg(pGame->Cleared()) : QString();
        dc.drawText(kGameSetArea.adjusted(10, 22, 0, -4), Qt::AlignLeft | Qt::AlignVCenter,
                    cleared);
    }
    if (clip.intersects(kGameHintArea)) {
        dc.setFont(UiFont(11));
        dc.setPen(kDimInk);
        dc.drawText(kGameHintArea.adjusted(0, 6, -10, -22), Qt::AlignRight | Qt::AlignVCenter,
                    QString::fromUtf8("Enter·Space 입력"));
        dc.drawText(kGameHintArea.adjusted(0, 22, -10, -4), Qt::AlignRight | Qt::AlignVCenter,
                    QString::fromUtf8("Esc 멈춤 · 한/영 전환"));
    }
    dc.restore();
}

void DrawGamePanel(QPainter& dc, const CGameFlow& flow, const QRect& clip) {
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing);
    switch (flow.Phase()) {
        case EGamePhase::Choose:
            if (clip.intersects(kChooserPanel)) DrawChooser(dc, flow);
            break;
        case EGamePhase::Pause:
            if (!clip.intersects(kPausePanel)) break;
            DrawPanelFrame(dc, kPausePanel, QString::fromUtf8("잠깐 멈춤"));
            DrawButtons(dc, flow);
            break;
        case EGamePhase::Over:
            if (!clip.intersects(kOverPanel)) break;
            DrawPanelFrame(dc, kOverPanel, QString::fromUtf8("게임 끝"));
            DrawFigureRows(dc, *flow.Game());
            DrawBest(dc, flow);
            DrawButtons(dc, flow);
            break;
        case EGamePhase::Play:
            break;
    }
    dc.restore();
}
