#pragma once
// A one-line note at the top of a practice screen, shown the first time a typing field opens
// while a system input method (fcitx5 or ibus) runs: the field composes Hangul itself, so the
// desktop's 한/A state does not reach it, and 한/영 switches it here. The first key typed
// puts the note away. The same note tells of an input method giving the wrong script.
#include <QWidget>
#include <functional>

class CInputMethodNote : public QWidget {
    Q_OBJECT
public:
    /// Shows the note over pScreen unless it was shown already in this run or no system input
    /// method runs; nullptr then.
    static CInputMethodNote* ShowOnce(QWidget* pScreen);
    /// Shows a note of the given text over pScreen; nullptr for no screen.
    static CInputMethodNote* Show(QWidget* pScreen, const QString& text);
    /// Whether the note was shown already, as the settings remember it: ShowOnce then shows none.
    static void SetShown(bool bShown);
    /// Told when ShowOnce shows the note, for the settings to remember it.
    static std::function<void()> g_onShown;
    /// Whether a system input method runs; a test sets its own answer.
    static std::function<bool()> g_running;

    static QString Text();

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    CInputMethodNote(QWidget* pScreen, const QString& text);

    QString m_strText;
};

/// Whether an fcitx5 or ibus daemon runs for this user (read once from /proc).
bool SystemInputMethodRuns();
