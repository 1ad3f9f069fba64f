/*
 * Puts a one-line note over a practice screen. ShowOnce checks the shown flag, asks g_running,
 * sets the flag, calls g_onShown and then builds the widget through Show. Show can also be called
 * directly and touches neither the flag nor the hook. The screen is the note's parent and so
 * deletes it with itself.
 */
#include "platform/InputMethodNote.h"

#include <QDir>
#include <QFile>
#include <QPainter>

#include "platform/Drawing.h"
#include "platform/ScreenView.h"

namespace {

bool g_bShown = false;
/// Where the note lies on the 600 x 380 screens: over the title, clear of the practice.
constexpr QRect kNoteRect(40, 4, 520, 20);

bool IsInputMethodDaemon(const QByteArray& name) {
    return name == "fcitx5" || name == "fcitx" || name == "ibus-daemon";
}

}  // namespace

bool SystemInputMethodRuns() {
    // Scanned on the first call only: a daemon started or stopped later does not change the
    // answer.
    static const bool bRuns = [] {
        const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
        for (const QString& pid : pids) {
            QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
            // Folders without a comm file, such as /proc/sys, fail to open and are passed over, as
            // is a process that ended since the listing.
            if (comm.open(QIODevice::ReadOnly) && IsInputMethodDaemon(comm.readAll().trimmed()))
                return true;
        }
        return false;
    }();
    return bRuns;
}

std::function<bool()> CInputMethodNote::g_running = SystemInputMethodRuns;
std::function<void()> CInputMethodNote::g_onShown;

void CInputMethodNote::SetShown(bool bShown) { g_bShown = bShown; }

QString CInputMethodNote::Text() {
    return QString::fromUtf8(
        "입력 칸은 한글을 스스로 조합합니다: 입력기의 한/A 대신, 여기서는 한/영 키로 바꾸세요.");
}

CInputMethodNote* CInputMethodNote::ShowOnce(QWidget* pScreen) {
    // The flag is still unset when no daemon is found, so a later screen asks again.
    if (g_bShown || !pScreen || !g_running || !g_running()) return nullptr;
    g_bShown = true;
    if (g_onShown) g_onShown();
    return Show(pScreen, Text());
}

CInputMethodNote* CInputMethodNote::Show(QWidget* pScreen, const QString& text) {
    if (!pScreen) return nullptr;
    auto* pNote = new CInputMethodNote(pScreen, text);
    CScreenView::PlaceChild(*pNote, kNoteRect);
    pNote->raise();
    pNote->show();
    return pNote;
}

CInputMethodNote::CInputMethodNote(QWidget* pScreen, const QString& text)
    : QWidget(pScreen), m_strText(text) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(text);
}

void CInputMethodNote::paintEvent(QPaintEvent*) {
    QPainter dc(this);
    dc.setRenderHint(QPainter::Antialiasing);
    const double dScale = CScreenView::ScaleOf(this);
    dc.scale(dScale, dScale);
    // Half a unit in on each side, so the outline one unit wide fits inside the widget: 0.5 to
    // 519.5 across.
    const QRectF box(0.5, 0.5, kNoteRect.width() - 1, kNoteRect.height() - 1);
    dc.setPen(QColor(190, 150, 40));
    dc.setBrush(QColor(255, 246, 205));
    dc.drawRoundedRect(box, 5, 5);
    dc.setPen(QColor(60, 50, 20));
    dc.setFont(UiFont(11));
    dc.drawText(box, Qt::AlignCenter, m_strText);
}
