#pragma once
// What the adaptive drill shows of a learner's progress: the layout's keys in the order the
// drill brings them, each not yet introduced, being learnt, weak (stepped aside) or passing,
// with how near it is to its own target and the focus marked;
// and the banner that announces a key a new lesson brings, for a while on the caller's clock.
#include <cstdint>
#include <vector>

class CAdaptiveDrill;
struct KeyStat;

enum class KeyProgress { NotYet, Learning, Weak, Passing };

struct StripKey {
    char key = 0;
    KeyProgress progress = KeyProgress::NotYet;
    bool bFocus = false;
    /// The key's speed over its own target, at most 1; 0 while it has no time.
    double dNearTarget = 0;
};

/// The keys of the drill's corpus in the order they are introduced, at most nMax of them:
/// from the first, or, once the keys introduced reach further, up to a few keys past them.
std::vector<StripKey> ProgressStrip(const CAdaptiveDrill& drill, int nMax);
/// The key's speed in keys a minute from its smoothed time; 0 while it has none.
int KeyKpm(const KeyStat& stat);

/// How long a new key's banner shows once the learner types on.
inline constexpr int64_t kBannerMs = 6000;

class CNewKeyBanner {
public:
    /// A run starts with newKey as its first lesson's key (0 for none): it shows from the
    /// first stroke or tick on, since the learner reads it before typing.
    void Start(char newKey);
    /// Follows the drill's new key at nNowMs; true when the key shown changed.
    bool Update(char newKey, int64_t nNowMs);
    /// The key announced now; 0 for none.
    char Key() const { return m_key; }

private:
    char m_lessonKey = 0;  ///< the new key of the lesson running, shown or not
    char m_key = 0;
    int64_t m_nSinceMs = -1;  ///< when the banner's clock started; -1 before it did
};
