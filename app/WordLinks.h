#pragma once
// Where the program's word practice takes its words and sends its records: the shipped
// texts' words, the drill's introduced keys, and the records file of the session.
#include "words/WordSession.h"

WordSessionLinks ProgramWordLinks();
