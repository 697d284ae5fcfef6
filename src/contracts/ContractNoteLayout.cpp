/*
 * Chooses the note layout by an exact, case-sensitive match of the exchange code; a code that
 * passes none of the tests gets the old NSE layout, which is handed the code.
 */
#include "ContractNoteLayout.h"

#include "NseNewNoteLayout.h"
#include "TabledNoteLayout.h"

namespace velto::contracts {

std::unique_ptr<ContractNoteLayout> layoutFor(const QString& exchange, bool nseNew) {
    if (exchange == QLatin1String("USE"))
        return std::make_unique<WriteContUse>();
    if (exchange == QLatin1String("BSE"))
        return std::make_unique<WriteContBse>();
    if (exchange == QLatin1String("NSE") && nseNew)
        return std::make_unique<WriteContNseNew>();
    return std::make_unique<WriteContNseOld>(exchange);
}

}  // namespace velto::contracts
