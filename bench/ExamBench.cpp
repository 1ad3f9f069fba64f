// The typing test screen beside the long practice screen whose rows it shares: a key to its
// glyph and a tick that finds a wrong character to its ring; opening the screen and a test;
// and writing the certificate.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>

#include "KeysToGlyph.h"
#include "app/ExamLinks.h"
#include "app/nrgs.h"
#include "exam/CertificatePage.h"
#include "exam/ExamLayout.h"
#include "exam/ExamView.h"
#include "long/LongView.h"
#include "platform/Codec.h"
#include "platform/Modal.h"
#include "platform/TypingField.h"
#include "testing/Fakes.h"

namespace {

const CSounds kQuiet([] { return false; });

// A screen shown in a frame of nPercent of 600 x 380, in a working folder of its own.
template <class View>
class CBenchScreen {
public:
    explicit CBenchScreen(int nPercent, std::function<std::unique_ptr<View>(QWidget*)> make) {
        m_pView = make(&m_frame);
        m_pView->OnInitialUpdate();
        const QSize size = QSize(CScreenView::kWidth, CScreenView::kHeight) * nPercent / 100;
        m_frame.resize(size);
        m_pView->resize(size);
        m_frame.show();
        QApplication::processEvents();
    }
    View& Screen() { return *m_pView; }
    CTestClock& Clock() { return m_clock; }

private:
    CTempWorkDir m_work;
    CTestClock m_clock;
    CFakeFrame m_frame;
    std::unique_ptr<View> m_pView;
};

// Both screens show the same passage: its lines' text is most of what a paint draws.
const QString kPassageFolder = QStringLiteral(NRGS_SOURCE_DIR "/data/exam");
const PassageEntry kPassage{"ko07.nrg", {}};

// A file of the screen's working folder.
void WriteHere(const char* name, const QByteArray& bytes) {
    QFile file(QString::fromLatin1(name));
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// The long screen on the passage.
std::unique_ptr<CLongView> MakeLong(QWidget* pFrame) {
    QByteArray text;
    for (const std::string& line : ReadPassage(kPassageFolder, kPassage, 57))
        text += QByteArray::fromStdString(line) + "\r\n";
    WriteHere("long.nrg", text);
    g_longKor.lastIndex = 0;
    g_longKor.titles[0] = "long";
    g_longKor.files[0] = "long.nrg";
    g_longEng.lastIndex = -1;
    QueueModalAnswer([](QDialog& dlg) { dlg.accept(); });
    return std::make_unique<CLongView>(pFrame);
}

// The test screen with the shipped passages, on a 5-minute Korean test of the passage: the
// learner has had every other.
std::unique_ptr<CExamView> MakeExam(QWidget* pFrame) {
    QByteArray had;
    for (const PassageEntry& passage : ReadPassageIndex(kPassageFolder)) {
        if (passage.IsKorean() && passage.file != kPassage.file)
            had += QByteArray::fromStdString(passage.file) + '\n';
    }
    WriteHere(CRecentPassages::kFileName, had);
    return std::make_unique<CExamView>(pFrame, ProgramExamLinks(nullptr), ExamChoice{true, 5},
                                       QString(), kQuiet);
}

using LongScreen = CBenchScreen<CLongView>;
using ExamScreen = CBenchScreen<CExamView>;

void BM_LongKeyToGlyph(benchmark::State& state) {
    LongScreen screen(static_cast<int>(state.range(0)), MakeLong);
    TypeKeysToGlyph(state, screen.Screen().Field(0), 48);
}

void BM_ExamKeyToGlyph(benchmark::State& state) {
    ExamScreen screen(static_cast<int>(state.range(0)), MakeExam);
    screen.Screen().PressKey(ExamKey::kEnter);
    QApplication::processEvents();
    TypeKeysToGlyph(state, screen.Screen().Field(0), 48);
}

// Each iteration types one more wrong byte: the tick that finds the mismatch, then the paint
// that records and draws its ring; the field is emptied every 30 bytes, within the line.
// renew, when given, is called untimed after each one.
template <class Screen>
void TickToRing(benchmark::State& state, Screen& screen, CTypingField& field, int nTimer,
                const std::function<void()>& renew = {}) {
    std::string typed;
    for (auto _ : state) {
        typed = typed.size() < 30 ? typed + 'x' : std::string();
        field.SetText(typed);
        screen.OnTimer(nTimer);
        QApplication::processEvents();
        if (!renew) continue;
        state.PauseTiming();
        renew();
        state.ResumeTiming();
    }
}

void BM_LongTickToRing(benchmark::State& state) {
    LongScreen screen(static_cast<int>(state.range(0)), MakeLong);
    TickToRing(state, screen.Screen(), screen.Screen().Field(0), kLongLayout.nTimerId);
}

void BM_ExamTickToRing(benchmark::State& state) {
    ExamScreen screen(static_cast<int>(state.range(0)), MakeExam);
    CExamView& exam = screen.Screen();
    exam.PressKey(ExamKey::kEnter);
    QApplication::processEvents();
    // Each tick counts at least 10 ms of the test's 5 minutes: a test over, another begins.
    TickToRing(state, exam, exam.Field(0), kExamTimerId, [&exam] {
        if (exam.Session().Mode() == ExamMode::kResult) exam.PressKey(ExamKey::kEnter);
    });
}

// A letter of the name typed on the certificate screen to its small page repainted with it,
// after a test whose five minutes ran out.
void BM_CertificateNameKey(benchmark::State& state) {
    ExamScreen screen(static_cast<int>(state.range(0)), MakeExam);
    CExamView& exam = screen.Screen();
    exam.PressKey(ExamKey::kEnter);
    exam.Field(0).SetText("g");
    while (exam.Session().Mode() == ExamMode::kRunning) {
        screen.Clock().Advance(1000);
        exam.OnTimer(kExamTimerId);
    }
    exam.PressKey(ExamKey::kCertificate);
    QApplication::processEvents();
    TypeKeysToGlyph(state, exam.NameField(), 9, [] { QApplication::processEvents(); });
}

// The screen made and initialised, up to its first full paint (the chooser).
void BM_ExamOpenScreen(benchmark::State& state) {
    CTempWorkDir work;
    CFakeFrame frame;
    frame.show();
    for (auto _ : state) {
        CExamView view(&frame, ProgramExamLinks(nullptr), ExamChoice{}, QString(), kQuiet);
        view.OnInitialUpdate();
        QPixmap shot = view.grab();
        benchmark::DoNotOptimize(shot);
    }
}

// Enter in the chooser up to the passage painted on the rows: the index and the passage read,
// the passage had lately looked up.
void BM_ExamOpenTest(benchmark::State& state) {
    CTempWorkDir work;
    CFakeFrame frame;
    frame.show();
    CExamView view(&frame, ProgramExamLinks(nullptr), ExamChoice{}, QString(), kQuiet);
    view.OnInitialUpdate();
    for (auto _ : state) {
        view.PressKey(ExamKey::kEnter);
        QPixmap shot = view.grab();
        benchmark::DoNotOptimize(shot);
        state.PauseTiming();
        view.PressKey(ExamKey::kEscape);  // back to the chooser: nothing started
        state.ResumeTiming();
    }
}

ExamCertificate Certificate() {
    ExamCertificate c;
    c.name = QString::fromUtf8("홍길동");
    c.when = QStringLiteral("2026-03-14 12:05");
    c.bKorean = false;
    c.nMinutes = 5;
    c.figures = {352, 331, 96.4, 70, 66};
    c.grade = QString::fromUtf8("4급");
    return c;
}

void BM_CertificatePdf(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("c.pdf"));
    for (auto _ : state) WriteCertificatePdf(Certificate(), path, nullptr);
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}

void BM_CertificatePng(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("c.png"));
    for (auto _ : state) WriteCertificatePng(Certificate(), path, nullptr);
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}

}  // namespace

BENCHMARK(BM_LongKeyToGlyph)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExamKeyToGlyph)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LongTickToRing)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExamTickToRing)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CertificateNameKey)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExamOpenScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExamOpenTest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CertificatePdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CertificatePng)->Unit(benchmark::kMillisecond);
