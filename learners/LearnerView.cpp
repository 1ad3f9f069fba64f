/*
 * Paints the chooser and carries out what it asks for. Mouse, wheel and key events are mapped to
 * rows, buttons or keys and given to m_chooser; the Action it returns goes through Carry or, for
 * hovering and the wheel, just leads to a repaint. Adding, renaming and removing run dialogs on
 * m_learners and end in Refresh, because m_chooser works on its own sorted copy. Choosing and
 * cancelling leave through the two callbacks. kButtons and kLearnerButtons are read by one index,
 * so their orders must agree.
 */
#include "learners/LearnerView.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

#include "graphics/BitmapResource.h"
#include "learners/EarlierFiles.h"
#include "learners/LearnerChip.h"
#include "learners/LearnerLayout.h"
#include "learners/LearnerNameDlg.h"
#include "learners/Learners.h"
#include "platform/Drawing.h"
#include "platform/MessageBox.h"
#include "records/view/RecordsStyle.h"

namespace {

using Action = CLearnerChooser::Action;

struct Button {
    Action action;
    const char* label;
    const char* key;
};
// In the order of kLearnerButtons.
constexpr Button kButtons[] = {
    {Action::kAdd, "추가", "Ins"},        {Action::kRename, "이름 바꾸기", "F2"},
    {Action::kRemove, "지우기", "Del"},   {Action::kChoose, "고르기", "Enter"},
    {Action::kCancel, "돌아가기", "Esc"},
};

// Row 2 starts at y = 94 + 2 * 28 = 150.
QRect RowRect(int nRow) { return kLearnerFirstRow.translated(0, nRow * kLearnerRowHeight); }

}  // namespace

// When switching, the highlight starts on the learner held now; at the start, on the last one who
// practised.
CLearnerView::CLearnerView(CLearners& learners, bool bCanCancel, Chosen chosen, Cancelled cancelled,
                           QWidget* pParent)
    : CScreenView(pParent),
      m_learners(learners),
      m_chooser(learners.List().Sorted(), bCanCancel ? learners.HeldId() : learners.List().LastId(),
                bCanCancel),
      m_chosen(std::move(chosen)),
      m_cancelled(std::move(cancelled)) {
    setFocusPolicy(Qt::StrongFocus);
}

void CLearnerView::OnInitialUpdate() { AttachBitmapResource(m_dibScreen, kLearnerScreenPicture); }

NamedAreas CLearnerView::Areas() const {
    NamedAreas areas;
    const auto& learners = m_chooser.Learners();
    // FocusedArea counts from the first shown row, so the rows must come before the buttons.
    for (int nRow = 0; nRow < CLearnerChooser::kRows; ++nRow) {
        const size_t n = static_cast<size_t>(m_chooser.Top() + nRow);
        if (n < learners.size()) areas.push_back({learners[n].strName, RowRect(nRow)});
    }
    for (size_t n = 0; n < kLearnerButtons.size(); ++n) {
        if (kButtons[n].action == Action::kCancel && !m_chooser.CanCancel()) continue;
        areas.push_back({QString::fromUtf8(kButtons[n].label), kLearnerButtons[n]});
    }
    return areas;
}

// An empty list gives -1 - 0 = -1; otherwise the chooser keeps the highlight among the shown rows,
// so this is 0 to 7.
int CLearnerView::FocusedArea() const { return m_chooser.Highlighted() - m_chooser.Top(); }

void CLearnerView::OnDraw(QPainter& dc) {
    m_dibScreen.Draw(dc, QPoint(0, 0), QSize(kWidth, kHeight));
    dc.save();
    dc.setRenderHint(QPainter::Antialiasing);
    dc.setPen(kTitleText);
    dc.setFont(RecordsFont(17, true));
    dc.drawText(kLearnerPrompt, Qt::AlignCenter, QString::fromUtf8("누가 연습하나요?"));
    DrawPanel(dc, kLearnerPanel);
    DrawRows(dc);
    DrawButtons(dc);
    dc.restore();
}

void CLearnerView::DrawRows(QPainter& dc) {
    const auto& learners = m_chooser.Learners();
    dc.setFont(RecordsFont(16));
    for (int nRow = 0; nRow < CLearnerChooser::kRows; ++nRow) {
        const int n = m_chooser.Top() + nRow;
        if (n >= static_cast<int>(learners.size())) break;
        const QRectF row = QRectF(RowRect(nRow)).adjusted(0.5, 1.5, -0.5, -1.5);
        const bool bLit = n == m_chooser.Highlighted();
        if (bLit) DrawLearnerPlate(dc, row, true);
        dc.setPen(bLit ? kTitleText : kBodyText);
        dc.drawText(row.adjusted(12, 0, -12, 0), Qt::AlignVCenter | Qt::AlignLeft,
                    learners[static_cast<size_t>(n)].strName);
    }
    // More names than rows: where the rows shown lie in the list.
    const int nCount = static_cast<int>(learners.size());
    if (nCount > CLearnerChooser::kRows) {
        const QRectF track(kLearnerPanel.right() - 7, kLearnerFirstRow.top(), 3,
                           CLearnerChooser::kRows * kLearnerRowHeight);
        // With 16 learners a row takes 224 / 16 = 14 px of the track, so the thumb is 8 * 14 = 112
        // px tall and, at top 8, ends flush with the track.
        const double dRow = track.height() / nCount;
        dc.setPen(Qt::NoPen);
        dc.setBrush(kDimText);
        dc.drawRoundedRect(QRectF(track.left(), track.top() + dRow * m_chooser.Top(), 3,
                                  dRow * CLearnerChooser::kRows),
                           1.5, 1.5);
    }
}

void CLearnerView::DrawButtons(QPainter& dc) {
    for (size_t n = 0; n < kLearnerButtons.size(); ++n) {
        const Button& button = kButtons[n];
        if (button.action == Action::kCancel && !m_chooser.CanCancel()) continue;
        const QRect& rc = kLearnerButtons[n];
        const bool bLit = static_cast<int>(n) == m_nHoverButton;
        DrawLearnerPlate(dc, rc, bLit);
        dc.setPen(bLit ? kTitleText : kBodyText);
        dc.setFont(RecordsFont(13, true));
        dc.drawText(rc.adjusted(0, 2, 0, -12), Qt::AlignCenter, QString::fromUtf8(button.label));
        dc.setPen(kDimText);
        dc.setFont(RecordsFont(10));
        dc.drawText(rc.adjusted(0, 15, 0, -1), Qt::AlignCenter, QString::fromUtf8(button.key));
    }
}

// Index into kButtons, or -1. The back button is skipped here as in Areas and DrawButtons, so it
// cannot be hit while it is not drawn.
int CLearnerView::ButtonAt(QPoint point) const {
    for (size_t n = 0; n < kLearnerButtons.size(); ++n) {
        if (kButtons[n].action == Action::kCancel && !m_chooser.CanCancel()) continue;
        if (kLearnerButtons[n].contains(point)) return static_cast<int>(n);
    }
    return -1;
}

int CLearnerView::RowAt(QPoint point) const {
    // The check on y is needed: division rounds toward zero, so y = 80 would give -14 / 28 = 0,
    // the first row. Below the rows the result is 8 or more, which Hover and Click refuse.
    if (point.x() < kLearnerFirstRow.left() || point.x() > kLearnerFirstRow.right() ||
        point.y() < kLearnerFirstRow.top())
        return -1;
    return (point.y() - kLearnerFirstRow.top()) / kLearnerRowHeight;
}

void CLearnerView::OnMouseMove(QPoint point) {
    const int nButton = ButtonAt(point);
    if (nButton != m_nHoverButton) {
        m_nHoverButton = nButton;
        update();
    }
    // The chooser answers kNone while the pointer stays on the highlighted row, so moves within it
    // cost no repaint.
    if (m_chooser.Hover(RowAt(point)) == Action::kRepaint) {
        update();
        NotifyFocusedArea();
    }
}

void CLearnerView::OnLButtonDown(QPoint point) {
    // Buttons are tried first; a point on neither gives row -1 or one past the names, and Click
    // answers kNone.
    const int nButton = ButtonAt(point);
    Carry(nButton >= 0 ? m_chooser.Button(kButtons[nButton].action)
                       : m_chooser.Click(RowAt(point)));
}

void CLearnerView::OnKeyDown(int nKey) { Carry(m_chooser.Key(nKey)); }

void CLearnerView::keyPressEvent(QKeyEvent* pEvent) { OnKeyDown(pEvent->key()); }

void CLearnerView::wheelEvent(QWheelEvent* pEvent) {
    // Qt counts 120 per wheel notch, positive away from the user, while the chooser wants down
    // positive: -240 gives 2.
    const int nSteps = -pEvent->angleDelta().y() / 120;
    if (nSteps != 0 && m_chooser.Wheel(nSteps) == Action::kRepaint) update();
}

void CLearnerView::showEvent(QShowEvent* pEvent) {
    CScreenView::showEvent(pEvent);
    setFocus();  // the keys work here at once
}

void CLearnerView::Carry(Action action) {
    switch (action) {
        case Action::kNone:
            return;
        case Action::kRepaint:
            update();
            NotifyFocusedArea();
            return;
        case Action::kChoose:
            if (const Learner* pLearner = m_chooser.HighlightedLearner()) m_chosen(pLearner->nId);
            return;
        case Action::kAdd:
            return AddLearner();
        case Action::kRename:
            return RenameLearner();
        case Action::kRemove:
            return RemoveLearner();
        case Action::kCancel:
            return m_cancelled();
    }
}

void CLearnerView::AddLearner() {
    int nId = 0;
    // nId is set by Add while the dialog runs and read only after IDOK, when Add has succeeded.
    CLearnerNameDlg dlg(QString::fromUtf8("학습자 추가"), QString(),
                        [&](const QString& name) { return m_learners.Add(name, &nId); });
    if (dlg.DoModal() == IDOK) Refresh(nId);
}

void CLearnerView::RenameLearner() {
    // The chooser gives kRename only through OnLearner, which wants a highlight, so the pointer is
    // not null; the same holds for kRemove.
    const Learner learner = *m_chooser.HighlightedLearner();
    CLearnerNameDlg dlg(QString::fromUtf8("학습자 이름 바꾸기"), learner.strName,
                        [&](const QString& name) { return m_learners.Rename(learner.nId, name); });
    if (dlg.DoModal() == IDOK) Refresh(learner.nId);
}

void CLearnerView::RemoveLearner() {
    const Learner learner = *m_chooser.HighlightedLearner();
    const QStringList kinds = LearnerFileKinds(m_learners.Folder(learner.nId));
    // The name and the kinds go into one arg call, so a name holding "%2" is left as it is; the
    // second value is empty when no kinds of files were found.
    const QString question =
        QString::fromUtf8(
            "'%1' 학습자를 지울까요?\n\n%2"
            "폴더는 지우지 않고 learners/removed 폴더로 옮겨 둡니다.")
            .arg(learner.strName, kinds.isEmpty()
                                      ? QString()
                                      : QString::fromUtf8("목록에서 함께 빠지는 것: %1\n")
                                            .arg(kinds.join(QStringLiteral(", "))));
    if (!AskYesNo(question)) return;
    QString moved;
    const QString problem = m_learners.Remove(learner.nId, &moved);
    if (!problem.isEmpty()) {
        ShowMessageBox(problem);
        return;
    }
    ShowMessageBox(QString::fromUtf8("'%1' 학습자를 지웠습니다.\n폴더는 %2 에 있습니다.")
                       .arg(learner.strName, moved),
                   MessageKind::Information);
    // The removed learner cannot be highlighted any more: take the one held now or, when none is,
    // the last one.
    Refresh(m_learners.HeldId() ? m_learners.HeldId() : m_learners.List().LastId());
}

void CLearnerView::Refresh(int nId) {
    // Sorted again, so a new or renamed learner may land on another row; going by id finds it.
    m_chooser.Reset(m_learners.List().Sorted(), nId);
    update();
    NotifyFocusedArea();
}
