#pragma once

#include "TextNoteLayout.h"

// Each firm's stationery, built once by `textNoteLayout`.
namespace velto::contracts::textnote {

TextNoteLayout yibu();
TextNoteLayout fuxan();
TextNoteLayout ekvola();
// EKVOLA's header and trade line, with its own charges.
TextNoteLayout wozali();

TextNoteLayout oquelta();
TextNoteLayout hbq();
TextNoteLayout qj();
TextNoteLayout qvj();

// EKVOLA's header: short code, client and dealing address.
QStringList ekvolaHeader(const TextNote& n);

// The four charge lines counted as one: brokerage, transaction charge and its
// tax, and the stamp duty under `stampLabel`, each `indent` blanks in.
QStringList chargeBlock(const TextNote& n, int indent, const QString& stampLabel);
// The service tax and the bills' net under the four, as HBQ and QJ print them.
QStringList taxAndNet(const TextNote& n, int indent);
// A layout in market lots that needs the client's settings and branch rows,
// with EKVOLA's header and trade line.
TextNoteLayout inLots(const QString& name);

}  // namespace velto::contracts::textnote
