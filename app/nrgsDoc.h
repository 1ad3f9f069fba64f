#pragma once
// The program's one document. It holds no data: every screen belongs to it, and nothing
// is ever stored in it or loaded into it.

class CNrgsDoc {
public:
    /// Starts the empty document; there is nothing to prepare.
    bool OnNewDocument();
};
