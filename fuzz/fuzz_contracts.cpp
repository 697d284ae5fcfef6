// Every contract master layout on any bytes, as the contract import reads a
// file: a refused file or bad lines, never a crash, a hang or a fault, and
// every contract read is named and of a valid expiry.
// The input's last byte chooses the reader: a seed file is read whole
// but for its last line end.
#include "FuzzRead.h"
#include "masters/contracts/ContractReaders.h"

#include <cstdint>
#include <cstdlib>

using namespace velto;
using masters::ContractLayout;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ContractLayout layouts[] = {ContractLayout::Nse,    ContractLayout::Mcx,    ContractLayout::Nmce,
                                             ContractLayout::BseOld, ContractLayout::BseNew, ContractLayout::Ncdex};
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size - 1));
    const std::unique_ptr<masters::ContractReader> reader =
        masters::contractReader(layouts[data[size - 1] % std::size(layouts)]);
    fuzz::readAll<masters::ContractLine>(*reader, bytes, [&](masters::ContractLine&& contract) {
        if (contract.kind == masters::ContractLine::Kind::Add && contract.name.isEmpty())
            std::abort();
    });
    return 0;
}
