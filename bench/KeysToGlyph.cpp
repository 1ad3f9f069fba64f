/*
 * Sends made-up key presses straight to a typing field and times each one through to its finished
 * repaint.
 */
#include "KeysToGlyph.h"

#include <QApplication>
#include <QKeyEvent>
#include <iterator>

#include "platform/TypingField.h"

void TypeKeysToGlyph(benchmark::State& state, CTypingField& field, int nClearEvery,
                     const std::function<void()>& after) {
    const struct {
        Qt::Key key;
        quint32 nXKeyCode;
        const char* text;
    } keys[] = {{Qt::Key_G, 42, "g"}, {Qt::Key_K, 45, "k"}, {Qt::Key_S, 39, "s"}};
    int nKey = 0;
    for (auto _ : state) {
        const auto& key = keys[static_cast<size_t>(nKey) % std::size(keys)];
        QKeyEvent press(QEvent::KeyPress, key.key, Qt::NoModifier, key.nXKeyCode, 0, 0,
                        QString::fromLatin1(key.text));
        QApplication::sendEvent(&field, &press);
        // repaint() paints before it returns; update() would only queue the paint, perhaps beyond
        // this iteration.
        field.repaint();
        if (after) after();
        // The clearing is timed too: at 48, one iteration in 48 pays for it, and the next key is g
        // again.
        if (++nKey == nClearEvery) {
            nKey = 0;
            field.SelectAllAndClear();
        }
    }
}
