#pragma once
// Names that are no regular files: a FIFO no one writes to and a link to an endless device.
// Opened the usual way, the first waits for a writer for ever; read to its end, the second
// fills the memory.
#include <sys/stat.h>
#include <unistd.h>

#include <string>

enum class StrangeFile { Fifo, LinkToZero };
inline constexpr StrangeFile kStrangeFiles[] = {StrangeFile::Fifo, StrangeFile::LinkToZero};

/// A name for it, to be used as a file name too.
inline const char* Name(StrangeFile kind) {
    return kind == StrangeFile::Fifo ? "fifo" : "link-to-dev-zero";
}

/// Puts one at path (nothing may be there); false when it cannot.
inline bool MakeStrangeFile(StrangeFile kind, const std::string& path) {
    if (kind == StrangeFile::Fifo) return mkfifo(path.c_str(), 0600) == 0;
    return symlink("/dev/zero", path.c_str()) == 0;
}
