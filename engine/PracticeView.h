#pragma once
// What the two practice screens share: the check step on a 10 ms timer, the screen
// picture with its two hover buttons (문장선택 and 시작화면), recording error marks while
// painting, and the click sound. A screen gives its layout and its own figures and lines.
#include <QRect>
#include <string>

#include "engine/CheckStep.h"
#include "engine/Speed.h"
#include "graphics/Dib.h"
#include "platform/ScreenView.h"

class CTypingField;

struct PracticeLayout {
    ScreenConstants check;
    int nTimerId;
    int nScreenPicture, nSelectPicture, nHomePicture;  ///< bitmap resources
    QRect rcSelect, rcHome;                           ///< the two buttons
    QRect rcHoverStrip;  ///< repainted on every move outside the buttons
};

class CPracticeView : public CScreenView, public CCheckStep {
    Q_OBJECT
public:
    CPracticeView(QWidget* pParent, const PracticeLayout& layout);
    ~CPracticeView() override;

    bool IsReady() const override { return m_bReady; }
    void OnTimer(int nId) override;
    void OnMouseMove(QPoint point) override;
    void OnLButtonDown(QPoint point) override;

protected:
    /// Attaches the three pictures and starts the timer (after the screen made its fields).
    void StartPractice();
    void OnDraw(QPainter& dc) override;

    /// The field being typed in.
    virtual CTypingField& ActiveField() = 0;
    /// Draws the text lines of the screen.
    virtual void DrawLines(QPainter& dc) = 0;
    /// A plain paint: the screen's figures.
    virtual void DrawFigures(QPainter& dc) = 0;
    /// A mark has been recorded; bCounted is false once the ledger is full.
    virtual void OnMarkRecorded(bool /*bCounted*/) {}
    /// The 문장선택 button.
    virtual void ChooseAnotherText() = 0;

    std::string ReadField() override;
    void InvalidateMarkRect(const MarkRect& rc) override;

    bool m_bReady = false;  ///< a text was chosen and loaded
    int m_nHover = kPaintPlain;  ///< the button under the pointer, as its paint request
    const QRect m_rcSelect, m_rcHome;
    CDib m_dibScreen, m_dibSelect, m_dibHome;

private:
    /// The paint request of the button at point; kPaintPlain outside both.
    int ButtonAt(QPoint point) const;
    void InvalidateButton(int nButton);
    void DrawMarkAndRecord(QPainter& dc);

    const PracticeLayout m_layout;
    CTickMeter m_tickMeter;
};
