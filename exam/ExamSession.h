#pragma once
// The typing test (타자 검정) without its screen. The learner chooses Korean or English and a
// length of 1, 3 or 5 minutes; a passage not had lately is shown three lines at a time as in
// long practice, each line typed in its row's field with the same check step and rings. The
// clock starts with the first key and cannot be stopped; when the time is up what was typed is
// set against the passage (ExamFigures.h) and graded, and the test is recorded. A passage
// typed to its end is followed by another, so the test never ends early. Text arriving faster
// than anyone types (pasted) is refused; leaving the window ends the test, with a note; Esc
// abandons it, once the learner confirms, with nothing recorded. The screen hands in the
// field's text on every tick and the keys the field passes on; it paints what the session
// holds, asks the questions and writes the certificate.
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exam/Certificate.h"
#include "exam/ExamFigures.h"
#include "exam/ExamGrade.h"
#include "exam/ExamPassages.h"
#include "long/LongRun.h"
#include "records/core/ExamRecord.h"

/// The lengths a test may have, in minutes.
inline constexpr std::array<int, 3> kExamMinutes{1, 3, 5};
/// More characters than this arriving between two ticks were pasted, not typed.
inline constexpr size_t kMostCharsATick = 4;

struct ExamChoice {
    bool bKorean = true;
    int nMinutes = kExamMinutes[0];
    bool operator==(const ExamChoice&) const = default;
};

/// What the session takes from around it.
struct ExamLinks {
    /// The passages the index lists, and a passage's lines as its rows show them.
    std::function<std::vector<PassageEntry>()> passages;
    std::function<std::vector<std::string>(const PassageEntry&)> lines;
    /// The files of the passages had lately, the latest first; and one more had.
    std::function<std::vector<std::string>()> recent;
    std::function<void(const std::string& file)> had;
    /// 0 to 32767, from the program's generator.
    std::function<int()> random;
    /// The wall clock, ms since 1970, that dates a test.
    std::function<int64_t()> wallMs;
    /// The strokes a character takes on the learner's layouts.
    StrokeCounter strokesOf;
    /// A finished test, to be kept; none keeps nothing.
    std::function<void(const ExamRecord&)> record;
    /// The language and length chosen, for the next time the screen opens.
    std::function<void(const ExamChoice&)> chosen;
};

enum class ExamMode { kChoosing, kReady, kRunning, kResult, kCertificate };
enum class ExamKey { kUp, kDown, kLeft, kRight, kEnter, kEscape, kChoose, kCertificate, kPrint };
/// What a key asked of the screen.
enum class ExamAction {
    kNone,
    kRepaint,
    kNewTest,             ///< a passage is shown: empty the fields, the first one takes the keys
    kAskAbandon,          ///< ask whether to abandon the test; Abandon() when the answer is yes
    kAskAbandonAndLeave,  ///< the same, and back to the start screen once it is abandoned
    kLeave,               ///< back to the start screen
    kSave,                ///< save the certificate
    kPrint,               ///< print the certificate
};
enum class ExamEnd { kTime, kLeftWindow };

/// What one tick asks of the screen.
struct ExamTickResult {
    TickResult tick;                      ///< the run's: marks, a line finished, fields to empty
    std::optional<std::string> setField;  ///< the field is to hold this instead (text refused)
    bool bOver = false;                   ///< the test ended at this tick: show the result
    bool bClock = false;                  ///< the seconds left changed
};

/// How a test came out.
struct ExamOutcome {
    ExamFigures figures;
    std::optional<ExamGrade> grade;
    std::optional<GradeGap> gap;  ///< the next grade up; none past the highest
    ExamEnd end = ExamEnd::kTime;
    int64_t nWhenMs = 0;
};

class CExamSession {
public:
    /// The chooser opens on first; name: the learner's, printed on a certificate.
    CExamSession(ExamLinks links, ExamChoice first, QString name = {});

    /// A key the field passed on, or any key outside typing.
    ExamAction OnKey(ExamKey key);
    /// A language or length clicked in the chooser.
    ExamAction Pick(const ExamChoice& choice);
    /// One tick with the field's text, nElapsed tick units (10 ms) after the last.
    ExamTickResult Tick(std::string_view typed, int nElapsed);
    /// A paint found the mark request: records it.
    void RecordMark() { m_run.RecordMark(); }
    /// The learner confirmed abandoning: back to the chooser, nothing recorded; false when
    /// the test ended meanwhile: it stays ended.
    bool Abandon();
    /// The learner switched to another window: a running test ends.
    void OnLeftWindow();
    void SetName(const QString& name) { m_strName = name; }

    ExamMode Mode() const { return m_mode; }
    const ExamChoice& Choice() const { return m_choice; }
    const CLongRun& Run() const { return m_run; }
    CLongRun& MutableRun() { return m_run; }
    int64_t LimitTicks() const { return int64_t{m_choice.nMinutes} * 6000; }
    int64_t ElapsedTicks() const { return m_nElapsed; }
    /// Whole seconds left, rounded up: 60 before a 1-minute test starts, 0 when it is over.
    int SecondsLeft() const;
    /// The figures so far, over the time so far.
    ExamFigures LiveFigures() const;
    const ExamOutcome& Outcome() const { return m_outcome; }
    /// A certificate is given for a test that ran its time.
    bool MayCertify() const;
    ExamCertificate Certificate() const;
    const QString& Name() const { return m_strName; }
    /// The title of the passage of the line being typed.
    QString Title() const;
    /// What the learner is told beside the test: a text refused, passages missing.
    const QString& Notice() const { return m_strNotice; }

private:
    ExamAction Prepare();
    void Start();
    void CarryOn();
    bool AddPassage();
    /// Tells of the passages whose first line the page shows as had.
    void MarkShownPassagesHad();
    ExamTickResult RunningTick(std::string_view typed, int nElapsed);
    ExamTally PartialLine() const;
    void End(ExamEnd end);
    ExamAction ChooserKey(ExamKey key);

    struct Given {
        size_t nPassage;  ///< in m_passages
        int nFirstLine;   ///< of the run
        bool bHad = false;
    };

    ExamLinks m_links;
    ExamChoice m_choice;
    QString m_strName;
    ExamMode m_mode = ExamMode::kChoosing;
    std::vector<PassageEntry> m_passages;
    std::vector<std::string> m_recent;  ///< had before this test, the latest first
    std::vector<Given> m_given;
    CLongRun m_run;
    ExamTally m_tally;       ///< strokes so far, and the lines ended
    std::string m_strPrev;   ///< the row's text at the last tick counted
    int64_t m_nElapsed = 0;  ///< since the first key
    ExamOutcome m_outcome;
    QString m_strNotice;
};
