#include "records/KeyRecords.h"

#include "records/Recorder.h"

void CKeyRecords::OnKeyStroke(const KeyStroke& stroke) {
    if (CRecorder* pRecorder = Recorder())
        pRecorder->AddKeyStroke(LocalToday(), m_strLayout, stroke);
}

void WriteKeyRecordsSoon() {
    if (CRecorder* pRecorder = Recorder()) pRecorder->WriteSoon();
}
