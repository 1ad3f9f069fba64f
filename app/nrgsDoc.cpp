#include "app/nrgsDoc.h"

// Answers true at once and changes nothing, however often called.
bool CNrgsDoc::OnNewDocument() { return true; }
