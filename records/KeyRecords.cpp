#include "records/KeyRecords.h"

#include <QDateTime>

#include "records/Recorder.h"

void CKeyRecords::OnKeyStroke(const KeyStroke& stroke) {
    if (CRecorder* pRecorder = Recorder())
        pRecorder->AddKeyStroke(LocalDay(QDateTime::currentMSecsSinceEpoch()), m_strLayout, stroke);
}

void WriteKeyRecordsSoon() {
    if (CRecorder* pRecorder = Recorder()) pRecorder->WriteSoon();
}
