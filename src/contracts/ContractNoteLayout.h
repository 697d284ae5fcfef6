#pragma once

#include "ContractNoteData.h"

#include <QStringList>
#include <memory>

namespace velto::contracts {

// The choices of the generation window that shape a note, and the
// installation's settings the notes print.
struct NoteOptions {
    bool showLogo = true;         // "Show Logo"
    QString logoImage;            // the company's logo, embedded (NoteImages.h); empty: none
    bool ledgerNet = true;        // "Required financial balance in net total"
    bool broughtCarried = false;  // "Including BF/CF": the net amount from the ledger too
    bool msxNewFormat = false;    // "New Format 14.06.2012"
    bool removeByLaws = true;     // "Remove ByLaws"
    QString regulatorLogoImage;   // settings of velto.ini, [ContractNotes]; the logo embedded, or none
    QString exchangeComplaintEmail;
    QString nseArbitrationUrl;  // NSE's page on its arbitration centres
};

// One exchange's layout of the note: the data and the options in, the
// lines of the file out (without their line ends). Layouts write text, not a
// document tree: the exchanges' notes have always carried open cells and no
// closing body, which a serializer would "repair".
class ContractNoteLayout {
public:
    virtual ~ContractNoteLayout() = default;
    virtual QStringList write(const ContractNoteData& note, const NoteOptions& options) const = 0;
};

// The layout of `exchange`'s notes; `nseNew` chooses the NSE layout of
// 1 September 2013 over the older one.
std::unique_ptr<ContractNoteLayout> layoutFor(const QString& exchange, bool nseNew);

}  // namespace velto::contracts
