/*
 * Wraps a libhangul input context and turns the text it gives out into QString. Process feeds a
 * key; Committed, Preedit and Flush each pass the library's string through Readable, which copies
 * ordinary characters and hands each run of conjoining jamo to ClusterChar. The chosen layout is
 * one value for the whole program, read when a composer is made without naming one, so changing it
 * leaves existing composers as they are.
 */
#include "platform/HangulComposer.h"

#include <hangul.h>

#include <QtGlobal>

namespace {

constexpr const char* kDubeolsik = "2";
std::string g_layout;  // empty until chosen

bool IsOfferedLayout(const std::string& id) { return id == "2" || id == "3f" || id == "39"; }

// A run of conjoining jamo as one character: the syllable they spell, the compatibility
// jamo when there is only one, else '?'.
char32_t ClusterChar(const ucschar* pBegin, const ucschar* pEnd) {
    ucschar jamo[3] = {0, 0, 0};
    int nJamo = 0;
    for (const ucschar* p = pBegin; p < pEnd; ++p) {
        // A filler only holds the place of a missing initial or vowel. Skipped, it lets a filler
        // followed by U+1161 count as one jamo, which comes out as ㅏ.
        if (*p == HANGUL_CHOSEONG_FILLER || *p == HANGUL_JUNGSEONG_FILLER) continue;
        if (nJamo == 3) return U'?';
        jamo[nJamo++] = *p;
    }
    if (nJamo == 1) {
        const ucschar c = hangul_jamo_to_cjamo(jamo[0]);
        return hangul_is_cjamo(c) ? c : U'?';
    }
    // With two jamo the third stays 0, meaning no final consonant: U+1112 and U+1161 give 하. A
    // combination that spells no syllable gives 0, hence '?'.
    const ucschar syllable = nJamo >= 2 ? hangul_jamo_to_syllable(jamo[0], jamo[1], jamo[2]) : 0;
    return syllable ? syllable : U'?';
}

// libhangul's text as characters code page 949 can hold.
QString Readable(const ucschar* text) {
    const ucschar* pEnd = text;
    while (*pEnd) ++pEnd;
    QString out;
    for (const ucschar* p = text; p < pEnd;) {
        if (!hangul_is_jamo(*p)) {
            const char32_t c = *p++;
            out += QString::fromUcs4(&c, 1);
            continue;
        }
        const ucschar* pNext = hangul_syllable_iterator_next(p, pEnd);
        // Moves on by at least one character, or the loop would never end.
        if (pNext <= p) pNext = p + 1;
        const char32_t c = ClusterChar(p, pNext);
        out += QString::fromUcs4(&c, 1);
        p = pNext;
    }
    return out;
}

}  // namespace

std::string HangulLayout() {
    if (g_layout.empty()) {
        const QByteArray env = qgetenv("NRGS_KEYBOARD");
        // An unset variable arrives as an empty id and is refused like an unknown one, only
        // without the warning.
        if (!SetHangulLayout(env.toStdString())) {
            if (!env.isEmpty())
                qWarning("NRGS_KEYBOARD=%s is not a layout of ours (2, 3f, 39); using 2",
                         env.constData());
            g_layout = std::string(kDubeolsik);
        }
    }
    return g_layout;
}

bool SetHangulLayout(const std::string& id) {
    if (!IsOfferedLayout(id)) return false;
    g_layout = id;
    return true;
}

void CHangulComposer::Deleter::operator()(HangulInputContext* pContext) const {
    hangul_ic_delete(pContext);
}

CHangulComposer::CHangulComposer(const std::string& keyboard)
    : m_pContext(hangul_ic_new(keyboard.c_str())) {}

bool CHangulComposer::Process(char key) {
    return hangul_ic_process(m_pContext.get(), static_cast<unsigned char>(key));
}

QString CHangulComposer::Committed() const {
    return Readable(hangul_ic_get_commit_string(m_pContext.get()));
}

QString CHangulComposer::Preedit() const {
    return Readable(hangul_ic_get_preedit_string(m_pContext.get()));
}

bool CHangulComposer::Backspace() { return hangul_ic_backspace(m_pContext.get()); }

QString CHangulComposer::Flush() { return Readable(hangul_ic_flush(m_pContext.get())); }

void CHangulComposer::Reset() { hangul_ic_reset(m_pContext.get()); }

bool CHangulComposer::IsEmpty() const { return hangul_ic_is_empty(m_pContext.get()); }
