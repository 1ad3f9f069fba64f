#pragma once
// The short practice screen: the run's sentence over a one-line field, its four figures
// (최고타수, 평균타수, 오타수, 현재타수), and the sentence-file chooser.
#include <string>
#include <vector>

#include "engine/PracticeView.h"
#include "short/ShortRun.h"

class CRecorder;

class CShortView : public CPracticeView {
    Q_OBJECT
public:
    /// Opens the sentence-file chooser and loads the chosen text.
    /// pRecorder: where its finished lines are kept; none keeps them nowhere.
    explicit CShortView(QWidget* pParent, CRecorder* pRecorder = nullptr);
    ~CShortView() override;

    void OnInitialUpdate() override;

    const CShortRun& Run() const override { return m_run; }
    CTypingField& Field() { return *m_edit; }

protected:
    CShortRun& MutableRun() override { return m_run; }
    CTypingField& ActiveField() override { return *m_edit; }
    void ClearFields() override;
    void DrawLines(QPainter& dc) override;
    void DrawFigures(QPainter& dc) override;
    void OnTextChosen(std::vector<std::string> lines) override;
    void OnContinueAnswer(bool bContinue) override;

private:
    CShortRun m_run;
    CTypingField* m_edit = nullptr;
};
