#pragma once
// Every setting the program keeps in "nrgs.cfg" reset for a test's lifetime, in one place, as
// a fresh start has them before the file is read: sound on, 30 sentences a run, and every
// catalogue group empty; and reset again after the test, so that no test sees another's.
#include <string>

#include "app/nrgs.h"

class CSettingsForTest {
public:
    CSettingsForTest() { Reset(); }
    ~CSettingsForTest() { Reset(); }
    CSettingsForTest(const CSettingsForTest&) = delete;
    CSettingsForTest& operator=(const CSettingsForTest&) = delete;

    /// Lists a text in catalogue group nGroup (0 short Korean, 1 short English, 2 long Korean,
    /// 3 long English): its title in code page 949, its file.
    static void AddText(int nGroup, const std::string& title, const std::string& file) {
        TextGroup& group = *Groups()[nGroup];
        ++group.lastIndex;
        group.titles[static_cast<size_t>(group.lastIndex)] = title;
        group.files[static_cast<size_t>(group.lastIndex)] = file;
    }

private:
    static TextGroup* const* Groups() {
        static TextGroup* const groups[] = {&g_shortKor, &g_shortEng, &g_longKor, &g_longEng};
        return groups;
    }
    static void Reset() {
        g_bSound = 1;
        g_nRepeat = 30;
        for (int n = 0; n < 4; ++n) {
            *Groups()[n] = TextGroup();
            Groups()[n]->lastIndex = -1;
        }
    }
};
