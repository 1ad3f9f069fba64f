#pragma once
// The adaptive drill's corpus for a layout, from the practice texts the catalogue lists
// for its language (short and long), read from the working folder on first use and kept
// for the rest of the run.
class CKeyLayout;
struct DrillCorpus;

const DrillCorpus& ShippedCorpus(const CKeyLayout& layout);
