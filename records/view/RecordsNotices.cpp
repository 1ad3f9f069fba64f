/*
 * Delivers the records' messages, either in a message box or on standard error, and shows a
 * progress dialog fed by the recorder's callback. That callback owns the dialog: it makes it at
 * the first report with a positive total and destroys it when a total of zero or less arrives.
 */
#include "records/view/RecordsNotices.h"

#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "platform/MessageBox.h"
#include "platform/Modal.h"
#include "records/db/Recorder.h"

namespace {

// A window that takes more than this to be taken shows its progress.
constexpr int kShowAfterMs = 500;

}  // namespace

void TellInWindow(const QString& text) {
    if (QThread::currentThread()->loopLevel() == 0) return ShowMessageBox(text);
    // The text is captured by copy, since the caller's string may be gone when the timer fires.
    QTimer::singleShot(0, [text] { ShowMessageBox(text); });
}

void TellOnTerminal(const QString& text) {
    std::fprintf(stderr, "nrgs: %s\n", text.toLocal8Bit().constData());
}

void ShowWaitingProgress(CRecorder& recorder) {
    // Sharing the pointer keeps the lambda copyable, and its copies work on one dialog.
    auto pDlg = std::make_shared<std::unique_ptr<QProgressDialog>>();
    recorder.SetProgress([pDlg](int64_t nDone, int64_t nAll) {
        std::unique_ptr<QProgressDialog>& dlg = *pDlg;
        if (nAll <= 0) return dlg.reset();
        if (!dlg) {
            dlg = std::make_unique<QProgressDialog>(
                QString::fromUtf8("지난번에 미뤄 둔 기록을 기록 파일에 옮기고 있습니다.\n"
                                  "그동안에도 연습할 수 있습니다."),
                QString(), 0, 1000);
            dlg->setWindowTitle(QString::fromUtf8("나래글판"));
            dlg->setCancelButton(nullptr);
            dlg->setMinimumDuration(kShowAfterMs);
            dlg->setWindowModality(Qt::NonModal);
            // Over the program's window, which stays usable.
            if (QWidget* pOwner = ModalOwner(*dlg)) dlg->setParent(pOwner, dlg->windowFlags());
            ScaleToShownScreen(*dlg);
            dlg->setValue(0);
        }
        // Multiplying first keeps the fraction in integers: 250 of 2000 gives 125 on the 0 to 1000
        // scale.
        dlg->setValue(static_cast<int>(nDone * 1000 / nAll));
    });
}
