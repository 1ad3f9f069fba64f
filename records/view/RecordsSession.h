#pragma once
// The program's records for this run: "records.db" in the working folder, problems told
// in a message box once the event that met them is over.
#include <memory>

class CRecorder;

/// Makes and installs the session's recorder; nothing is opened yet.
std::unique_ptr<CRecorder> StartRecords();
