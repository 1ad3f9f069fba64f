#include "platform/TypingField.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "platform/Codec.h"
#include "platform/Drawing.h"
#include "platform/InputMethodNote.h"
#include "platform/InputMode.h"
#include "platform/InputModeMark.h"
#include "platform/ScreenView.h"
#include "platform/UsKeyboard.h"

namespace {

constexpr int kCellWidth = CTypingField::kCellWidth;

// Byte offsets where the characters of code page 949 text start, and its end.
std::vector<size_t> CharStarts(const std::string& text) {
    std::vector<size_t> starts;
    size_t i = 0;
    while (i < text.size()) {
        starts.push_back(i);
        i += static_cast<unsigned char>(text[i]) >= 0x81 && i + 1 < text.size() ? 2u : 1u;
    }
    starts.push_back(text.size());
    return starts;
}

// The keys Korean users switch between Hangul and English with (right Alt aside).
bool IsModeToggle(const QKeyEvent& key) {
    return key.key() == Qt::Key_Hangul ||
           (key.key() == Qt::Key_Space && key.modifiers() == Qt::ShiftModifier);
}

bool IsRightAlt(const QKeyEvent& key) {
    return key.key() == Qt::Key_AltGr ||
           (key.key() == Qt::Key_Alt && key.nativeScanCode() == kRightAltKeyCode);
}

// Chords with these reach no handler: the clipboard and undo keys among them.
bool IsChord(const QKeyEvent& key) {
    return key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

// Keys that type nothing and belong to the screen around the field (Esc, F1 to F35).
bool IsScreenKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_Escape || (key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F35);
}

bool IsPrintable(const QString& text) {
    return !text.isEmpty() && std::none_of(text.begin(), text.end(), [](QChar c) {
        return c.category() == QChar::Other_Control;
    });
}

}  // namespace

CTypingField::CTypingField(QWidget* pParent)
    : QWidget(pParent), m_bSystemIm(UsesSystemInputMethod()) {
    // Without a system input method the raw keys must arrive, not an input method's text.
    setAttribute(Qt::WA_InputMethodEnabled, m_bSystemIm);
    setAttribute(Qt::WA_NoMousePropagation);  // clicks in the field are the field's
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::IBeamCursor);
    setFont(PracticeFont());
    m_nModeListener = AddInputModeListener([this](InputMode) { FinishComposition(); });
}

CTypingField::~CTypingField() { RemoveInputModeListener(m_nModeListener); }

void CTypingField::Create(const QRect& rc) {
    CScreenView::PlaceChild(*this, rc);
    // Through a system input method the field has no mode of its own to show.
    if (!m_bSystemIm && parentWidget() && !m_pMark) m_pMark = new CInputModeMark(parentWidget());
    if (m_pMark) m_pMark->PlaceBeside(rc);
    if (!m_bSystemIm) m_pNote = CInputMethodNote::ShowOnce(parentWidget());
    raise();
    show();
}

void CTypingField::setVisible(bool bVisible) {
    QWidget::setVisible(bVisible);
    ShowMark();
}

void CTypingField::ShowMark() {
    if (m_pMark) m_pMark->setVisible(isVisibleTo(parentWidget()) && focusPolicy() != Qt::NoFocus);
}

void CTypingField::SetDefaultCharFormat() {
    setFont(PracticeFont());
    update();
}

std::string CTypingField::GetText() const { return m_strCommitted + ToCp949(Composition()); }

void CTypingField::SetText(const std::string& cp949) {
    m_composer.Reset();
    m_strImPreedit.clear();
    m_strCommitted = cp949;
    Changed();
}

void CTypingField::SelectAllAndClear() { SetText(std::string()); }

void CTypingField::SetFocus() { setFocus(Qt::OtherFocusReason); }

void CTypingField::SetTakesFocus(bool bTakes) {
    setFocusPolicy(bTakes ? Qt::StrongFocus : Qt::NoFocus);
    ShowMark();
}

bool CTypingField::event(QEvent* pEvent) {
    // Every key that types is the field's while it has the focus: no shortcut takes one away.
    if (pEvent->type() == QEvent::ShortcutOverride &&
        !IsScreenKey(*static_cast<QKeyEvent*>(pEvent))) {
        pEvent->accept();
        return true;
    }
    return QWidget::event(pEvent);
}

void CTypingField::keyPressEvent(QKeyEvent* pEvent) {
    if (IsScreenKey(*pEvent)) return pEvent->ignore();  // passed on to the screen
    pEvent->accept();
    if (m_pNote) m_pNote->deleteLater();
    // Right Alt toggles the mode when it is released without another key in between, so
    // layouts that need it for a character (AltGr) keep that character.
    m_bRightAltAlone = IsRightAlt(*pEvent);
    if (m_bRightAltAlone || IsChord(*pEvent)) return;
    if (IsModeToggle(*pEvent) && !m_bSystemIm) {
        ToggleInputMode();
        return;
    }
    switch (pEvent->key()) {
        case Qt::Key_Backspace:
            Backspace();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            FinishComposition();
            Append(QStringLiteral("\r"));
            return;
        case Qt::Key_Tab:
            FinishComposition();
            Append(QStringLiteral("\t"));
            return;
        default:
            TypeKey(*pEvent);
    }
}

void CTypingField::keyReleaseEvent(QKeyEvent* pEvent) {
    pEvent->accept();
    // Only the release of right Alt itself counts: a key let go meanwhile, typed before
    // right Alt went down, does not.
    if (!IsRightAlt(*pEvent) || pEvent->isAutoRepeat()) return;
    if (m_bRightAltAlone && !m_bSystemIm) ToggleInputMode();
    m_bRightAltAlone = false;
}

void CTypingField::TypeKey(const QKeyEvent& key) {
    const bool bShift = key.modifiers() & Qt::ShiftModifier;
    const char usKey = UsQwertyChar(key.nativeScanCode(), key.key(), bShift);
    if (!m_bSystemIm && CurrentInputMode() == InputMode::Hangul && usKey != 0) {
        TypeHangulKey(usKey);
    } else if (IsPrintable(key.text())) {
        FinishComposition();
        Append(key.text());
    }
}

void CTypingField::TypeHangulKey(char key) {
    const bool bTaken = m_composer.Process(key);
    QString finished = m_composer.Committed();  // before the flush replaces it
    if (!bTaken) finished += m_composer.Flush() + QChar(key);
    if (finished.isEmpty())
        Changed();
    else
        Append(finished);
}

void CTypingField::Backspace() {
    if (m_composer.Backspace()) {
        Changed();
        return;
    }
    if (m_strCommitted.empty()) return;
    ReplaceBeforeCaret(-1, 1, QString());
}

void CTypingField::FinishComposition() {
    if (!m_composer.IsEmpty()) Append(m_composer.Flush());
}

void CTypingField::ToggleInputMode() {
    SetInputMode(CurrentInputMode() == InputMode::Hangul ? InputMode::Alpha : InputMode::Hangul);
}

void CTypingField::ReplaceBeforeCaret(int nFrom, int nLength, const QString& text) {
    const std::vector<size_t> starts = CharStarts(m_strCommitted);
    const int nChars = static_cast<int>(starts.size()) - 1;
    const auto nBegin = static_cast<size_t>(std::clamp(nChars + nFrom, 0, nChars));
    const auto nEnd = static_cast<size_t>(
        std::clamp(static_cast<int>(nBegin) + nLength, static_cast<int>(nBegin), nChars));
    m_strCommitted.replace(starts[nBegin], starts[nEnd] - starts[nBegin], ToCp949(text));
    Changed();
}

void CTypingField::Changed() {
    m_bModified = true;
    update();
}

QString CTypingField::Composition() const {
    return m_bSystemIm ? m_strImPreedit : m_composer.Preedit();
}

void CTypingField::focusInEvent(QFocusEvent* pEvent) {
    update();
    QWidget::focusInEvent(pEvent);
}

void CTypingField::focusOutEvent(QFocusEvent* pEvent) {
    FinishComposition();
    update();
    QWidget::focusOutEvent(pEvent);
}

void CTypingField::mousePressEvent(QMouseEvent* pEvent) {
    // The caret stays where it is: at the end. A field that takes no focus leaves the
    // keys with the row being typed.
    if (focusPolicy() != Qt::NoFocus) setFocus(Qt::MouseFocusReason);
    pEvent->accept();
}

bool CTypingField::focusNextPrevChild(bool) {
    return false;
}  // Tab is typed, as in a multi-line edit

void CTypingField::paintEvent(QPaintEvent*) {
    QPainter dc(this);
    dc.fillRect(rect(), Qt::white);
    // The field draws in its screen's coordinates, at its screen's scale.
    const double dScale = CScreenView::ScaleOf(this);
    dc.scale(dScale, dScale);
    const std::string composing = ToCp949(Composition());
    std::string shown = m_strCommitted + composing;
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return c >= 0 && c < 0x20; }, ' ');
    TextOut(dc, 0, 0, shown);
    // The syllable under composition is underlined, as input methods show it.
    const int nComposeX = kCellWidth * static_cast<int>(m_strCommitted.size());
    if (!composing.empty()) {
        dc.fillRect(
            QRect(nComposeX, kTextHeight - 1, kCellWidth * static_cast<int>(composing.size()), 1),
            Qt::black);
    }
    if (hasFocus()) dc.fillRect(CaretRect(), Qt::black);
}
