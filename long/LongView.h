#pragma once
// Long-text practice: the chosen text shown three lines at a time, each line typed in the
// field under it; every finished line adds its speed to the average (평균타수).
#include <array>
#include <string>
#include <vector>

#include "engine/PracticeView.h"

class CLongView : public CPracticeView {
    Q_OBJECT
public:
    static constexpr int kRows = 3;

    /// Opens the text chooser and loads the chosen text.
    explicit CLongView(QWidget* pParent);
    ~CLongView() override;

    void OnInitialUpdate() override;

    int Average() const { return m_nAverage; }
    int Row() const { return m_nRow; }
    int CurLine() const { return m_nCurLine; }
    int TopLine() const { return m_nTopLine; }
    int LastLine() const { return m_nLastLine; }
    const std::string& File() const { return m_strFile; }
    /// Entry n of the line table; past the end of the text an empty line.
    const std::string& Line(int n) const;
    CTypingField& Field(int nRow) { return *m_edit[nRow]; }

protected:
    CTypingField& ActiveField() override { return *m_edit[m_nRow]; }
    const std::string& TargetLine() const override { return Line(m_nCurLine); }
    void FinishLine() override { NextLine(); }
    void DrawLines(QPainter& dc) override;
    void DrawFigures(QPainter& dc) override;
    void OnMarkRecorded(bool bCounted) override;
    void ChooseAnotherText() override;

private:
    bool ChooseText();
    void LoadLines(std::vector<std::string> lines);
    void NextLine();
    void NextPage();
    void ClearFields();
    void AskToContinue();

    std::string m_strTitle;
    std::string m_strFile;
    int m_nCurLine = 0;   ///< the line being typed: m_nTopLine + m_nRow
    int m_nLastLine = 0;  ///< index of the last line of the text
    std::vector<std::string> m_strLines;
    int m_nRow = 0;  ///< the active row, 0 to 2
    int m_nAverage = 0;
    std::vector<int> m_nSpeeds;  ///< every line finished since the text was chosen
    int m_nErrors = 0;           ///< errors in the current line, for the records
    int m_nTopLine = 0;          ///< the line shown in row 0, a multiple of 3
    std::array<CTypingField*, kRows> m_edit{};
};
