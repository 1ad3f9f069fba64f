#include <QInputMethodEvent>
#include <optional>

#include "platform/Codec.h"
#include "platform/InputMethodNote.h"
#include "platform/InputMode.h"
#include "platform/ScreenView.h"
#include "platform/TypingField.h"

// The typing field's side that a system input method sees: where the caret is, what the
// field holds, and the pre-edit and commit strings it sends.

namespace {

std::optional<bool> g_bSystemIm;

bool EnvironmentAsks() { return qgetenv("NRGS_SYSTEM_IM") == "1"; }

}  // namespace

bool CTypingField::UsesSystemInputMethod() {
    if (!g_bSystemIm) g_bSystemIm = EnvironmentAsks();
    return *g_bSystemIm;
}

// NRGS_SYSTEM_IM=1 asks for the system input method whatever a learner chose.
void CTypingField::SetSystemInputMethod(bool bSystem) {
    g_bSystemIm = bSystem || EnvironmentAsks();
}

QRect CTypingField::CaretRect() const {
    const int nBytes = static_cast<int>(GetText().size());
    return QRect(kCellWidth * nBytes, 0, 1, kTextHeight);
}

void CTypingField::inputMethodEvent(QInputMethodEvent* pEvent) {
    if (!m_bSystemIm) {
        pEvent->ignore();
        return;
    }
    const bool bFirst = m_strCommitted.empty() && m_strImPreedit.isEmpty();
    m_strImPreedit = pEvent->preeditString();
    ReplaceBeforeCaret(pEvent->replacementStart(), pEvent->replacementLength(),
                       pEvent->commitString());
    pEvent->accept();
    // The first letters of a text tell whether the input method is in the text's script.
    const QString note =
        WrongScriptNote(CurrentInputMode(), pEvent->commitString() + m_strImPreedit);
    if (bFirst && !note.isEmpty() && !m_pNote)
        m_pNote = CInputMethodNote::Show(parentWidget(), note);
}

QVariant CTypingField::inputMethodQuery(Qt::InputMethodQuery query) const {
    switch (query) {
        case Qt::ImEnabled:
            return m_bSystemIm;
        case Qt::ImCursorRectangle: {
            const double dScale = CScreenView::ScaleOf(this);
            const QRect rc = CaretRect();
            return QRectF(QPointF(rc.topLeft()) * dScale, QSizeF(rc.size()) * dScale)
                .toAlignedRect();
        }
        case Qt::ImFont: {
            QFont shown = font();
            shown.setPixelSize(static_cast<int>(kTextHeight * CScreenView::ScaleOf(this)));
            return shown;
        }
        case Qt::ImSurroundingText:
            return FromCp949(m_strCommitted);
        case Qt::ImCursorPosition:
        case Qt::ImAnchorPosition:
            return FromCp949(m_strCommitted).size();
        case Qt::ImHints:
            return static_cast<int>(Qt::ImhNoPredictiveText);
        default:
            return QWidget::inputMethodQuery(query);
    }
}
