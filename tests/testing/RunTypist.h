#pragma once
// Types into a practice run without a screen: one text per tick, 10 ms apart, with the
// paint after each tick recording a pending mark as the screen's paint does.
#include <string>
#include <vector>

#include "engine/PracticeRun.h"

struct CRunTypist {
    CPracticeRun& run;
    int nLinesDone = 0;
    int nRunsOver = 0;
    int nNewBests = 0;
    std::vector<FinishedLine> finished{};  ///< the figures each finished line reported

    void Type(const std::vector<std::string>& texts) {
        for (const auto& text : texts) {
            const TickResult result = run.Tick(text, 1);
            if (run.Check().PaintRequest() == kPaintMark) run.RecordMark();
            nLinesDone += result.bLineDone;
            nRunsOver += result.bRunOver;
            nNewBests += result.bNewBest;
            if (result.finished) finished.push_back(*result.finished);
        }
    }
};
