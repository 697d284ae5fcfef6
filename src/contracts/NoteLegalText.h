#pragma once

#include "ContractNoteData.h"
#include "ContractNoteLayout.h"

#include <QStringList>

namespace velto::contracts {

// The closing of a note: the exchange's notes (numbered in MCX-SX's new
// format), the signature table and the exchange's extracts on arbitration,
// each variant one template compiled into the program. NSE's notes of 2013
// leave the extracts out when the window says "Remove ByLaws".
enum class LegalVariant { NseOld, NseNew, MsxNew, MsxOld, Use, Bse };

QStringList legalText(LegalVariant variant, const ContractNoteData& note, const NoteOptions& options);

// The extracts on arbitration alone: the home exchange's form or MCX-SX's,
// their closing sentence naming `exchangeName`.
QStringList arbitrationExtracts(bool homeForm, const QString& exchangeName);

}  // namespace velto::contracts
