#pragma once
// A key typed into a typing field to the field repainted with its glyph, the same for every
// screen that has a field.
#include <benchmark/benchmark.h>

#include <functional>

class CTypingField;

/// Types g k s over and over (ㅎ, 하, 한... on dubeolsik), one key an iteration, each followed
/// by the field's repaint and then by after, when given (what else the key repaints); the
/// field is emptied every nClearEvery keys.
void TypeKeysToGlyph(benchmark::State& state, CTypingField& field, int nClearEvery,
                     const std::function<void()>& after = {});
