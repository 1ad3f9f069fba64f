// Ends the program right after the first paint of a window, for timing the start-up from
// outside the process.
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "app/NrgsApp.h"

namespace {

class CFirstPaintWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        if (pEvent->type() == QEvent::Paint) {
            // End once this paint has been drawn and sent to the display; the measurement
            // is of the start-up, so the program is not torn down first.
            QTimer::singleShot(0, [] {
                std::fflush(nullptr);
                std::_Exit(0);
            });
            pWatched->removeEventFilter(this);
        }
        return false;
    }
};

}  // namespace

void ExitAfterFirstPaintIfAsked(QWidget& window) {
    if (!qEnvironmentVariableIsSet("NRGS_EXIT_AFTER_FIRST_PAINT")) return;
    auto* pWatch = new CFirstPaintWatch(&window);
    for (QWidget* pChild : window.findChildren<QWidget*>()) pChild->installEventFilter(pWatch);
}
