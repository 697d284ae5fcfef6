// Every closing-price text layout on any bytes, read for the day its first
// line names as the closing-price import reads it: a refused file or bad
// lines, never a crash, a hang or a fault, and every price read is finite
// and of the file's own day where the line carries one.
// The input's last byte chooses the reader: a seed file is read whole
// but for its last line end.
#include "FuzzRead.h"
#include "masters/prices/PriceReaders.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace velto;
using masters::PriceLayout;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The USE workbook is no text file: the sheet target reads workbooks.
    static const PriceLayout layouts[] = {PriceLayout::Cn,      PriceLayout::Md,      PriceLayout::NsePosition,
                                          PriceLayout::BseMsBc, PriceLayout::BseSett, PriceLayout::CsvFut,
                                          PriceLayout::CsvOpt,  PriceLayout::Mcx,     PriceLayout::UseText,
                                          PriceLayout::Ncdex,   PriceLayout::Nmce,    PriceLayout::Position};
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size - 1));
    const QDate day = fuzz::firstDayOf(bytes);
    const std::unique_ptr<masters::PriceReader> reader =
        masters::priceReader(layouts[data[size - 1] % std::size(layouts)], day);
    fuzz::readAll<masters::PriceLine>(*reader, bytes, [&](masters::PriceLine&& price) {
        if (!std::isfinite(price.price) || (price.symbolPrice && !std::isfinite(*price.symbolPrice)))
            std::abort();
        if (price.day.isValid() && price.day != day)
            std::abort();
    });
    return 0;
}
