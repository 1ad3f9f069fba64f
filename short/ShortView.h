#pragma once
// Short-sentence practice: random sentences from the chosen file, typed one after another
// in a one-line field; each finished sentence gives its speed (현재타수), the highest
// (최고타수) and the average (평균타수) speed, and its error count (오타수).
#include <string>
#include <vector>

#include "engine/PracticeView.h"

class CShortView : public CPracticeView {
    Q_OBJECT
public:
    /// Opens the sentence-file chooser and loads the chosen text.
    explicit CShortView(QWidget* pParent);
    ~CShortView() override;

    void OnInitialUpdate() override;

    // The figures, as shown.
    int Best() const { return m_nBest; }
    int Average() const { return m_nAverage; }
    int Current() const { return m_nCurrent; }
    int LastErrors() const { return m_nLastErrors; }
    int RunPos() const { return m_nRunPos; }
    const std::string& Sentence() const { return m_strSentences[m_nSentence]; }
    const std::string& File() const { return m_strFile; }
    CTypingField& Field() { return *m_edit; }

protected:
    CTypingField& ActiveField() override { return *m_edit; }
    const std::string& TargetLine() const override { return Sentence(); }
    void FinishLine() override { NextSentence(); }
    void DrawLines(QPainter& dc) override;
    void DrawFigures(QPainter& dc) override;
    void OnMarkRecorded(bool bCounted) override;
    void ChooseAnotherText() override;

private:
    bool ChooseText();
    void LoadSentences(std::vector<std::string> sentences);
    void NextSentence();
    void AskToContinue();

    std::string m_strTitle;
    std::string m_strFile;
    int m_nRunPos = 0;  ///< sentences finished in the current run
    int m_nLastSentence = 0;
    std::vector<std::string> m_strSentences;
    int m_nBest = 0;
    int m_nAverage = 0;
    int m_nCurrent = 0;
    std::vector<int> m_nSpeeds;  ///< every sentence since the text was chosen
    int m_nLastErrors = 0;
    int m_nErrors = 0;
    int m_nSentence = 0;
    CTypingField* m_edit = nullptr;
};
