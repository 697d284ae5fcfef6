#pragma once

#include "platform/files/Files.h"

#include <QDate>
#include <optional>

namespace velto::margin {

// A detail record of the NSE VaR file: record type "20", series "EQ" or "BE".
struct VarRecord {
    QString symbol, series, isin;
    double rate = 0;       // the applicable margin rate in percent
    double noElmRate = 0;  // the VaR margin rate, without the extreme-loss margin
};

// The file date of the header line: its second field, dd-mm-yyyy.
files::Parsed<QDate> varFileDate(const QString& header);

// A line after the header: none where it is no detail record, else the
// record or why it is a bad line, naming its field from 1. A rate is a
// number: a blank one would count the scrip whole, without a haircut.
std::optional<files::Parsed<VarRecord>> varRecord(const QString& line);

}  // namespace velto::margin
