#pragma once
// A one-line note at the top of a practice screen, shown the first time a typing field opens
// while a system input method (fcitx5 or ibus) runs: the field composes Hangul itself, so the
// desktop's 한/A state does not reach it, and 한/영 switches it here. The first key typed
// puts the note away.
#include <QWidget>
#include <functional>

class CInputMethodNote : public QWidget {
    Q_OBJECT
public:
    /// Shows the note over pScreen unless it was shown already in this run or no system input
    /// method runs; nullptr then.
    static CInputMethodNote* ShowOnce(QWidget* pScreen);
    /// Whether a system input method runs; a test sets its own answer.
    static std::function<bool()> g_running;
    /// The note is shown again by the next ShowOnce (for tests).
    static void Forget();

    static QString Text();

protected:
    void paintEvent(QPaintEvent* pEvent) override;

private:
    explicit CInputMethodNote(QWidget* pScreen);
};

/// Whether an fcitx5 or ibus daemon runs for this user (read once from /proc).
bool SystemInputMethodRuns();
