/*
 * Holds the wording of the teacher's view in Korean and English, as three tables indexed directly
 * by an enum's numeric value. The lookup functions cast their word, column or period to an index,
 * and Pick chooses the language of that entry. Nothing checks the index at run time, so the order
 * of each table must follow its enum exactly.
 */
#include "class/TeacherTexts.h"

#include <iterator>

#include "class/TeacherModel.h"

namespace {

// Filled by position, so the Korean text comes first in every entry. Both texts need the same %1,
// %2 markers, since callers fill them without knowing which language was picked.
struct Words {
    const char* ko;
    const char* en;
};

// In the order of TeacherWord.
const Words kWords[] = {
    {"나래글판 - 반 %1", "Narae Typing Board - class %1"},
    {"반 기록을 불러오고 있습니다...", "Loading the class's records..."},
    {"아직 이 반에서 보낸 기록이 없습니다.", "No records have come from this class yet."},
    {"학교 서버에서 반 기록을 가져오지 못했습니다. 네트워크와 서버를 확인해 주십시오.\n",
     "Could not read the class's records from the school's server. "
     "Please check the network and the server.\n"},
    {"학생 %1명 · %2 (%3 ~ %4)", "%1 learners · %2 (%3 - %4)"},
    {"● 이번 주에 연습하지 않은 학생 %1명", "● %1 not practised this week"},
    {"모두 이번 주에 연습했습니다.", "Everyone practised this week."},
    {"←→ 기간  Tab 정렬  Enter 차트\nE 내보내기  R 새로 고침  Esc 닫기",
     "←→ period  Tab sort  Enter charts\nE export  R reload  Esc close"},
    {"←→ 기간  ↑↓ 다른 학생\nE 내보내기  Esc 반 목록으로",
     "←→ period  ↑↓ other learner\nE export  Esc back to the class"},
    {"%1의 기록을 불러오고 있습니다...", "Loading %1's records..."},
    {"익힌 글쇠 %1개", "%1 keys introduced"},
    {"약한 글쇠 %1", "Weakest keys %1"},
    {"통과한 단계 %1개", "%1 stages passed"},
    {"마지막 검정 %1", "Last test grade %1"},
    {"마지막 연습 %1", "Last practised %1"},
    {"없음", "none"},
    {"내보내기", "Export"},
    {"닫기", "Close"},
    {"반 기록 내보내기", "Export the class's records"},
    {"CSV 파일 (*.csv)", "CSV files (*.csv)"},
    {"반 기록을 내보냈습니다.\n%1", "The class's records were exported.\n%1"},
    {"반 기록을 내보내지 못했습니다.\n%1\n(%2)", "Could not export the class's records.\n%1\n(%2)"},
    {"이름,컴퓨터,연습 시간(초),평균 타수,최고 타수,정확도(%),익힌 글쇠,약한 글쇠,통과한 단계,"
     "검정 급수,마지막 연습,이번 주 연습",
     "Learner,Computer,Practice time (s),Average speed,Best speed,Accuracy (%),Keys introduced,"
     "Weakest keys,Stages passed,Test grade,Last practised,Practised this week"},
    {"예", "yes"},
    {"아니오", "no"},
};

// Indexed by TeacherColumn, so a new or moved column needs the same change here.
const Words kColumns[] = {
    {"이름", "Learner"},         {"연습 시간", "Time"},  {"평균 타수", "Average"},
    {"최고 타수", "Best"},       {"정확도", "Accuracy"}, {"익힌 글쇠", "Keys"},
    {"약한 글쇠", "Weak keys"},  {"단계", "Stages"},     {"검정", "Grade"},
    {"마지막 연습", "Last day"},
};

// Indexed by TeacherPeriod, in that enum's order.
const Words kPeriods[] = {{"이번 주", "Week"}, {"이번 달", "Month"}, {"이번 학기", "Term"}};

// These catch a missing or extra entry at compile time, but not two entries swapped. The first
// relies on kNo staying the last TeacherWord: its value is 24, so 25 entries are required. A word
// added after it would escape the check.
static_assert(std::size(kWords) == static_cast<size_t>(TeacherWord::kNo) + 1);
static_assert(std::size(kColumns) == kTeacherColumns);
static_assert(std::size(kPeriods) == kTeacherPeriods);

QString Pick(const Words& words, UiLanguage language) {
    return InLanguage(language, words.ko, words.en);
}

}  // namespace

// Markers such as %1 come back unfilled; the caller supplies them with arg().
QString TeacherText(TeacherWord word, UiLanguage language) {
    return Pick(kWords[static_cast<int>(word)], language);
}

QString TeacherColumnName(TeacherColumn column, UiLanguage language) {
    return Pick(kColumns[static_cast<int>(column)], language);
}

QString TeacherPeriodName(TeacherPeriod period, UiLanguage language) {
    return Pick(kPeriods[static_cast<int>(period)], language);
}
