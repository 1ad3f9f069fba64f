#pragma once
// Common English words the adaptive drill adds to those of the texts, so that lessons of a
// few keys are real words too: the home row alone types "glad", "dash" and "salad", which
// the shipped texts happen not to use.
#include <string_view>

/// Lower-case words, one blank between each.
extern const std::string_view kCommonEnglishWords;
