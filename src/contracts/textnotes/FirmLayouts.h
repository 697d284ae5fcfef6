#pragma once

#include "TextNoteLayout.h"

// Each firm's stationery, built once by `textNoteLayout`.
namespace velto::contracts::textnote {

TextNoteLayout yibu();
TextNoteLayout fuxan();
TextNoteLayout ekvola();
// EKVOLA's header and trade line, with its own charges.
TextNoteLayout wozali();

// EKVOLA's header (short code, client and dealing address) and trade line (lots).
QStringList ekvolaHeader(const TextNote& n);
QString ekvolaTradeLine(const TextTrade& t);

}  // namespace velto::contracts::textnote
