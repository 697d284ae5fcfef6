/*
 * Turns a layout into the reader that handles it, and holds the option-type translation that
 * readers share. Each call builds a new reader, owned by the caller and bound to the trade date
 * given.
 */
#include "PriceReaders.h"

namespace velto::masters {

// Just the exact text "FF" changes, to "FX"; "CE" or an empty text comes back as it is, so callers
// trim first.
QString futureAsFx(const QString& optionType) {
    return optionType == QLatin1String("FF") ? QStringLiteral("FX") : optionType;
}

// A caller must test for null before use: UseWorkbook leaves the switch without a reader, as would
// a new layout that has no case here.
std::unique_ptr<PriceReader> priceReader(PriceLayout layout, const QDate& tradeDate) {
    switch (layout) {
    case PriceLayout::Cn:
        return std::make_unique<CnPriceReader>(tradeDate);
    case PriceLayout::Md:
        return std::make_unique<MdPriceReader>(tradeDate);
    case PriceLayout::NsePosition:
        return std::make_unique<NsePositionPriceReader>(tradeDate);
    case PriceLayout::BseMsBc:
        return std::make_unique<BseMsBcPriceReader>(tradeDate);
    case PriceLayout::BseSett:
        return std::make_unique<BseSettPriceReader>(tradeDate);
    case PriceLayout::CsvFut:
        return std::make_unique<CsvFutPriceReader>(tradeDate);
    case PriceLayout::CsvOpt:
        return std::make_unique<CsvOptPriceReader>(tradeDate);
    case PriceLayout::Mcx:
        return std::make_unique<McxPriceReader>(tradeDate);
    case PriceLayout::UseText:
        return std::make_unique<UsePriceReader>(tradeDate);
    case PriceLayout::Ncdex:
        return std::make_unique<NcdexPriceReader>(tradeDate);
    case PriceLayout::Nmce:
        return std::make_unique<NmcePriceReader>(tradeDate);
    case PriceLayout::Position:
        return std::make_unique<PositionPriceReader>(tradeDate);
    case PriceLayout::UseWorkbook:
        break;
    }
    return nullptr;
}

}  // namespace velto::masters
