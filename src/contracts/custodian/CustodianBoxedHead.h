#pragma once

#include "CustodianNoteDocument.h"

namespace velto::contracts::custodian {

// The boxed note's head: the compliance officer's box above the client's,
// the title and the member's letterhead in the middle and the contract
// note's number and date boxed on the right. Only an "NSE" note, as stored,
// carries the member's particulars; any other prints MCX-SX's wording, as
// the firms that kept this layout traded their other segment there.
void writeBoxedHead(QStringList& out, const CustodianNote& note, const QVariantMap& para,
                    const CustodianNoteOptions& options);

}  // namespace velto::contracts::custodian
