#pragma once
// The start screen: a 600 x 380 picture with eight picture buttons (word, short and long
// practice, the typing test, game, settings, About, records) and the keyboard below them, a button
// to key-position practice. The button under the pointer shows its highlight picture; a click plays
// the click sound and acts on the button under the pointer. The keyboard moves the same highlight
// (arrows, Tab) and Enter or Space acts on it. Built once per run; its constructor reads the
// configuration.
#include <QRect>

#include "graphics/Dib.h"
#include "platform/ScreenView.h"

class CClassLink;
class CProgramSettings;

class CNrgsView : public CScreenView {
    Q_OBJECT
public:
    /// Hover codes: which button is under the pointer.
    enum {
        kNone = 0,
        kShort = 1,
        kLong = 2,
        kGame = 3,
        kSetup = 4,
        kAbout = 5,
        kRecords = 6,
        kKeys = 7,
        kWords = 8,
        kExam = 9
    };

    /// Sets up the buttons and reads "nrgs.cfg"; settings: the program's own, which the
    /// settings dialog shows and changes.
    CNrgsView(QWidget* pParent, CProgramSettings& settings);

    void OnInitialUpdate() override;
    void OnMouseMove(QPoint point) override;
    void OnLButtonDown(QPoint point) override;
    /// A key pressed on the screen; false when it is not one of ours.
    bool OnKeyDown(int nKey);

    int Hover() const { return m_nHover; }
    int LastHover() const { return m_nLastHover; }
    bool IsPlain() const { return m_bPlain; }
    NamedAreas Areas() const override;
    int FocusedArea() const override;
    /// The rectangle of button nCode; empty for kNone.
    QRect ButtonRect(int nCode) const;
    /// The learner's name, shown under the seal (empty: none shown, as for one learner
    /// alone); a click on it or F2 opens the chooser of learners, when bChooser.
    void SetLearner(const QString& name, bool bChooser);
    /// The learner's link to a class, which 환경설정 joins, leaves and shows.
    void SetClassLink(CClassLink* pClass) { m_pClass = pClass; }

signals:
    /// The learner chose a size for the window (one of CProgramSettings::kScreenSizes); it is
    /// kept in the settings already.
    void screenSizeChosen(int nSize);

protected:
    void OnDraw(QPainter& dc) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool focusNextPrevChild(bool bNext) override;
    void showEvent(QShowEvent* pEvent) override;

private:
    /// The code of the button whose rectangle holds point, or kNone.
    int ButtonAt(QPoint point) const;
    const CDib& HighlightOf(int nCode) const;
    /// Acts on button nCode as a click on it does (after the click sound).
    void Act(int nCode);
    /// Moves the highlight to button nCode, as the pointer entering it does.
    void HighlightButton(int nCode);
    void RunSetupDialog();
    void RunAboutDialog();
    /// Keeps the learner's choice in the program's settings and sizes the window to it.
    void ChangeScreenSize(int nSize);
    /// Lights the learner's name while the pointer is on it.
    void LightLearnerName(bool bLit);

    CProgramSettings& m_settings;
    CClassLink* m_pClass = nullptr;
    int m_nLastHover = kNone;
    int m_nHover = kNone;
    bool m_bPlain = true;  ///< no highlight picture on the screen
    QString m_strLearner;
    bool m_bChooser = false;
    bool m_bLearnerLit = false;
    CDib m_dibBack, m_dibShort, m_dibLong, m_dibSetup, m_dibGame, m_dibAbout;
    CDib m_dibRecords, m_dibKeys, m_dibWords, m_dibExam;
};
