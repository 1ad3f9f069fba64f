/*
 * Runs the test screen as a thin shell round its session. Keys, clicks and button presses reach
 * the session, whose answer comes back as an action that Do carries out; a 10 ms timer feeds it
 * the active row's text, and Apply turns each tick's result into repaints, cleared fields and
 * focus moves. Painting reads the session's mode to pick what fills the band, and a paint also
 * reports to the check step whether a requested ring was drawn. After a mode change
 * ShowFieldsForMode must run, since it brings field visibility, input mode, focus and timer back
 * in step with the session.
 */
#include "exam/ExamView.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>

#include "exam/CertificateFiles.h"
#include "exam/ExamInput.h"
#include "exam/ExamLayout.h"
#include "exam/ExamPainter.h"
#include "graphics/BitmapResource.h"
#include "platform/Clock.h"
#include "platform/Codec.h"
#include "platform/Drawing.h"
#include "platform/InputMode.h"
#include "platform/MessageBox.h"
#include "platform/Messages.h"
#include "platform/Sound.h"
#include "platform/TypingField.h"

namespace {

// Zero stands for no button, which matches the initial value of m_nHover.
enum { kNoButton = 0, kSelectButton = 1, kHomeButton = 2 };

int ButtonAt(QPoint point) {
    if (kExamSelectButton.contains(point)) return kSelectButton;
    if (kExamHomeButton.contains(point)) return kHomeButton;
    return kNoButton;
}

}  // namespace

CExamView::CExamView(QWidget* pParent, ExamLinks links, const ExamChoice& first,
                     const QString& name, const CSounds& sounds)
    : CScreenView(pParent), m_session(std::move(links), first, name), m_sounds(sounds) {
    // In the chooser and the result no field is visible, so the view itself must be able to hold
    // the focus and receive keys.
    setFocusPolicy(Qt::StrongFocus);
    // Switching to another window ends a running test: no looking things up, no pause.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive) OnLeftWindow();
            });
}

CExamView::~CExamView() = default;

void CExamView::OnInitialUpdate() {
    AttachBitmapResource(m_dibScreen, kExamScreenPicture);
    AttachBitmapResource(m_dibSelect, kExamSelectPicture);
    AttachBitmapResource(m_dibHome, kExamHomePicture);
    // Row r's field is the first row's rectangle moved down by r row heights, so row 0 keeps the
    // layout's own position.
    for (int r = 0; r < kLongRows; ++r) {
        auto* pField = new CTypingField(this);
        pField->Create(kLongLayout.rcField.translated(0, kLongRowHeight * r));
        pField->SetDefaultCharFormat();
        m_fields[static_cast<size_t>(r)] = pField;
    }
    m_pName = new CTypingField(this);
    m_pName->Create(kCertificateNameField);
    m_pName->SetDefaultCharFormat();
    m_pName->SetText(ToCp949(m_session.Name()));
    m_pName->installEventFilter(this);
    ShowFieldsForMode();
}

NamedAreas CExamView::Areas() const { return ExamAreas(m_session); }

bool CExamView::IsTyping() const {
    return m_session.Mode() == ExamMode::kReady || m_session.Mode() == ExamMode::kRunning;
}

// The timer already runs in the ready mode, because the first key is noticed through Tick reading
// the field. In the other modes it is stopped and the focus goes to the name's field or to the
// view.
void CExamView::ShowFieldsForMode() {
    const bool bTyping = IsTyping();
    const bool bNaming = m_session.Mode() == ExamMode::kCertificate;
    for (CTypingField* pField : m_fields) pField->setVisible(bTyping);
    m_pName->setVisible(bNaming);
    if (bTyping || bNaming)
        SetInputMode(m_session.Choice().bKorean ? InputMode::Hangul : InputMode::Alpha);
    if (bTyping) {
        FocusActiveRow();
        SetTimer(kExamTimerId, 10);
    } else {
        KillTimer(kExamTimerId);
        if (bNaming)
            m_pName->SetFocus();
        else
            setFocus(Qt::OtherFocusReason);
    }
    Invalidate();
}

void CExamView::FocusActiveRow() {
    const int nRow = m_session.Run().Row();
    // The active row is allowed the focus before SetFocus asks for it; the other rows refuse it,
    // so typing stays in the row that ticks read.
    for (int r = 0; r < kLongRows; ++r) Field(r).SetTakesFocus(r == nRow);
    Field(nRow).SetFocus();
}

void CExamView::ClearRows() {
    for (CTypingField* pField : m_fields) pField->SelectAllAndClear();
}

void CExamView::PressKey(ExamKey key) { Do(m_session.OnKey(key)); }

void CExamView::Do(ExamAction action) {
    switch (action) {
        case ExamAction::kNone:
            return;
        case ExamAction::kNewTest:
            ClearRows();
            // A fresh meter keeps the time since an earlier test's last tick out of the new test's
            // first one.
            m_tickMeter = CTickMeter();
            m_strSaved.clear();
            return ShowFieldsForMode();
        case ExamAction::kRepaint:
            return ShowFieldsForMode();
        case ExamAction::kAskAbandon:
            return AskToAbandon(false);
        case ExamAction::kAskAbandonAndLeave:
            return AskToAbandon(true);
        case ExamAction::kLeave:
            return PostToFrame(WM_SHOW_START);
        case ExamAction::kSave:
            return SaveCertificate();
        case ExamAction::kPrint:
            return PrintCertificate();
    }
}

// Asked while the clock runs on: a test whose time runs out meanwhile ends and is kept.
void CExamView::AskToAbandon(bool bThenLeave) {
    // The timer keeps firing while the question is open, so this flag blocks a second question. It
    // also makes OnLeftWindow do nothing meanwhile, so the question's own window cannot end the
    // test.
    if (m_bAsking) return;
    m_bAsking = true;
    const bool bYes =
        AskYesNo(QString::fromUtf8("검정을 그만두시겠습니까?\n그만둔 검정은 기록하지 않습니다."));
    m_bAsking = false;
    // Leaving takes a yes, a test that was still there to abandon, and a request to leave.
    // Otherwise the view is refreshed: rows again after a no, the chooser after a plain abandon,
    // the result if time ran out during the question.
    if (bYes && m_session.Abandon() && bThenLeave) return PostToFrame(WM_SHOW_START);
    ShowFieldsForMode();
}

void CExamView::OnLeftWindow() {
    if (m_bAsking || m_session.Mode() != ExamMode::kRunning) return;
    m_session.OnLeftWindow();
    ShowFieldsForMode();
}

void CExamView::OnTimer(int nId) {
    if (nId != kExamTimerId || !IsTyping()) return;
    const int nElapsed = m_tickMeter.Next(CurrentClock().NowMs());
    const bool bWasReady = m_session.Mode() == ExamMode::kReady;
    // The row is looked up before Tick, which may move on to the next one; refused text must be
    // put back into the field it was read from.
    CTypingField& field = Field(m_session.Run().Row());
    Apply(m_session.Tick(field.GetText(), nElapsed), field);
    // Tick itself turns ready into running on the first key, so the mode is compared before and
    // after it to repaint the header once.
    if (bWasReady && m_session.Mode() == ExamMode::kRunning) InvalidateRect(kExamHeaderInfo);
}

void CExamView::Apply(const ExamTickResult& result, CTypingField& field) {
    if (result.setField) {
        field.SetText(*result.setField);
        InvalidateRect(kExamHeaderInfo);
    }
    if (const auto& rc = result.tick.repaint)
        InvalidateRect(RectFromEdges(rc->left, rc->top, rc->right, rc->bottom));
    if (result.tick.bClearFields) ClearRows();
    // The session has already moved on, so the focus follows its new row.
    if (result.tick.bLineDone) {
        FocusActiveRow();
        Invalidate();
    }
    if (result.bClock) InvalidateRect(kExamPanel);
    // Handled last: the mode is no longer a typing one, so this hides the rows and stops the timer
    // after the other changes are applied.
    if (result.bOver) {
        m_sounds.Play("update.wav");
        ShowFieldsForMode();
    }
}

void CExamView::OnDraw(QPainter& dc) {
    // Every paint gives the focus back to the field being typed, as on the practice screens.
    if (IsTyping()) Field(m_session.Run().Row()).SetFocus();
    m_dibScreen.Draw(dc, QPoint(0, 0), QSize(kWidth, kHeight));
    // A ring's or the clock's repaint lays out no text it does not show.
    const QRectF clip = dc.clipBoundingRect();
    if (clip.intersects(kExamHeaderInfo)) DrawExamHeader(dc, m_session);
    if (clip.intersects(kExamBand)) DrawBand(dc);
    if (clip.intersects(kExamPanel)) DrawExamFigures(dc, m_session);
    if (m_nHover == kSelectButton)
        m_dibSelect.Draw(dc, kExamSelectButton.topLeft(), kExamSelectButton.size());
    if (m_nHover == kHomeButton)
        m_dibHome.Draw(dc, kExamHomeButton.topLeft(), kExamHomeButton.size());
    // The ring goes on after the rows so they cannot cover it. Each paint ends in one of two
    // reports: the mark was drawn and is recorded, or the paint was a plain one.
    CCheckStep& check = m_session.MutableRun().Check();
    if (IsTyping() && check.PaintRequest() == kPaintMark)
        DrawMarkAndRecord(dc);
    else
        check.OnPlainPaint();
}

void CExamView::DrawBand(QPainter& dc) {
    switch (m_session.Mode()) {
        case ExamMode::kChoosing:
            return DrawExamChooser(dc, m_session);
        case ExamMode::kReady:
        case ExamMode::kRunning:
            return DrawExamRows(dc, m_session);
        case ExamMode::kResult:
            return DrawExamResult(dc, m_session);
        case ExamMode::kCertificate:
            return DrawExamCertificate(dc, m_session, m_strSaved);
    }
}

void CExamView::DrawMarkAndRecord(QPainter& dc) {
    // The pending rectangle is read before RecordMark settles the request it belongs to.
    const MarkRect rc = m_session.Run().Check().PendingMarkRect();
    DrawRing(dc, rc.left, rc.top);
    m_session.RecordMark();
    m_sounds.Play("error.wav");
}

void CExamView::OnMouseMove(QPoint point) {
    const int nButton = ButtonAt(point);
    if (nButton == m_nHover) return;
    // Anything but the select button counts as the home button here, so moving from none to select
    // repaints both; the extra repaint changes nothing on screen.
    InvalidateRect(m_nHover == kSelectButton ? kExamSelectButton : kExamHomeButton);
    InvalidateRect(nButton == kSelectButton ? kExamSelectButton : kExamHomeButton);
    m_nHover = nButton;
}

void CExamView::OnLButtonDown(QPoint point) {
    m_sounds.Play("click.wav");
    Do(ClickExam(m_session, point));
}

void CExamView::keyPressEvent(QKeyEvent* pEvent) {
    if (const auto key = ExamKeyOf(pEvent->key())) return PressKey(*key);
    CScreenView::keyPressEvent(pEvent);
}

// The name's field: Enter saves the certificate; every other key changes the name the small
// page shows, once the field has taken it.
bool CExamView::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pWatched != m_pName) return CScreenView::eventFilter(pWatched, pEvent);
    if (pEvent->type() == QEvent::KeyPress) {
        const int nKey = static_cast<QKeyEvent*>(pEvent)->key();
        if (nKey == Qt::Key_Return || nKey == Qt::Key_Enter) {
            PressKey(ExamKey::kEnter);
            // Enter is consumed here and does not reach the field as text.
            return true;
        }
    }
    // The filter sees the event before the field does, so reading the text now would miss this
    // key. The queued call runs once the field has handled it; input method events are included
    // because composed Hangul arrives through them.
    if (pEvent->type() == QEvent::KeyPress || pEvent->type() == QEvent::InputMethod)
        QMetaObject::invokeMethod(this, &CExamView::TakeName, Qt::QueuedConnection);
    return CScreenView::eventFilter(pWatched, pEvent);
}

void CExamView::TakeName() {
    m_session.SetName(FromCp949(m_pName->GetText()));
    InvalidateRect(kCertificatePreview);
}

void CExamView::SaveCertificate() {
    // A queued TakeName may still be waiting, so the name is read afresh before it is tested.
    TakeName();
    if (CertificateName(m_session.Name()).isEmpty()) {
        ShowMessageBox(QString::fromUtf8("인증서에 넣을 이름을 먼저 쳐 주세요."));
        return m_pName->SetFocus();
    }
    // No path means nothing is written; either way the focus returns to the name.
    if (const auto pdfPath = AskCertificatePath(this)) SaveCertificateAs(*pdfPath);
    m_pName->SetFocus();
}

bool CExamView::SaveCertificateAs(const QString& pdfPath) {
    // Callers can come here without SaveCertificate, so the name is taken again before the
    // certificate is built.
    TakeName();
    const auto pngPath = WriteCertificateFiles(m_session.Certificate(), pdfPath);
    if (!pngPath) return false;
    ShowDone(QString::fromUtf8("저장했습니다: %1").arg(QFileInfo(pdfPath).fileName()));
    ShowMessageBox(QString::fromUtf8("인증서를 저장했습니다.\n%1\n%2").arg(pdfPath, *pngPath),
                   MessageKind::Information);
    return true;
}

void CExamView::PrintCertificate() {
    TakeName();
    if (PrintCertificateAsked(this, m_session.Certificate()))
        ShowDone(QString::fromUtf8("인쇄로 보냈습니다."));
    m_pName->SetFocus();
}

void CExamView::ShowDone(const QString& note) {
    // The note stays until the next new test clears it, and DrawBand passes it on in the
    // certificate mode.
    m_strSaved = note;
    InvalidateRect(kExamBand);
}
