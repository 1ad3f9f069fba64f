/*
 * Shows dialogs one after another and compares each with its dialog template, so a control that is
 * cut off, misplaced or out of tab order fails the test. The test body fills a dialog's fields and
 * hands it to CheckLayout, which registers its checks first and then runs the dialog modally. The
 * checks run against the live dialog, since sizes, geometry and the focus chain are read from the
 * real widgets. They end by pressing Escape.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "engine/AddTextDlg.h"
#include "engine/MboxDlg.h"
#include "long/longDlg.h"
#include "platform/DialogTemplate.h"
#include "short/SchooseDlg.h"
#include "start/AboutDlg.h"
#include "start/Config.h"
#include "start/SetupDlg.h"
#include "testing/DialogDriver.h"

namespace {

// The text a control shows must fit in it: nothing is cut off.
void ExpectTextFits(const QWidget& control) {
    const QFontMetrics metrics(control.font());
    if (const auto* pLabel = qobject_cast<const QLabel*>(&control)) {
        // A label showing a picture has no text to measure, so it is skipped.
        if (pLabel->pixmap().isNull()) {
            EXPECT_LE(pLabel->heightForWidth(pLabel->width()), pLabel->height())
                << pLabel->text().toStdString();
        }
    } else if (const auto* pButton = qobject_cast<const QAbstractButton*>(&control)) {
        // Pixels kept beside the text: a check box with 50 pixels of text needs a width of at
        // least 70, another button 54.
        const int nIndicator = qobject_cast<const QCheckBox*>(pButton) ? 20 : 4;
        EXPECT_LE(metrics.horizontalAdvance(pButton->text()) + nIndicator, pButton->width())
            << pButton->text().toStdString();
    } else if (const auto* pBox = qobject_cast<const QGroupBox*>(&control)) {
        EXPECT_LT(metrics.horizontalAdvance(pBox->title()), pBox->width());
    }
}

// Tab visits the template's tab stops in template order.
void ExpectTabOrder(const CDialog& dlg, const DialogTemplate& tmpl) {
    std::vector<QWidget*> expected;
    for (const DialogControl& control : tmpl.controls) {
        if (control.Has("WS_TABSTOP")) expected.push_back(dlg.GetDlgItem(control.nId));
    }
    ASSERT_FALSE(expected.empty());
    std::vector<QWidget*> chain;
    QWidget* pWidget = expected.front();
    // The focus chain is a ring, so the walk normally ends back at its start. The size limit ends
    // it sooner: with three expected stops it quits after collecting a fourth, which already makes
    // the comparison fail.
    do {
        if (pWidget->focusPolicy() & Qt::TabFocus) chain.push_back(pWidget);
        pWidget = pWidget->nextInFocusChain();
    } while (pWidget != expected.front() && chain.size() <= expected.size());
    EXPECT_EQ(chain, expected);
}

// Checks a dialog while it is shown: every control inside it, texts whole, tab order.
// With NRGS_DIALOG_SHOTS set to a folder, also saves a picture of it there.
template <typename T>
void CheckLayout(T& dlg) {
    Answer<T>([](T& d) {
        const std::optional<DialogTemplate> tmpl = LoadDialogTemplate(d.TemplateId());
        ASSERT_TRUE(tmpl);
        EXPECT_EQ(d.windowTitle(), tmpl->strCaption);
        // The template's rectangle is in dialog units, so the expected pixel size depends on the
        // dialog's font.
        EXPECT_EQ(d.size(), MapDialogRect(tmpl->rc, DialogBaseUnits(d.font())).size());
        for (QWidget* pControl : d.template findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            EXPECT_TRUE(d.rect().contains(pControl->geometry()))
                << d.TemplateId() << " " << pControl->metaObject()->className();
            ExpectTextFits(*pControl);
        }
        // For the templates checked here, having no tab stop at all is also a failure.
        if (d.TemplateId() != 100) ExpectTabOrder(d, *tmpl);
        if (const QByteArray dir = qgetenv("NRGS_DIALOG_SHOTS"); !dir.isEmpty()) {
            d.grab().save(QStringLiteral("%1/dialog-%2.png").arg(dir).arg(d.TemplateId()));
        }
        PressKey(d, Qt::Key_Escape);
    });
    dlg.DoModal();
}

template <typename T>
void CheckChooser(const TextGroup& kor, const TextGroup& eng) {
    // The fields are filled before CheckLayout because it shows the dialog.
    T dlg;
    dlg.m_nKorLast = kor.lastIndex;
    dlg.m_nEngLast = eng.lastIndex;
    dlg.m_strKor = kor.titles;
    dlg.m_strEng = eng.titles;
    CheckLayout(dlg);
}

TEST(DialogLayoutTest, EveryDialogShowsItsControlsWhole) {
    const ConfigData config = ParseConfig(kDefaultConfig);
    {
        CSetupDlg dlg;
        dlg.m_bSound = 1;
        dlg.m_strRepeat = "30";
        CheckLayout(dlg);
    }
    {
        CAboutDlg dlg;
        CheckLayout(dlg);
    }
    {
        CMboxDlg dlg;
        CheckLayout(dlg);
    }
    {
        CAddTextDlg dlg;
        CheckLayout(dlg);
    }
    // Groups go in pairs, Korean then English: 0 and 1 here, 2 and 3 below.
    CheckChooser<CSchooseDlg>(config.groups[0], config.groups[1]);
    CheckChooser<CLongDlg>(config.groups[2], config.groups[3]);
}

}  // namespace
