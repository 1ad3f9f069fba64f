// Ends the program right after the first paint of a window, for timing the start-up from
// outside the process.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "app/NrgsApp.h"

namespace {

class CFirstPaintWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        if (pEvent->type() == QEvent::Paint) {
            // Quit once this paint has been drawn and shown.
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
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
