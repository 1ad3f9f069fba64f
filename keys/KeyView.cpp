#include "keys/KeyView.h"

#include <QKeyEvent>
#include <QPainter>
#include <map>
#include <random>

#include "app/nrgs.h"
#include "keys/DrillCorpus.h"
#include "keys/KeyPlace.h"
#include "keys/KeyboardGeometry.h"
#include "keys/KeyboardPainter.h"
#include "keys/ShippedCorpus.h"
#include "keys/StageLines.h"
#include "platform/Clock.h"
#include "platform/HangulComposer.h"
#include "platform/InputMode.h"
#include "platform/MessageBox.h"
#include "platform/Messages.h"
#include "platform/Sound.h"
#include "platform/UsKeyboard.h"
#include "records/KeyRecords.h"

namespace {

constexpr QRect kLineArea(12, 70, 576, 48);
constexpr QRect kInfoArea(12, 122, 576, 46);
constexpr int kCellWidth = 21, kCellTop = 72, kCellHeight = 30;
constexpr int kFlashMs = 150;
constexpr int kTargetStep = 10;
const QColor kButton(44, 56, 84), kButtonOn(255, 214, 90), kInk(235, 240, 250);

// Buttons: language and start screen at the top right, the stages under them, and the
// target's - and + beside the figures.
enum {
    kKorean = 0,
    kEnglish = 1,
    kHome = 2,
    kFirstStage = 3,
    kTargetDown = kFirstStage + kStageCount,
    kTargetUp
};
constexpr int kButtonCount = kTargetUp + 1;

QRect ButtonRect(int nButton) {
    if (nButton >= kFirstStage && nButton < kTargetDown)
        return QRect(12 + (nButton - kFirstStage) * 73, 40, 70, 24);
    switch (nButton) {
        case kKorean:
            return QRect(372, 10, 64, 22);
        case kEnglish:
            return QRect(440, 10, 64, 22);
        case kHome:
            return QRect(516, 10, 72, 22);
        case kTargetDown:
            return QRect(534, 146, 24, 18);
        default:
            return QRect(562, 146, 24, 18);
    }
}

QString ButtonLabel(int nButton) {
    if (nButton >= kFirstStage && nButton < kTargetDown)
        return QString::fromUtf8(StageName(Stage(nButton - kFirstStage)));
    const char* labels[] = {"한글", "English", "시작화면"};
    return nButton < kFirstStage ? QString::fromUtf8(labels[nButton])
                                 : QString::fromUtf8(nButton == kTargetDown ? "−" : "+");
}

QRect CellRect(int nPos) {
    return QRect(27 + nPos * kCellWidth, kCellTop, kCellWidth - 1, kCellHeight);
}

const QFont& UiFont(int nPx, bool bBold) {
    static std::map<std::pair<int, bool>, QFont> fonts;
    QFont& font = fonts[{nPx, bBold}];
    if (font.pixelSize() != nPx) {
        font = QFont(QStringLiteral("NanumGothic"));
        font.setPixelSize(nPx);
        font.setBold(bBold);
    }
    return font;
}

// Each run draws other lines.
uint32_t NewSeed() { return std::random_device{}(); }

}  // namespace

CKeyView::CKeyView(QWidget* pParent, IDrillStore* pStore)
    : CScreenView(pParent),
      m_layout(CurrentInputMode() == InputMode::Hangul ? CKeyLayout::Hangul(HangulLayout())
                                                       : CKeyLayout::English()),
      m_pOwnStore(pStore ? nullptr : std::make_unique<CDrillFile>()),
      m_pStore(pStore ? pStore : m_pOwnStore.get()) {
    setFocusPolicy(Qt::StrongFocus);
    StartRun();
}

// Closing the program with the drill on screen keeps it too; no box can be shown then.
CKeyView::~CKeyView() { SaveDrill(false); }

void CKeyView::OnInitialUpdate() { setFocus(Qt::OtherFocusReason); }

void CKeyView::showEvent(QShowEvent* pEvent) {
    setFocus(Qt::OtherFocusReason);
    CScreenView::showEvent(pEvent);
}

void CKeyView::StartRun() {
    m_pRun.reset();
    m_pDrill = nullptr;
    if (m_stage == Stage::Adaptive) {
        auto pDrill = std::make_unique<CAdaptiveDrill>(
            ShippedCorpus(m_layout), m_pStore->Load(m_layout.Id()).value_or(DrillState{}),
            NewSeed());
        m_pDrill = pDrill.get();
        m_pLines = std::move(pDrill);
    } else {
        m_pLines = std::make_unique<CStageLines>(StageKeys(m_stage, m_layout), NewSeed());
    }
    m_pKeyRecords = std::make_unique<CKeyRecords>(m_layout.Id());
    m_pRun = std::make_unique<CKeyRun>(*m_pLines, m_pKeyRecords.get());
    m_bFinished = false;
    m_flash = 0;
    Invalidate();
}

bool CKeyView::SaveDrill(bool bTell) {
    if (!m_pDrill) return true;
    std::string reason;
    if (m_pStore->Save(m_layout.Id(), m_pDrill->State(), &reason)) return true;
    const QString text = QString::fromUtf8("맞춤 연습의 기록을 저장하지 못했습니다: %1")
                             .arg(QString::fromStdString(reason));
    if (bTell)
        ShowMessageBox(text);
    else
        qWarning("%s", qPrintable(text));
    return false;
}

void CKeyView::ChooseStage(Stage stage) {
    if (stage == Stage::Adaptive && ShippedCorpus(m_layout).keyOrder.empty()) {
        ShowMessageBox(
            QString::fromUtf8(
                "맞춤 연습에 쓸 %1 연습글을 찾지 못했습니다. 목록의 연습글 파일을 확인하세요.")
                .arg(QString::fromUtf8(IsKorean() ? "한글" : "영문")));
        return;
    }
    SaveDrill();
    m_stage = stage;
    StartRun();
}

void CKeyView::SetKorean(bool bKorean) {
    if (bKorean == IsKorean()) return;
    SaveDrill();
    m_layout = bKorean ? CKeyLayout::Hangul(HangulLayout()) : CKeyLayout::English();
    StartRun();
}

void CKeyView::SetTarget(int nKpm) {
    if (!m_pDrill) return;
    m_pDrill->SetTargetKpm(std::clamp(nKpm, kMinTargetKpm, kMaxTargetKpm));
    InvalidateRect(kInfoArea);
}

void CKeyView::LeaveToStart() {
    SaveDrill();
    WriteKeyRecordsSoon();
    m_pDrill = nullptr;  // saved: the destructor has nothing more to keep
    PostToFrame(WM_SHOW_START);
}

void CKeyView::StrikeKey(char key) {
    if (m_bFinished || key == 0) return;
    const char expected = m_pRun->Expected();
    const std::string oldLine = m_pRun->Line();
    const int nOldPos = m_pRun->Pos();
    if (m_flash) InvalidateRect(KeyArea(m_flash));
    m_bFlashRight = m_pRun->Press(key, CurrentClock().NowMs());
    if (!m_bFlashRight && g_bSound) PlaySoundAsync("error.wav");
    m_flash = key;
    SetTimer(kFlashTimer, kFlashMs);
    m_bFinished = m_stage != Stage::Adaptive && m_pRun->Right() >= kStageKeys;
    // Only what changed is repainted: the two cells (or the new line), the keys, the figures.
    if (m_pRun->Line() != oldLine || m_pRun->Pos() < nOldPos || m_bFinished) {
        InvalidateRect(kLineArea);
    } else {
        InvalidateRect(CellRect(nOldPos) | CellRect(m_pRun->Pos()));
    }
    InvalidateRect(KeyArea(expected) | KeyArea(key));
    if (!m_bFinished) InvalidateRect(KeyArea(m_pRun->Expected()));
    InvalidateRect(kInfoArea);
}

void CKeyView::OnTimer(int nId) {
    if (nId != kFlashTimer) return;
    KillTimer(kFlashTimer);
    if (m_flash) InvalidateRect(KeyArea(m_flash));
    m_flash = 0;
}

bool CKeyView::event(QEvent* pEvent) {
    // Every key is the drill's: no shortcut takes one away.
    if (pEvent->type() == QEvent::ShortcutOverride) {
        pEvent->accept();
        return true;
    }
    return CScreenView::event(pEvent);
}

void CKeyView::keyPressEvent(QKeyEvent* pEvent) {
    pEvent->accept();
    const int nKey = pEvent->key();
    if (nKey >= Qt::Key_F1 && nKey < Qt::Key_F1 + kStageCount)
        return ChooseStage(Stage(nKey - Qt::Key_F1));
    switch (nKey) {
        case Qt::Key_Escape:
            return LeaveToStart();
        case Qt::Key_Tab:
            return ChooseStage(Stage((int(m_stage) + 1) % kStageCount));
        case Qt::Key_Backtab:
            return ChooseStage(Stage((int(m_stage) + kStageCount - 1) % kStageCount));
        case Qt::Key_Hangul:
            return SetKorean(!IsKorean());
        case Qt::Key_PageUp:
            return SetTarget(m_pDrill ? m_pDrill->State().nTargetKpm + kTargetStep : 0);
        case Qt::Key_PageDown:
            return SetTarget(m_pDrill ? m_pDrill->State().nTargetKpm - kTargetStep : 0);
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (m_bFinished) StartRun();
            return;
        default:
            break;
    }
    if (nKey == Qt::Key_AltGr ||
        (nKey == Qt::Key_Alt && pEvent->nativeScanCode() == kRightAltKeyCode))
        return SetKorean(!IsKorean());
    if (pEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return;
    StrikeKey(
        UsQwertyChar(pEvent->nativeScanCode(), nKey, pEvent->modifiers() & Qt::ShiftModifier));
}

int CKeyView::ButtonAt(QPoint point) const {
    for (int i = 0; i < kButtonCount; ++i) {
        if ((i < kTargetDown || m_pDrill) && ButtonRect(i).contains(point)) return i;
    }
    return -1;
}

bool CKeyView::IsButtonOn(int nButton) const {
    if (nButton == kKorean) return IsKorean();
    if (nButton == kEnglish) return !IsKorean();
    return nButton == kFirstStage + int(m_stage);
}

void CKeyView::OnMouseMove(QPoint point) {
    const int nButton = ButtonAt(point);
    if (nButton == m_nHover) return;
    if (m_nHover >= 0) InvalidateRect(ButtonRect(m_nHover));
    if (nButton >= 0) InvalidateRect(ButtonRect(nButton));
    m_nHover = nButton;
}

void CKeyView::OnLButtonDown(QPoint point) {
    const int nButton = ButtonAt(point);
    if (nButton < 0) return;
    if (g_bSound) PlaySoundAsync("click.wav");
    Press(nButton);
}

void CKeyView::Press(int nButton) {
    switch (nButton) {
        case kKorean:
            return SetKorean(true);
        case kEnglish:
            return SetKorean(false);
        case kHome:
            return LeaveToStart();
        case kTargetDown:
            return SetTarget(m_pDrill->State().nTargetKpm - kTargetStep);
        case kTargetUp:
            return SetTarget(m_pDrill->State().nTargetKpm + kTargetStep);
        default:
            return ChooseStage(Stage(nButton - kFirstStage));
    }
}

void CKeyView::OnDraw(QPainter& dc) {
    const QRect clip = dc.clipBoundingRect().toAlignedRect();
    dc.fillRect(clip, kScreenBackground);
    if (clip.top() < kLineArea.top()) {
        dc.setPen(kInk);
        dc.setFont(UiFont(18, true));
        dc.drawText(QRect(16, 8, 200, 28), Qt::AlignLeft | Qt::AlignVCenter,
                    QString::fromUtf8("자리연습"));
    }
    DrawButtons(dc, clip);
    if (clip.intersects(kLineArea)) DrawLine(dc, clip);
    if (clip.intersects(kInfoArea)) DrawInfo(dc);
    DrawKeyboard(dc, m_layout, {m_bFinished ? '\0' : m_pRun->Expected(), m_flash, m_bFlashRight},
                 clip);
}

void CKeyView::DrawButtons(QPainter& dc, const QRect& clip) {
    dc.setFont(UiFont(12, true));
    for (int i = 0; i < kButtonCount; ++i) {
        const QRect rc = ButtonRect(i);
        if (!rc.intersects(clip) || (i >= kTargetDown && !m_pDrill)) continue;
        const bool bOn = IsButtonOn(i);
        dc.setPen(i == m_nHover ? QPen(kButtonOn, 1) : Qt::NoPen);
        dc.setBrush(bOn ? kButtonOn : i == m_nHover ? kButton.lighter(140) : kButton);
        dc.drawRoundedRect(QRectF(rc).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        dc.setPen(bOn ? Qt::black : kInk);
        dc.drawText(rc, Qt::AlignCenter, ButtonLabel(i));
    }
}

void CKeyView::DrawLine(QPainter& dc, const QRect& clip) {
    dc.fillRect(kLineArea & clip, Qt::white);
    if (m_bFinished) {
        dc.setPen(Qt::black);
        dc.setFont(UiFont(15, true));
        dc.drawText(kLineArea, Qt::AlignCenter,
                    QString::fromUtf8("%1 끝: %2타/분, 정확도 %3%  (Enter: 다시, Tab: 다음 단계)")
                        .arg(QString::fromUtf8(StageName(m_stage)))
                        .arg(m_pRun->KeysPerMinute())
                        .arg(m_pRun->Accuracy()));
        return;
    }
    dc.setFont(UiFont(20, true));
    const std::string& line = m_pRun->Line();
    for (int i = 0; i < int(line.size()); ++i) {
        const QRect rc = CellRect(i);
        if (!rc.intersects(clip)) continue;
        if (i == m_pRun->Pos()) {
            dc.fillRect(rc, QColor(255, 226, 110));
            dc.fillRect(QRect(rc.left(), rc.bottom() - 2, rc.width(), 3),
                        FingerColour(FingerOf(line[size_t(i)])).darker(130));
        }
        dc.setPen(i < m_pRun->Pos() ? QColor(170, 176, 190) : QColor(20, 24, 36));
        if (line[size_t(i)] == ' ')
            dc.fillRect(QRect(rc.left() + 6, rc.bottom() - 8, rc.width() - 12, 2),
                        dc.pen().color());
        else
            dc.drawText(rc, Qt::AlignCenter, m_layout.Legend(line[size_t(i)]));
    }
    if (m_pDrill && IsKorean()) DrawWords(dc);
}

// Korean words are struck jamo by jamo: each word as written, small, under its keys.
void CKeyView::DrawWords(QPainter& dc) {
    dc.setFont(UiFont(11, false));
    dc.setPen(QColor(110, 118, 135));
    for (const CAdaptiveDrill::LineWord& word : m_pDrill->LineWords()) {
        const QRect rc(CellRect(word.nStart).left() + 2, kCellTop + kCellHeight + 1, 160, 14);
        dc.drawText(rc, Qt::AlignLeft | Qt::AlignVCenter, word.text);
    }
}

QString CKeyView::GuideText() const {
    if (m_bFinished) return QString();
    const char next = m_pRun->Expected();
    QString text = QString::fromUtf8("다음 키  %1   %2")
                       .arg(next == ' ' ? QString::fromUtf8("띄어쓰기") : m_layout.Legend(next),
                            QString::fromUtf8(FingerName(FingerOf(next))));
    if (NeedsShift(next)) text += QString::fromUtf8(" + ") + QString::fromUtf8(ShiftName(next));
    if (m_pDrill && m_pDrill->Focus())
        text += QString::fromUtf8("     집중 키  ") + m_layout.Legend(m_pDrill->Focus());
    return text;
}

QString CKeyView::FiguresText() const {
    QString text = QString::fromUtf8("타수 %1타/분    정확도 %2%    ")
                       .arg(m_pRun->KeysPerMinute())
                       .arg(m_pRun->Accuracy());
    if (!m_pDrill)
        return text + QString::fromUtf8("진행 %1/%2")
                          .arg(std::min(m_pRun->Right(), kStageKeys))
                          .arg(kStageKeys);
    const int nIntroduced = int(m_pDrill->State().introduced.size());
    return text + QString::fromUtf8("익힌 키 %1/%2    목표 %3타/분")
                      .arg(nIntroduced)
                      .arg(nIntroduced + m_pDrill->KeysLeft())
                      .arg(m_pDrill->State().nTargetKpm);
}

void CKeyView::DrawInfo(QPainter& dc) {
    const QRect guide(kInfoArea.left() + 4, kInfoArea.top(), kInfoArea.width() - 8, 22);
    if (!m_bFinished) {
        const QColor colour = FingerColour(FingerOf(m_pRun->Expected()));
        dc.setBrush(colour);
        dc.setPen(Qt::NoPen);
        dc.drawEllipse(QRect(guide.left(), guide.top() + 6, 10, 10));
    }
    dc.setPen(kInk);
    dc.setFont(UiFont(14, true));
    dc.drawText(guide.adjusted(16, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, GuideText());
    dc.setFont(UiFont(13, false));
    dc.drawText(QRect(guide.left(), guide.bottom() + 2, 516, 20), Qt::AlignLeft | Qt::AlignVCenter,
                FiguresText());
}
