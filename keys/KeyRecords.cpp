/*
 * Times each struck key and files it under the key expected, right or wrong.
 */
#include "keys/KeyRecords.h"

#include "records/db/Recorder.h"

void CKeyRecords::OnKeyStroke(const KeyStroke& stroke) {
    const StrikeTime time = m_timer.Time(stroke);
    m_recorder.AddKeyStrike(LocalToday(), m_strLayout, {stroke.expected, time.bRight, time.nMs});
}
