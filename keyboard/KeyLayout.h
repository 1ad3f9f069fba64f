#pragma once
// What each key gives on a layout, and the keys that type a word. English is US-QWERTY;
// the Hangul layouts are those the typing field offers ("2" dubeolsik, "3f" sebeolsik
// final, "39" sebeolsik 390). Keys are named by their US-QWERTY character (KeyPlace.h).
#include <QString>
#include <array>
#include <bitset>
#include <string>

struct LayoutTable;

/// A layout's name as the learner reads it ("두벌식", "세벌식 최종", "세벌식 390", "English").
QString LayoutName(const std::string& id);

class CKeyLayout {
public:
    static CKeyLayout English();
    /// A Hangul layout by the typing field's id; dubeolsik for an id it does not know.
    static CKeyLayout Hangul(const std::string& id);
    /// Any layout by its id: English for "en", else as Hangul does.
    static CKeyLayout Of(const std::string& id);
    /// Whether id names one of the layouts ("en", "2", "3f" or "39").
    static bool Knows(const std::string& id);

    /// "en", "2", "3f" or "39".
    const std::string& Id() const { return m_strId; }
    bool IsHangul() const { return m_strId != "en"; }
    /// What the key gives, as drawn on its cap and in the drill line; empty for no key.
    const QString& Legend(char key) const;
    /// Whether the key gives a Hangul jamo.
    bool IsJamo(char key) const;
    /// Whether the key gives a final consonant only (sebeolsik's 받침 keys): such a key is
    /// drawn apart from the initial of the same jamo wherever it stands alone.
    bool IsFinal(char key) const { return key > 0 && m_finals.test(size_t(key)); }
    /// The keys that type the word (Hangul syllables on a Hangul layout, keys' own
    /// characters in English); false when a character cannot be typed so.
    bool KeysOf(QStringView word, std::string& keys) const;

private:
    explicit CKeyLayout(const LayoutTable& table);
    bool KeysOfSyllable(char16_t syllable, std::string& keys) const;
    bool KeysOfJamo(char16_t jamo, int nRole, std::string& keys, bool bInCompound = false) const;

    std::string m_strId;
    const LayoutTable* m_pTable;
    std::array<QString, 128> m_legends;
    std::bitset<128> m_finals;
};
