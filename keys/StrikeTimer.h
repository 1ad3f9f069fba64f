#pragma once
// How struck keys count toward a key's figures, for the drill and the records alike: the
// time to strike a key, and the accuracy of presses.
#include <cstdint>

#include "keys/KeyStroke.h"

/// A strike slower than this is a pause, not a time to strike. At the slowest target (50
/// keys a minute, 1.2 s a key) a learner hunting for a new key takes a few seconds, which is
/// still that key's time; past five seconds they have looked away. The records have always
/// summed times under this limit, so their older rows and newer ones agree.
inline constexpr int64_t kMaxTimedStrikeMs = 5000;

/// One struck key as it counts for the key expected.
struct StrikeTime {
    bool bRight = false;   ///< the key expected was struck
    bool bMissed = false;  ///< a wrong key came before the right one
    int64_t nMs = -1;      ///< the time to strike it right; -1 when not timed
};

/// Follows the presses of a run. The time to strike a key runs from the previous right
/// press, through any wrong ones, to its own; the first key of a run, and a key after a
/// pause, have no time.
class CStrikeTimer {
public:
    StrikeTime Time(const KeyStroke& stroke);

private:
    int64_t m_nPendingMs = -1;  ///< since the previous right press; -1 when not known
    bool m_bMissed = false;
};
