#pragma once
// The one-line field the user types into on the practice screens. Its text, as the
// screens read it on every tick, is the committed text followed by the syllable under
// composition, in code page 949: typing 한 shows ㅎ, 하, 한 as a changing last character
// while the text does not grow. The field composes Hangul itself from where the keys sit
// on the keyboard (libhangul), or takes a system input method's text when the user asks
// for one (NRGS_SYSTEM_IM=1). The caret stays at the end of the text; the clipboard and
// undo keys do nothing. Text is drawn cell by cell at 8 px per byte from the left edge,
// so error marks placed at 8 px per byte sit under their characters; on a scaled screen
// the field is placed and drawn at its screen's scale.
#include <QPointer>
#include <QWidget>
#include <string>

#include "platform/HangulComposer.h"
#include "platform/InputMethodNote.h"

class CInputModeMark;

class CTypingField : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCellWidth = 8;    ///< pixels per byte of text
    static constexpr int kTextHeight = 16;  ///< pixels of a line of text

    explicit CTypingField(QWidget* pParent);
    ~CTypingField() override;

    /// How many bytes of text a field nWidth pixels wide shows.
    static constexpr size_t BytesShown(int nWidth) {
        return static_cast<size_t>(nWidth / kCellWidth);
    }

    /// Places the field at rc in its screen's coordinates, on top of its siblings, shown.
    void Create(const QRect& rc);
    /// The practice font (the field draws in it from the start; this also tells input methods).
    void SetDefaultCharFormat();
    /// The committed text followed by the syllable under composition, in code page 949.
    std::string GetText() const;
    /// Replaces the whole text, dropping any composition (a seam for tests and tools).
    void SetText(const std::string& cp949);
    /// Whether the text changed since SetModify(false).
    bool GetModify() const { return m_bModified; }
    void SetModify(bool bModified) { m_bModified = bModified; }
    /// Empties the field, the syllable under composition included.
    void SelectAllAndClear();
    /// Takes the keyboard focus.
    void SetFocus();
    /// Whether a click or Tab may give the field the focus (only the row being typed may).
    /// The mark of its input mode shows beside it while it is shown and takes the focus.
    void SetTakesFocus(bool bTakes);
    void setVisible(bool bVisible) override;
    /// The mark beside the field; nullptr for one that composes through a system input method.
    const CInputModeMark* ModeMark() const { return m_pMark; }

    /// Whether fields take their text from the system input method: NRGS_SYSTEM_IM=1,
    /// unless SetSystemInputMethod chose. Fields made afterwards follow a change.
    static bool UsesSystemInputMethod();
    static void SetSystemInputMethod(bool bSystem);

protected:
    bool event(QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void keyReleaseEvent(QKeyEvent* pEvent) override;
    void inputMethodEvent(QInputMethodEvent* pEvent) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void focusInEvent(QFocusEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    bool focusNextPrevChild(bool bNext) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void TypeKey(const QKeyEvent& key);
    void TypeHangulKey(char key);
    void Backspace();
    void FinishComposition();
    void ToggleInputMode();
    /// Replaces nLength characters starting nFrom characters from the end by text.
    void ReplaceBeforeCaret(int nFrom, int nLength, const QString& text);
    void Append(const QString& text) { ReplaceBeforeCaret(0, 0, text); }
    void Changed();
    QString Composition() const;
    QRect CaretRect() const;

    void ShowMark();

    const bool m_bSystemIm;
    CInputModeMark* m_pMark = nullptr;
    QPointer<CInputMethodNote> m_pNote;  ///< put away by the first key
    CHangulComposer m_composer;
    std::string m_strCommitted;  ///< code page 949
    QString m_strImPreedit;      ///< the system input method's pre-edit string
    bool m_bModified = false;
    bool m_bRightAltAlone = false;  ///< right Alt is down and no other key came since
    int m_nModeListener = 0;
};
