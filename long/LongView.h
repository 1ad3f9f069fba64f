#pragma once
// The long practice screen: the run's page of three lines, each over its own field,
// the average (평균타수), and the text chooser.
#include <array>
#include <string>
#include <vector>

#include "engine/PracticeView.h"
#include "long/LongLayout.h"
#include "long/LongRun.h"

class CRecorder;

class CLongView : public CPracticeView {
    Q_OBJECT
public:
    /// Opens the text chooser and loads the chosen text.
    /// pRecorder: where its finished lines are kept; none keeps them nowhere.
    explicit CLongView(QWidget* pParent, CRecorder* pRecorder = nullptr);
    ~CLongView() override;

    void OnInitialUpdate() override;

    const CLongRun& Run() const override { return m_run; }
    CTypingField& Field(int nRow) { return *m_edit[static_cast<size_t>(nRow)]; }

protected:
    CLongRun& MutableRun() override { return m_run; }
    CTypingField& ActiveField() override { return Field(m_run.Row()); }
    void ClearFields() override;
    void OnLineDone(bool bRunOver) override;
    void DrawLines(QPainter& dc) override;
    void DrawFigures(QPainter& dc) override;
    void OnTextChosen(std::vector<std::string> lines) override;
    void OnContinueAnswer(bool bContinue) override;

private:
    /// Only the row being typed takes the focus, so a click elsewhere leaves it the keys.
    void FocusActiveRow();

    CLongRun m_run;
    std::array<CTypingField*, kLongRows> m_edit{};
};
