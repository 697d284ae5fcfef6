#pragma once

#include "TextNoteLayout.h"

// Each firm's stationery, built once by `textNoteLayout`.
namespace velto::contracts::textnote {

TextNoteLayout yibu();

}  // namespace velto::contracts::textnote
