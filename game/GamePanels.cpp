#include "game/GamePanels.h"

#include <QDateTime>
#include <QFontMetrics>
#include <QPainter>

#include "game/GameFlow.h"
#include "game/GameLayout.h"
#include "game/GamePainter.h"
#include "game/GameRules.h"
#include "keyboard/KeyboardPainter.h"
#include "platform/Drawing.h"

namespace {

const QColor kPanel(16, 22, 40, 235), kPanelEdge(120, 150, 210, 160);
const QColor kMissedInk(255, 150, 150);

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
        dc.setBrush(GameWordColour(kind.special));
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
