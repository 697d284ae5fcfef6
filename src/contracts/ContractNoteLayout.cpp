#include "ContractNoteLayout.h"

#include "OlderNoteLayout.h"

namespace velto::contracts {

std::unique_ptr<ContractNoteLayout> layoutFor(const QString& exchange, bool nseNew) {
    if (exchange == QLatin1String("USE"))
        return std::make_unique<WriteContUse>();
    if (exchange == QLatin1String("BSE") || (exchange == QLatin1String("NSE") && nseNew))
        return nullptr;  // the layouts of 2013 on are not in this version yet
    return std::make_unique<WriteContNseOld>(exchange);
}

}  // namespace velto::contracts
