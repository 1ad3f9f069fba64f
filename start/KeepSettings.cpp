#include "start/KeepSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/ProgramSettings.h"
#include "app/nrgs.h"
#include "platform/MessageBox.h"
#include "platform/TypingField.h"

namespace {

// Writes the file; what: the setting that could not be kept, as the message names it.
void SaveOrTell(const CProgramSettings& settings, const char* what) {
    if (settings.Save()) return;
    ShowMessageBox(
        QString::fromUtf8("%1 %2에 저장하지 못했습니다.")
            .arg(QString::fromUtf8(what), QString::fromLatin1(CProgramSettings::kFileName)));
}

}  // namespace

int ScreenSizeInUse(const CProgramSettings& settings, double dScale) {
    const int nChosen = settings.ScreenSize();
    if (nChosen != CProgramSettings::kUnchosen) return nChosen;
    // Not chosen yet: the size of the list nearest to the one the window has.
    const int nNow = static_cast<int>(std::lround(dScale * 100));
    const auto& sizes = CProgramSettings::kScreenSizes;
    return *std::min_element(sizes.begin(), sizes.end() - 1, [nNow](int a, int b) {
        return std::abs(a - nNow) < std::abs(b - nNow);
    });
}

void KeepScreenSize(CProgramSettings& settings, int nSize) {
    settings.SetScreenSize(nSize);
    SaveOrTell(settings, "화면 크기를");
}

void KeepWordRunLength(CProgramSettings& settings, int nWords, int nWas) {
    if (nWords == nWas) return;  // an unchanged setting writes nothing
    settings.SetWordRunLength(nWords);
    SaveOrTell(settings, "낱말연습 낱말 수를");
}

void KeepSoundAndRun(CProgramSettings& settings) {
    // Not the learner's own (one learner alone): "nrgs.cfg" holds them, as it always did.
    if (!settings.Sound() || !settings.ShortRun()) return;
    if (settings.Sound() == g_bSound && settings.ShortRun() == g_nRepeat) return;
    settings.SetSound(g_bSound);
    settings.SetShortRun(g_nRepeat);
    SaveOrTell(settings, "소리와 단문연습 문장 수를");
}

void KeepSystemInputMethod(CProgramSettings& settings, bool bSystem) {
    if (bSystem == CTypingField::UsesSystemInputMethod()) return;
    CTypingField::SetSystemInputMethod(bSystem);
    settings.SetSystemInputMethod(bSystem);
    SaveOrTell(settings, "입력기 설정을");
}
