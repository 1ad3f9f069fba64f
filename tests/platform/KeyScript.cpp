/*
 * Turns a script into key events sent straight to a widget. PressKeys reads it from left to right,
 * making a Stroke of each plain character with CharStroke or of each braced name with NamedKeys,
 * and Press delivers it. CapsLock lasts for one script, while the input mode set by {KO} or {EN}
 * is global and outlives it.
 */
#include "KeyScript.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <cctype>
#include <cstring>
#include <map>

#include "platform/InputMode.h"

namespace {

struct Stroke {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    // Zero sends the stroke through QTest, without a key code. The two Alt keys share Qt::Key_Alt,
    // so only 108 or 64 tells right from left.
    unsigned nXKeyCode = 0;
};

// The transparent comparator std::less<> lets find take a string_view without building a
// std::string.
const std::map<std::string, Stroke, std::less<>>& NamedKeys() {
    static const std::map<std::string, Stroke, std::less<>> keys = {
        {"BS", {Qt::Key_Backspace, Qt::NoModifier, "\b"}},
        {"CR", {Qt::Key_Return, Qt::NoModifier, "\r"}},
        {"TAB", {Qt::Key_Tab, Qt::NoModifier, "\t"}},
        {"HAN", {Qt::Key_Hangul, Qt::NoModifier, ""}},
        {"S-SPC", {Qt::Key_Space, Qt::ShiftModifier, " "}},
        {"ALTGR", {Qt::Key_AltGr, Qt::NoModifier, ""}},
        {"RALT", {Qt::Key_Alt, Qt::NoModifier, "", 108}},
        {"LALT", {Qt::Key_Alt, Qt::NoModifier, "", 64}},
        {"LEFT", {Qt::Key_Left, Qt::NoModifier, ""}},
        {"HOME", {Qt::Key_Home, Qt::NoModifier, ""}},
        {"C-c", {Qt::Key_C, Qt::ControlModifier, "\x03"}},
        {"C-v", {Qt::Key_V, Qt::ControlModifier, "\x16"}},
        {"C-x", {Qt::Key_X, Qt::ControlModifier, "\x18"}},
        {"C-z", {Qt::Key_Z, Qt::ControlModifier, "\x1a"}},
        {"S-DEL", {Qt::Key_Delete, Qt::ShiftModifier, ""}},
        {"C-INS", {Qt::Key_Insert, Qt::ControlModifier, ""}},
        {"S-INS", {Qt::Key_Insert, Qt::ShiftModifier, ""}},
        {"A-BS", {Qt::Key_Backspace, Qt::AltModifier, ""}},
    };
    return keys;
}

Stroke CharStroke(char c, bool bCapsLock) {
    if (std::isalpha(static_cast<unsigned char>(c))) {
        const bool bShift = std::isupper(static_cast<unsigned char>(c));
        const char upper = static_cast<char>(std::toupper(c)),
                   lower = static_cast<char>(std::tolower(c));
        // Shift and CapsLock cancel out in the text, but the modifier tells of Shift alone: with
        // CapsLock on, 'a' gives "A" without Shift, and 'A' gives "a" with Shift.
        const bool bUpperText = bShift != bCapsLock;
        return {Qt::Key(upper), bShift ? Qt::ShiftModifier : Qt::NoModifier,
                QString(QChar(bUpperText ? upper : lower))};
    }
    const bool bShift = std::strchr("~!@#$%^&*()_+{}|:\"<>?", c) != nullptr;
    // Qt's key codes for printable ASCII equal the characters, so '!' becomes Qt::Key_Exclam;
    // letters use their upper case code above.
    return {Qt::Key(c), bShift ? Qt::ShiftModifier : Qt::NoModifier, QString(QChar(c))};
}

void SendEvent(QWidget& widget, QEvent::Type type, const Stroke& stroke) {
    QKeyEvent event(type, stroke.key, stroke.modifiers, stroke.nXKeyCode, 0, 0, stroke.text);
    QApplication::sendEvent(&widget, &event);
}

void Press(QWidget& widget, const Stroke& stroke) {
    // QTest::sendKeyEvent takes no native key code, so strokes that have one are built by hand as
    // a press and a release.
    if (stroke.nXKeyCode != 0) {
        SendEvent(widget, QEvent::KeyPress, stroke);
        SendEvent(widget, QEvent::KeyRelease, stroke);
    } else {
        QTest::sendKeyEvent(QTest::Click, &widget, stroke.key, stroke.text, stroke.modifiers);
    }
}

}  // namespace

void PressKeys(QWidget& widget, std::string_view script, const std::function<void()>& afterKey) {
    bool bCapsLock = false;
    for (size_t i = 0; i < script.size(); ++i) {
        Stroke stroke;
        if (script[i] == '{') {
            const size_t end = script.find('}', i);
            const std::string_view name = script.substr(i + 1, end - i - 1);
            i = end;
            if (name == "CAPS") bCapsLock = !bCapsLock;
            if (name == "KO" || name == "EN")
                SetInputMode(name == "KO" ? InputMode::Hangul : InputMode::Alpha);
            const auto found = NamedKeys().find(name);
            // CAPS, KO and EN are not in the table, so they end here after taking effect: no key
            // is sent and afterKey is not called.
            if (found == NamedKeys().end()) continue;
            stroke = found->second;
        } else {
            stroke = CharStroke(script[i], bCapsLock);
        }
        Press(widget, stroke);
        if (afterKey) afterKey();
    }
}

void PressNativeKey(QWidget& widget, int nQtKey, unsigned nXKeyCode, bool bShift,
                    const QString& text) {
    Press(widget, {Qt::Key(nQtKey), bShift ? Qt::ShiftModifier : Qt::NoModifier, text, nXKeyCode});
}
