// One key through the typing field: the key event, libhangul's composition and the
// field's code page 949 text as the check step reads it on the next tick.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#include "platform/InputMode.h"
#include "platform/TypingField.h"

namespace {

struct Key {
    Qt::Key key;
    unsigned nXKeyCode;  // evdev code + 8
    char text;
};

// 한글 and a space on dubeolsik, as the X server sends the keys.
constexpr Key kKeys[] = {
    {Qt::Key_G, 42, 'g'}, {Qt::Key_K, 45, 'k'}, {Qt::Key_S, 39, 's'},     {Qt::Key_R, 27, 'r'},
    {Qt::Key_M, 58, 'm'}, {Qt::Key_F, 41, 'f'}, {Qt::Key_Space, 65, ' '},
};
constexpr size_t kKeysPerLine = 49;  // 7 words: about the 55 bytes the short field shows

void Press(CTypingField& field, const Key& key) {
    const QString text(QChar(key.text));
    QKeyEvent press(QEvent::KeyPress, key.key, Qt::NoModifier, key.nXKeyCode, 0, 0, text);
    QApplication::sendEvent(&field, &press);
    QKeyEvent release(QEvent::KeyRelease, key.key, Qt::NoModifier, key.nXKeyCode, 0, 0, text);
    QApplication::sendEvent(&field, &release);
}

void BM_TypingFieldKeyToText(benchmark::State& state) {
    SetInputMode(InputMode::Hangul);
    CTypingField field(nullptr);
    size_t nKey = 0;
    for (auto _ : state) {
        Press(field, kKeys[nKey % std::size(kKeys)]);
        benchmark::DoNotOptimize(field.GetText());
        if (++nKey == kKeysPerLine) {
            nKey = 0;
            field.SelectAllAndClear();
        }
    }
}
BENCHMARK(BM_TypingFieldKeyToText);

}  // namespace
