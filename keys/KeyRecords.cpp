#include "keys/KeyRecords.h"

#include "records/db/Recorder.h"

void CKeyRecords::OnKeyStroke(const KeyStroke& stroke) {
    if (CRecorder* pRecorder = Recorder())
        pRecorder->AddKeyStroke(LocalToday(), m_strLayout, stroke);
}

void WriteKeyRecordsSoon() {
    if (CRecorder* pRecorder = Recorder()) pRecorder->WriteSoon();
}
