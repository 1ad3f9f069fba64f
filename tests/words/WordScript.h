#pragma once
// Typing word practice in tests: the field's text at each tick, and the words a set gives.
#include <QString>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/CheckStep.h"
#include "platform/Codec.h"
#include "words/WordRun.h"

using Texts = std::vector<std::string>;

/// Each text in UTF-8 as it stands in the field at one tick, 10 ms apart.
inline Texts Cp949(std::initializer_list<const char*> texts) {
    Texts bytes;
    for (const char* text : texts) bytes.push_back(ToCp949(QString::fromUtf8(text)));
    return bytes;
}

/// Words in turn from a list, as a set would give them.
inline CWordRun::NextWord Cycle(std::vector<QString> words) {
    return [words, n = size_t{0}](const QString&) mutable { return words[n++ % words.size()]; };
}

/// Types the texts into a session; the paint after each tick records a pending mark.
template <typename Session>
void Type(Session& session, const Texts& texts) {
    for (const std::string& text : texts) {
        session.Tick(text, 1);
        if (session.Run()->Check().PaintRequest() == kPaintMark) session.RecordMark();
    }
}
