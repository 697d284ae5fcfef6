#pragma once

#include "ContractNoteData.h"
#include "ContractNoteLayout.h"

#include <QStringList>

namespace velto::contracts {

// The closing of a note in the older layouts: the numbered notes of MCX-SX's
// new format, the signature table and the exchange's extracts on
// arbitration, each variant one template compiled into the program.
enum class LegalVariant { NseOld, MsxNew, MsxOld, Use };

QStringList legalText(LegalVariant variant, const ContractNoteData& note, const NoteOptions& options);

}  // namespace velto::contracts
