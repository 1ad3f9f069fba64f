#pragma once
// The typing test screen (타자 검정): the chooser of language and length, the passage on the
// long practice screen's three rows with their fields and rings, the clock and the figures
// in the panel, the result with its grade, and the certificate with the learner's name, saved
// as PDF and PNG or printed. It binds a CExamSession, which decides what every key and tick
// does, and paints it; it asks before abandoning a test, and tells the session when the
// learner switches to another window.
#include <array>

#include "engine/Figures.h"
#include "exam/ExamSession.h"
#include "graphics/Dib.h"
#include "long/LongLayout.h"
#include "platform/ScreenView.h"

class CSounds;
class CTypingField;

class CExamView : public CScreenView {
    Q_OBJECT
public:
    /// links: the passages, the learner's passages had and the records; first: the choice the
    /// chooser opens on; name: the one a certificate starts with.
    CExamView(QWidget* pParent, ExamLinks links, const ExamChoice& first, const QString& name,
              const CSounds& sounds);
    ~CExamView() override;

    void OnInitialUpdate() override;
    void OnTimer(int nId) override;
    void OnMouseMove(QPoint point) override;
    void OnLButtonDown(QPoint point) override;
    NamedAreas Areas() const override;

    const CExamSession& Session() const { return m_session; }
    CTypingField& Field(int nRow) { return *m_fields[static_cast<size_t>(nRow)]; }
    CTypingField& NameField() { return *m_pName; }
    /// A key of the screen, as the field passes it on or the screen takes it.
    void PressKey(ExamKey key);
    /// The learner switched to another window (also a seam for tests).
    void OnLeftWindow();
    /// Writes the certificate as pdfPath and a PNG beside it; false, told, when it could not.
    bool SaveCertificateAs(const QString& pdfPath);

protected:
    void OnDraw(QPainter& dc) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    bool focusNextPrevChild(bool /*bNext*/) override { return false; }

private:
    void Do(ExamAction action);
    /// The rows' fields while a passage is shown, the name's on the certificate.
    void ShowFieldsForMode();
    void FocusActiveRow();
    void ClearRows();
    void Apply(const ExamTickResult& result, CTypingField& field);
    void AskToAbandon(bool bThenLeave);
    void SaveCertificate();
    void PrintCertificate();
    /// What the last save or print did, under the certificate's buttons.
    void ShowDone(const QString& note);
    void TakeName();
    /// The chooser, the rows, the result or the certificate, as the session stands.
    void DrawBand(QPainter& dc);
    void DrawMarkAndRecord(QPainter& dc);
    bool IsTyping() const;

    CExamSession m_session;
    const CSounds& m_sounds;
    std::array<CTypingField*, kLongRows> m_fields{};
    CTypingField* m_pName = nullptr;
    CDib m_dibScreen, m_dibSelect, m_dibHome;
    int m_nHover = 0;  ///< 0 none, 1 검정선택, 2 시작화면
    bool m_bAsking = false;
    QString m_strSaved;  ///< what the last save or print did
    CTickMeter m_tickMeter;
};
