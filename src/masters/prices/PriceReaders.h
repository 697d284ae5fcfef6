#pragma once

#include "PriceReader.h"

#include <memory>

namespace velto::masters {

// The reader of a text layout for the trade date `tradeDate`; none for the
// USE workbook, which is no text file (UseWorkbookReader).
std::unique_ptr<PriceReader> priceReader(PriceLayout layout, const QDate& tradeDate);

#define VELTO_PRICE_READER(Name)                                                                                      \
    class Name final : public PriceReader {                                                                           \
    public:                                                                                                           \
        explicit Name(QDate tradeDate);                                                                               \
                                                                                                                      \
    protected:                                                                                                        \
        std::optional<files::ReadOutcome> checkFirst(const files::Record& first, const QString& file) const override; \
        bool passesOver(const files::Record& record) const override;                                                  \
        void convert(PriceFields& fields, PriceLine& price) const override;                                           \
    };

// NSE "CN File": 0 date, 1 type, 2 symbol, 3 expiry, 4 strike, 5 option type, 18 price.
VELTO_PRICE_READER(CnPriceReader)
// NSE "MD": as CN in 1 to 5, 10 price; the day and month in the file name.
VELTO_PRICE_READER(MdPriceReader)
// NSE "PS03/PS04": 0 date, 1 "X", 8 type, 9 symbol, 10 expiry, 11 strike, 12 option type, 32 price.
VELTO_PRICE_READER(NsePositionPriceReader)
// BSE "MS/BC": as CN, each line's date in field 0.
VELTO_PRICE_READER(BseMsBcPriceReader)
// BSE "SETT": 0 date, 2 type, 3 symbol, 4 expiry, 5 strike, 6 option type, 7 price.
VELTO_PRICE_READER(BseSettPriceReader)
// "CSV(FUT)": a heading, then 0 the contract code, 5 the price.
VELTO_PRICE_READER(CsvFutPriceReader)
// "CSV(OPT)": the same, the code also carrying option type and strike.
VELTO_PRICE_READER(CsvOptPriceReader)
// MCX-SX: 0 date (DDMONYYYY), 4 type, 5 symbol, 6 expiry, 8 strike, 9 option type, 20 price.
VELTO_PRICE_READER(McxPriceReader)
// USE: 0 date, 3 code, 4 kind, 5 instrument, 6 symbol, 7 expiry, 8 strike, 9 option type, 14 price.
VELTO_PRICE_READER(UsePriceReader)
// NCDEX: 0 date, 1 "FUTCOM", 2 symbol, 3 expiry, 24 price, 25 the symbol's price.
VELTO_PRICE_READER(NcdexPriceReader)
// A position file's futures: 0 date, 8 type, 9 symbol, 10 expiry, 32 price.
VELTO_PRICE_READER(PositionPriceReader)

#undef VELTO_PRICE_READER

// NMCE: heading lines, the third carrying the date in characters 4 to 14;
// from the first line holding "|", records of "|"-separated fields: 3 the
// contract code (symbol, then the expiry month and four more characters), 7
// the price.
class NmcePriceReader final : public PriceReader {
public:
    explicit NmcePriceReader(QDate tradeDate);
    files::ReadOutcome read(files::LineReader& lines, const Sink& sink, files::BadLines& bad) const override;

protected:
    void convert(PriceFields& fields, PriceLine& price) const override;
};

// The futures/option mark of the NSE and BSE files: "FF" stands for a future.
QString futureAsFx(const QString& optionType);

}  // namespace velto::masters
