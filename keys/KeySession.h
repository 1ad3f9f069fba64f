#pragma once
// What the key-position screen does, without the screen: the layout and the stage, the run
// and its lines, what each key and button asks for, when a classic stage ends and what it
// reports, the adaptive drill's target, and when the drill's state is kept. Time is passed
// in, never read here; the screen paints what the session holds and repaints what a press
// or a command reports.
#include <QString>
#include <functional>
#include <memory>

#include "keyboard/KeyLayout.h"
#include "keys/AdaptiveDrill.h"
#include "keys/DrillProgress.h"
#include "keys/DrillStore.h"
#include "keys/KeyRun.h"
#include "keys/Stages.h"

/// A key press as the screen reads it from the window system.
struct KeyInput {
    int nQtKey = 0;          ///< the Qt::Key
    char key = 0;            ///< the US-QWERTY character at the key's place; 0 for none
    bool bLanguage = false;  ///< right Alt (or AltGr), which stands for the 한/영 key
    bool bChord = false;     ///< Ctrl, Alt or Meta held
};

/// What the learner asks for by a button or a key, besides striking keys and stages.
enum class KeyCommand {
    Korean,
    English,
    ToggleLanguage,
    Leave,
    TargetDown,
    TargetUp,
    TargetAutomatic,
    Again
};

/// What a press or a command changed, for the screen to repaint and sound.
struct KeyOutcome {
    enum What { kNothing, kStruck, kFigures, kAll, kLeave };
    What what = kNothing;
    // A struck key (kStruck):
    char expected = 0;      ///< the key the run asked for
    char struck = 0;        ///< the key pressed
    bool bRight = false;    ///< struck == expected
    int nOldPos = 0;        ///< the position in the line before the press
    bool bNewLine = false;  ///< a new line came, or the stage ended: the whole line repaints
    bool bBanner = false;   ///< the new key's banner came or went
};

/// What the session takes from around it.
struct KeySessionLinks {
    IDrillStore* pStore = nullptr;
    /// The adaptive drill's corpus for a layout.
    std::function<const DrillCorpus&(const CKeyLayout&)> corpus;
    /// Where a run on a layout sends its struck keys (the records); nullptr for nowhere.
    std::function<std::unique_ptr<IKeyStrokeSink>(const std::string& layoutId)> records;
    /// Writes the struck keys that wait, once the caller has returned (the screen left).
    std::function<void()> writeRecords;
    /// Tells the learner something that went wrong.
    std::function<void(const QString&)> tell;
    /// Tells the class a classic stage was passed the first time (its name and layout).
    std::function<void(const QString& stage)> stagePassed;
    /// Tells the class the drill's keys as the screen is left: those introduced, the weakest.
    std::function<void(const QString& introduced, const QString& weakest)> drillKeys;
};

/// The adaptive drill's state is kept at least this often while the learner strikes keys,
/// so that a kill loses no more practice than that.
inline constexpr int64_t kDrillSaveMs = 5000;
/// The target's step, in keys a minute.
inline constexpr int kTargetStep = 10;
/// A classic stage passes at this accuracy or better, at the drill's target speed.
inline constexpr int kStagePassAccuracy = 95;

class CKeySession {
public:
    /// hangulId: the learner's Korean layout ("2", "3f" or "39"); bKorean: start in it.
    CKeySession(KeySessionLinks links, std::string hangulId, bool bKorean);

    /// A key pressed on the screen: a struck key, a stage, the language, the target, leaving.
    KeyOutcome OnKey(const KeyInput& input, int64_t nNowMs);
    KeyOutcome Do(KeyCommand command);
    /// Judges one key, named by its US-QWERTY character.
    KeyOutcome Strike(char key, int64_t nNowMs);
    /// Keeps the drill's state and starts the stage; the adaptive drill is refused (and the
    /// learner told) when the layout's language has no texts.
    KeyOutcome ChooseStage(Stage stage);
    KeyOutcome SetKorean(bool bKorean);
    /// Keeps the drill's state once kDrillSaveMs have passed since its first unkept stroke,
    /// and ends the new key's banner in time; true when the banner came or went.
    bool Tick(int64_t nNowMs);
    /// The screen ticks while the drill has strokes not kept yet or a banner shows.
    bool NeedsTicks() const { return m_nUnkeptSinceMs >= 0 || m_banner.Key(); }
    /// Keeps the drill's state as the screen closes, a failure only logged; nothing after
    /// the screen was left.
    void Close();

    const CKeyRun& Run() const { return *m_pRun; }
    const CKeyLayout& Layout() const { return m_layout; }
    Stage CurrentStage() const { return m_stage; }
    bool IsKorean() const { return m_layout.IsHangul(); }
    /// A classic stage has reached its number of keys.
    bool IsFinished() const { return m_bFinished; }
    /// The adaptive drill while it is the stage; nullptr otherwise.
    const CAdaptiveDrill* Drill() const { return m_pDrill; }
    /// The drill has strokes that are not kept yet.
    bool HasUnkeptDrill() const { return m_nUnkeptSinceMs >= 0; }
    /// The classic stage was passed on the layout, now or before.
    bool IsStagePassed(Stage stage) const { return (m_nPassedStages >> int(stage)) & 1u; }
    /// The new key the drill announces now; 0 for none.
    char BannerKey() const { return m_banner.Key(); }

    /// The ended stage's speed and accuracy, and what the learner can do next.
    QString StageReport() const;
    /// The next key, its finger (and Shift), and the drill's focused key.
    QString GuideText() const;
    /// Speed, accuracy, and the stage's progress or the drill's passing keys and the focused
    /// key's speed against the target.
    QString FiguresText() const;
    /// The drill's target: set by hand or following the learner (and how it moved after the
    /// last lesson), and how the learner changes it; empty outside the drill.
    QString TargetHintText() const;
    /// "새 키: ㄱ — 왼손 검지" while a new key is announced; empty otherwise.
    QString BannerText() const;
    /// A key as the learner reads it alone: its legend, a final consonant as "받침 ㅇ".
    QString KeyName(char key) const;

private:
    void StartRun();
    enum class Tell { kAlways, kOnce, kNever };
    bool SaveDrill(Tell tell);
    KeyOutcome Leave();
    KeyOutcome StepTarget(int nStep);
    KeyOutcome AutomaticTarget();
    QString FocusText() const;
    KeyOutcome NextStage(int nStep);
    KeyOutcome Again();
    void JudgeStage();
    QString MostMissedText() const;
    /// The drill's keys to the class, when it has any.
    void TellDrillKeys();

    KeySessionLinks m_links;
    std::string m_strHangulId;
    CKeyLayout m_layout;
    Stage m_stage = Stage::HomeRow;
    std::unique_ptr<IKeyLines> m_pLines;
    CAdaptiveDrill* m_pDrill = nullptr;  ///< m_pLines when the stage is the adaptive drill
    std::unique_ptr<IKeyStrokeSink> m_pRecords;
    std::unique_ptr<CKeyRun> m_pRun;
    bool m_bFinished = false;
    bool m_bLeft = false;           ///< the screen was left: its drill is kept already
    int64_t m_nUnkeptSinceMs = -1;  ///< the first drill stroke not kept yet; -1 for none
    bool m_bFailureTold = false;    ///< a failed save while typing was told once
    CNewKeyBanner m_banner;
    unsigned m_nPassedStages = 0;  ///< the layout's classic stages passed, as the state keeps them
    int m_nStageTargetKpm = kDefaultTargetKpm;  ///< the speed a classic stage must reach
    bool m_bStagePassed = false;                ///< the ended stage passed
    std::map<char, int> m_misses;               ///< the run's wrong presses by the key expected
};
