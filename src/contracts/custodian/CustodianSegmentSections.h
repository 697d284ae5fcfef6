#pragma once

#include "CustodianNoteDocument.h"

namespace velto::contracts::custodian {

// The sections in which a segment note parts from the note in use: its
// head, the notes of its closing and the extracts on arbitration after it.
// Each tests the note's exchange against the home exchange as stored, so a
// code in other letters reads as another exchange.
void writeSegmentHead(QStringList& out, const CustodianNote& note, const QVariantMap& para,
                      const CustodianSegmentWording& wording, const CustodianNoteOptions& options);
void writeSegmentNotes(QStringList& out, const CustodianNote& note, const CustodianSegmentWording& wording,
                       const CustodianNoteOptions& options);
void writeSegmentExtracts(QStringList& out, const CustodianNote& note, const CustodianSegmentWording& wording,
                          const CustodianNoteOptions& options);

}  // namespace velto::contracts::custodian
