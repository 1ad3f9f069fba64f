#pragma once
// The link between key-position practice and the records: every struck key, timed as the
// drill times it, goes to the recorder, stamped with the local day and the layout it was
// typed on.
#include <string>

#include "keys/KeyStroke.h"
#include "keys/StrikeTimer.h"

class CRecorder;

class CKeyRecords : public IKeyStrokeSink {
public:
    /// layoutId: "2", "3f", "39" or "en".
    CKeyRecords(std::string layoutId, CRecorder& recorder)
        : m_strLayout(std::move(layoutId)), m_recorder(recorder) {}
    /// Queues the key with the recorder.
    void OnKeyStroke(const KeyStroke& stroke) override;

private:
    std::string m_strLayout;
    CRecorder& m_recorder;
    CStrikeTimer m_timer;  ///< the same timing as the drill's
};
