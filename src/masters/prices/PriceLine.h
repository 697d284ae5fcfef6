#pragma once

#include "platform/files/Files.h"

#include <QDate>
#include <QVariant>
#include <optional>

namespace velto::masters {

// One closing price as an exchange's file gives it, whatever the layout: what
// the import writes into the day's closing prices.
struct PriceLine {
    files::Line line;    // where it came from, for the faults the import finds
    QString contract;    // CONTNAME
    QVariant strike;     // a number, or NULL where the layout writes none
    QString optionType;  // empty: NULL
    double price = 0;
    QDate expiry;
    QDate day;  // the line's own date, where the file carries one
    // NCDEX: the symbol and its own price, stored on its expiry day.
    QString symbol;
    std::optional<double> symbolPrice;
    // NMCE: the contract's expiry is the commodity contract master's of this
    // symbol and month; `expiry` is left invalid.
    int expiryMonth = 0;
};

// The exchanges' closing-price files, one reader each.
enum class PriceLayout {
    Cn,           // NSE "CN File"
    Md,           // NSE "MD"
    NsePosition,  // NSE "PS03/PS04" position file
    BseMsBc,      // BSE "MS/BC"
    BseSett,      // BSE "SETT"
    CsvFut,       // "CSV(FUT)"
    CsvOpt,       // "CSV(OPT)"
    Mcx,          // MCX-SX "BCYYYYMMDD.CSV"
    UseText,      // USE price file
    UseWorkbook,  // USE "CP" workbook
    Ncdex,        // NCDEX "NCDEX_CN01_DDMMYYYY.CSV"
    Nmce,         // NMCE price file
    Position,     // futures prices from a position file, for any exchange
};

}  // namespace velto::masters
