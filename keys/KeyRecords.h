#pragma once
// The link between key-position practice and the records: every struck key goes to the
// session's recorder, stamped with the local day and the layout it was typed on.
#include <string>

#include "keys/KeyStroke.h"

class CKeyRecords : public IKeyStrokeSink {
public:
    /// layoutId: "2", "3f", "39" or "en".
    explicit CKeyRecords(std::string layoutId) : m_strLayout(std::move(layoutId)) {}
    /// Queues the key with the recorder; does nothing without one.
    void OnKeyStroke(const KeyStroke& stroke) override;

private:
    std::string m_strLayout;
};

/// Writes the keys struck so far once the caller has returned (a line done, the screen left).
void WriteKeyRecordsSoon();
