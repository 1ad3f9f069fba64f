#pragma once
// What 환경설정 keeps in the program's own settings file, apart from "nrgs.cfg": the window's
// size, the word run's length, sound and the short run's length where they are the learner's
// own, and the choice of the system input method. Each writes only what changed and tells
// the learner when the file cannot be written.
class CProgramSettings;

/// The window size the settings show: the chosen one, else the listed size nearest to
/// dScale (the window's scale now).
int ScreenSizeInUse(const CProgramSettings& settings, double dScale);
void KeepScreenSize(CProgramSettings& settings, int nSize);
void KeepWordRunLength(CProgramSettings& settings, int nWords, int nWas);
/// Keeps the program's sound and short run as the learner's, when they are the learner's own.
void KeepSoundAndRun(CProgramSettings& settings);
/// Fields made from now on follow the choice: every practice screen makes its own when opened.
void KeepSystemInputMethod(CProgramSettings& settings, bool bSystem);
