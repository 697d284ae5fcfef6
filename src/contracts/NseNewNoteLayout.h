#pragma once

#include "ContractNoteLayout.h"

namespace velto::contracts {

// NSE's layout from 1 September 2013: the member's particulars centred
// above the note, a bought and a sold column for each trade, the stamp-duty
// box, and the extracts on arbitration only when asked for.
class WriteContNseNew : public ContractNoteLayout {
public:
    QStringList write(const ContractNoteData& note, const NoteOptions& options) const override;

private:
    static void memberBlock(QStringList& out, const ContractNoteData& note);
    static void clientBlock(QStringList& out, const ContractNoteData& note);
};

}  // namespace velto::contracts
