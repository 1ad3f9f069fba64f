#include "keys/Stages.h"

#include <cctype>

#include "keyboard/KeyLayout.h"
#include "keyboard/KeyPlace.h"

namespace {

constexpr const char* kNames[kStageCount] = {
    "기본자리", "윗줄", "아랫줄", "가운데", "전체", "윗글쇠", "숫자·기호", "맞춤 연습",
};

// Letter columns 0 to 9 of rows 1 to 3; 4 and 5 are the centre columns.
bool IsLetterBlock(const KeyPlace& place) {
    return place.nRow >= 1 && place.nRow <= 3 && place.nColumn <= 9;
}
bool IsCentre(const KeyPlace& place) { return place.nColumn == 4 || place.nColumn == 5; }

// In Korean, 전체 and 윗글쇠 take every jamo key wherever it sits (sebeolsik has jamo on the
// digit row and beside the letter block), so that the stages together drill them all.
bool InStage(Stage stage, const KeyPlace& place, bool bHangul) {
    if (bHangul && stage == Stage::AllKeys) return !place.bShift;
    if (bHangul && stage == Stage::ShiftedKeys) return place.bShift;
    const bool bBlock = IsLetterBlock(place) && !place.bShift;
    switch (stage) {
        case Stage::HomeRow:
            return bBlock && place.nRow == 2 && !IsCentre(place);
        case Stage::UpperRow:
            return bBlock && place.nRow == 1 && !IsCentre(place);
        case Stage::LowerRow:
            return bBlock && place.nRow == 3 && !IsCentre(place);
        case Stage::CentreColumns:
            return bBlock && IsCentre(place);
        case Stage::AllKeys:
            return bBlock;
        case Stage::ShiftedKeys:
            return place.bShift && IsLetterBlock(place);
        case Stage::DigitsAndSigns:
            return place.nRow < kKeyRows - 1;
        case Stage::Adaptive:
            return false;
    }
    return false;
}

// In Korean the letter stages drill jamo keys (a shifted dubeolsik key without a jamo of
// its own gives the same as without Shift), the digits and signs stage the other keys.
bool Fits(Stage stage, char key, const CKeyLayout& layout) {
    const bool bLetter = std::isalpha(static_cast<unsigned char>(key));
    if (!layout.IsHangul())
        return stage == Stage::DigitsAndSigns ? !bLetter : stage != Stage::ShiftedKeys || bLetter;
    if (stage == Stage::DigitsAndSigns) return !layout.IsJamo(key);
    if (!layout.IsJamo(key)) return false;
    return !NeedsShift(key) || layout.Legend(key) != layout.Legend(PlainKey(key));
}

}  // namespace

const char* StageName(Stage stage) { return kNames[static_cast<int>(stage)]; }

std::string StageKeys(Stage stage, const CKeyLayout& layout) {
    std::string keys;
    for (const bool bShift : {false, true}) {
        for (int nRow = 0; nRow < kKeyRows - 1; ++nRow) {
            for (int nColumn = 0; RowKeys(nRow)[nColumn]; ++nColumn) {
                const char key = KeyAt(nRow, nColumn, bShift);
                const KeyPlace place{nRow, nColumn, bShift};
                if (InStage(stage, place, layout.IsHangul()) && Fits(stage, key, layout))
                    keys += key;
            }
        }
    }
    return keys;
}
