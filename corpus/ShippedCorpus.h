#pragma once
// The adaptive drill's corpus for a layout, from practice texts of its language (the
// catalogue's, short and long), read from the working folder on first use and kept for the
// rest of the run.
#include <string>
#include <vector>

class CKeyLayout;
struct DrillCorpus;

/// files: the texts, named as the catalogue names them. Read again when they change.
const DrillCorpus& ShippedCorpus(const CKeyLayout& layout, const std::vector<std::string>& files);
