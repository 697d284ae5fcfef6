/*
 * Makes the reader that goes with a chosen contract layout and hands its ownership to the caller
 * as the base type.
 */
#include "ContractReaders.h"

namespace velto::masters {

std::unique_ptr<ContractReader> contractReader(ContractLayout layout) {
    switch (layout) {
    case ContractLayout::Nse:
        return std::make_unique<NseContractReader>();
    case ContractLayout::Mcx:
        return std::make_unique<McxContractReader>();
    case ContractLayout::Nmce:
        return std::make_unique<NmceContractReader>();
    case ContractLayout::BseOld:
        return std::make_unique<BseContractReader>();
    case ContractLayout::BseNew:
        return std::make_unique<BseNewContractReader>();
    case ContractLayout::Ncdex:
        return std::make_unique<NcdexContractReader>();
    }
    // Reached by a value outside the enumerators, such as one cast from an integer.
    return nullptr;
}

}  // namespace velto::masters
