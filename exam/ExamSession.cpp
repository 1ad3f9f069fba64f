/*
 * Runs one typing test as a state machine: choosing, ready, running, result and certificate. Keys
 * and picks move between the modes and return an action for the caller; Tick feeds in the field's
 * text with the time passed, starts the test at the first real key and ends it when the time is
 * up. Finished rows are added to a tally, and the row in progress is added to a copy whenever
 * figures are needed. Passages are appended ahead of the typist, and the outcome fixed at the end
 * serves the result, the record and the certificate. Times are in hundredths of a second.
 */
#include "exam/ExamSession.h"

#include <QDateTime>
#include <QStringList>
#include <algorithm>

#include "long/LongLayout.h"

namespace {

// Counts characters, not bytes, in code page 949: a byte from 0x81 up takes the next one with it.
// 가a is three bytes and two characters; a lead byte alone at the end counts as one.
size_t CharCount(std::string_view text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++n)
        i += static_cast<unsigned char>(text[i]) >= 0x81 && i + 1 < text.size() ? 2u : 1u;
    return n;
}

// Enter or Space before the first letter start nothing: the learner is getting ready.
bool IsOnlyAStartKey(std::string_view typed) { return typed == "\r" || typed == " "; }

// Steps round the list in a circle; adding n keeps the sum from going negative. With three
// lengths, one back from the first is (0 - 1 + 3) % 3 = 2, the last. A length not in the list
// counts as the first, so a step of 0 turns any value into a valid one.
int MinutesStep(int nMinutes, int nBy) {
    const auto it = std::find(kExamMinutes.begin(), kExamMinutes.end(), nMinutes);
    const int n = int(kExamMinutes.size());
    const int nAt = it == kExamMinutes.end() ? 0 : int(it - kExamMinutes.begin());
    return kExamMinutes[size_t((nAt + nBy + n) % n)];
}

}  // namespace

CExamSession::CExamSession(ExamLinks links, ExamChoice first, QString name)
    : m_links(std::move(links)), m_choice(first), m_strName(std::move(name)) {
    m_choice.nMinutes = MinutesStep(m_choice.nMinutes, 0);  // one of kExamMinutes
}

// Changes only the session's own mode. Asking, saving, printing and leaving are handed back as
// actions, and a running test stays running until Abandon is called.
ExamAction CExamSession::OnKey(ExamKey key) {
    switch (m_mode) {
        case ExamMode::kChoosing:
            return ChooserKey(key);
        case ExamMode::kReady:
            // Nothing has been timed or recorded yet, so going back needs no question.
            if (key != ExamKey::kEscape && key != ExamKey::kChoose) return ExamAction::kNone;
            m_mode = ExamMode::kChoosing;
            return ExamAction::kRepaint;
        case ExamMode::kRunning:
            // No pause: the clock runs on while the learner is asked.
            return key == ExamKey::kEscape || key == ExamKey::kChoose ? ExamAction::kAskAbandon
                                                                      : ExamAction::kNone;
        case ExamMode::kResult:
            if (key == ExamKey::kEnter) return Prepare();
            if (key == ExamKey::kEscape) return ExamAction::kLeave;
            if (key == ExamKey::kChoose) m_mode = ExamMode::kChoosing;
            if (key == ExamKey::kCertificate && MayCertify()) m_mode = ExamMode::kCertificate;
            // Either line above may have changed the mode; an unchanged one means the key did
            // nothing here.
            return m_mode == ExamMode::kResult ? ExamAction::kNone : ExamAction::kRepaint;
        case ExamMode::kCertificate:
            if (key == ExamKey::kEnter) return ExamAction::kSave;
            if (key == ExamKey::kPrint) return ExamAction::kPrint;
            if (key != ExamKey::kEscape) return ExamAction::kNone;
            m_mode = ExamMode::kResult;
            return ExamAction::kRepaint;
    }
    return ExamAction::kNone;
}

ExamAction CExamSession::ChooserKey(ExamKey key) {
    switch (key) {
        case ExamKey::kLeft:
        // With two languages, left and right both come to the same switch.
        case ExamKey::kRight:
            m_choice.bKorean = !m_choice.bKorean;
            return ExamAction::kRepaint;
        case ExamKey::kUp:
            m_choice.nMinutes = MinutesStep(m_choice.nMinutes, -1);
            return ExamAction::kRepaint;
        case ExamKey::kDown:
            m_choice.nMinutes = MinutesStep(m_choice.nMinutes, 1);
            return ExamAction::kRepaint;
        case ExamKey::kEnter:
            return Prepare();
        case ExamKey::kEscape:
            return ExamAction::kLeave;
        default:
            return ExamAction::kNone;
    }
}

// Accepted only in the chooser, so the choice cannot change under a test or its result.
ExamAction CExamSession::Pick(const ExamChoice& choice) {
    if (m_mode != ExamMode::kChoosing) return ExamAction::kNone;
    m_choice = choice;
    m_choice.nMinutes = MinutesStep(choice.nMinutes, 0);
    return ExamAction::kRepaint;
}

// A new test of the choice: its first passage on the rows, the clock at its full length.
ExamAction CExamSession::Prepare() {
    if (m_links.chosen) m_links.chosen(m_choice);
    // Read once and kept for later tests; an empty list is asked for again at the next attempt.
    if (m_passages.empty()) m_passages = m_links.passages();
    // Fetched for each test, so that passages marked as had by the previous one count.
    m_recent = m_links.recent ? m_links.recent() : std::vector<std::string>();
    m_given.clear();
    // The run must be emptied before AddPassage, which places the passage after the run's last
    // line.
    m_run.Load({});
    if (!AddPassage()) {
        m_strNotice = QString::fromUtf8(
            "검정 글을 찾을 수 없습니다. 프로그램을 다시 설치해 "
            "보세요.");
        m_mode = ExamMode::kChoosing;
        return ExamAction::kRepaint;
    }
    CarryOn();
    m_strNotice.clear();
    m_tally = {};
    m_strPrev.clear();
    m_nElapsed = 0;
    m_outcome = {};
    m_mode = ExamMode::kReady;
    return ExamAction::kNewTest;
}

// Appends a passage of the language not had lately (nor in this test); false when there is
// none that can be read.
bool CExamSession::AddPassage() {
    // This test's passages come first, latest in front, then the earlier ones. ChoosePassage uses
    // a name's first position, so a passage given in this test ranks as recent even if its older
    // entry stands far back.
    std::vector<std::string> had;
    for (auto it = m_given.rbegin(); it != m_given.rend(); ++it)
        had.push_back(m_passages[it->nPassage].file);
    had.insert(had.end(), m_recent.begin(), m_recent.end());
    const auto chosen = ChoosePassage(m_passages, m_choice.bKorean, had, m_links.random());
    if (!chosen) return false;
    std::vector<std::string> lines = m_links.lines(m_passages[*chosen]);
    // An unreadable passage adds nothing, and the false stops CarryOn from trying without end.
    if (lines.empty()) return false;
    // Noted before the append, while LastLine still points to the end of the previous passage.
    m_given.push_back({*chosen, m_run.LastLine() + 1});
    m_run.Append(lines);
    return true;
}

// Two pages ahead are always there: a fast typist never reaches the end.
void CExamSession::CarryOn() {
    // Each success adds at least one line, so the loop ends either with enough rows or with a
    // passage that cannot be had.
    while (m_run.LastLine() - m_run.CurLine() < 2 * kLongRows && AddPassage()) {
    }
}

void CExamSession::Start() {
    m_mode = ExamMode::kRunning;
    MarkShownPassagesHad();
}

// A passage counts as had once the learner has seen its beginning in a test that ran.
void CExamSession::MarkShownPassagesHad() {
    for (Given& given : m_given) {
        // With three rows and the top line at 6, rows 6 to 8 are on the screen, and a passage
        // starting at 9 waits. The flag keeps a passage from being reported twice.
        if (given.bHad || given.nFirstLine >= m_run.TopLine() + kLongRows) continue;
        given.bHad = true;
        if (m_links.had) m_links.had(m_passages[given.nPassage].file);
    }
}

ExamTickResult CExamSession::Tick(std::string_view typed, int nElapsed) {
    if (m_mode == ExamMode::kReady) {
        if (typed.empty()) return {};
        // The empty string empties the field, so the start key does not become part of the first
        // row.
        if (IsOnlyAStartKey(typed)) return {{}, std::string(), false, false};
        Start();
        nElapsed = 0;  // the time starts with this key
    }
    if (m_mode != ExamMode::kRunning) return {};
    return RunningTick(typed, nElapsed);
}

ExamTickResult CExamSession::RunningTick(std::string_view typed, int nElapsed) {
    ExamTickResult result;
    const int nSecondsBefore = SecondsLeft();
    // What reached the field after the time was up is not counted.
    if (m_nElapsed + nElapsed > LimitTicks()) {
        m_nElapsed = LimitTicks();
        End(ExamEnd::kTime);
        result.bOver = result.bClock = true;
        return result;
    }
    m_nElapsed += nElapsed;
    // More new characters in one tick than kMostCharsATick is taken as a paste. The field is put
    // back to the previous text and the run is not told, but the time has already been counted.
    if (CharCount(typed) > CharCount(m_strPrev) + kMostCharsATick) {
        result.setField = m_strPrev;
        m_strNotice = QString::fromUtf8("붙여 넣은 글은 받지 않습니다. 직접 쳐 주세요.");
    } else {
        // A tick with unchanged text is only time passing, not a stroke.
        if (typed != m_strPrev) ++m_tally.nStrokes;
        // Copied before the run's Tick, because a finished row moves the run on and TargetLine
        // would then be the next row's.
        const std::string target = m_run.TargetLine();
        result.tick = m_run.Tick(typed, nElapsed);
        if (result.tick.finished) {
            m_tally.Add(TallyLine(typed, target, true, m_links.strokesOf));
            m_strPrev.clear();  // the next row's field is empty
            CarryOn();
            MarkShownPassagesHad();
        } else {
            m_strPrev = typed;
        }
    }
    if (m_nElapsed >= LimitTicks()) {
        End(ExamEnd::kTime);
        result.bOver = true;
    }
    // Tells the caller to redraw the clock only when the shown second has changed.
    result.bClock = SecondsLeft() != nSecondsBefore;
    return result;
}

// The unfinished row is tallied from the last accepted text. Callers add it to a copy: in m_tally
// it would count again once the row is finished.
ExamTally CExamSession::PartialLine() const {
    return TallyLine(m_strPrev, m_run.TargetLine(), false, m_links.strokesOf);
}

void CExamSession::End(ExamEnd end) {
    ExamTally tally = m_tally;
    tally.Add(PartialLine());
    // The full length is used even when the test was cut short by leaving the window, so the time
    // not typed counts against the speed.
    m_outcome.figures = FiguresOf(tally, LimitTicks());
    const ExamFigures& f = m_outcome.figures;
    m_outcome.grade = GradeOf(f.nCorrectSpeed, f.dAccuracy);
    m_outcome.gap = NextGradeGap(f.nCorrectSpeed, f.dAccuracy);
    m_outcome.end = end;
    m_outcome.nWhenMs = m_links.wallMs ? m_links.wallMs() : 0;
    m_mode = ExamMode::kResult;
    m_strNotice.clear();
    if (!m_links.record) return;
    QStringList files;
    for (const Given& given : m_given) {
        // Only passages the learner reached are recorded, not those appended ahead. One that is
        // merely visible below the current row may be marked as had and still be absent here.
        if (given.nFirstLine <= m_run.CurLine())
            files << QString::fromStdString(m_passages[given.nPassage].file);
    }
    m_links.record({m_outcome.nWhenMs, m_choice.bKorean ? "ko" : "en", m_choice.nMinutes, f.nSpeed,
                    f.nCorrectSpeed, f.dAccuracy, f.nWpm, f.nNetWpm, GradeName(m_outcome.grade),
                    tally.nStrokes, tally.nCorrectStrokes, tally.nTyped, tally.nCorrect,
                    files.join(u','), end == ExamEnd::kLeftWindow});
}

// The clock runs on while the learner is asked, so the test may already have ended when the answer
// comes; then this returns false and the result stands. An abandoned test leaves no record, but
// its passages stay marked as had.
bool CExamSession::Abandon() {
    if (m_mode != ExamMode::kRunning) return false;
    m_mode = ExamMode::kChoosing;
    return true;
}

void CExamSession::OnLeftWindow() {
    if (m_mode == ExamMode::kRunning) End(ExamEnd::kLeftWindow);
}

int CExamSession::SecondsLeft() const {
    // Rounds up, so the clock shows 0 only when no time is left: 1 tick gives 1, 100 give 1 and
    // 101 give 2.
    return static_cast<int>((LimitTicks() - m_nElapsed + 99) / 100);
}

ExamFigures CExamSession::LiveFigures() const {
    ExamTally tally = m_tally;
    tally.Add(PartialLine());
    // Measured over the time used so far, unlike the final figures; before the first key that time
    // is 0.
    return FiguresOf(tally, m_nElapsed);
}

bool CExamSession::MayCertify() const {
    // The mode is checked too, because m_outcome is reset for a new test and means nothing until
    // that one ends.
    const bool bEnded = m_mode == ExamMode::kResult || m_mode == ExamMode::kCertificate;
    return bEnded && m_outcome.end == ExamEnd::kTime;
}

ExamCertificate CExamSession::Certificate() const {
    ExamCertificate certificate;
    certificate.name = CertificateName(m_strName);
    certificate.when = QDateTime::fromMSecsSinceEpoch(m_outcome.nWhenMs)
                           .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    // The choice is still the one tested: it changes only in the chooser, and a certificate
    // belongs to the result before that.
    certificate.bKorean = m_choice.bKorean;
    certificate.nMinutes = m_choice.nMinutes;
    certificate.figures = m_outcome.figures;
    certificate.grade = GradeName(m_outcome.grade);
    return certificate;
}

QString CExamSession::Title() const {
    QString title;
    for (const Given& given : m_given) {
        // Passages are stored in the order of their first lines, so the last match is the one
        // being typed; passages waiting ahead do not match.
        if (given.nFirstLine <= m_run.CurLine()) title = m_passages[given.nPassage].title;
    }
    return title;
}
