#pragma once

#include "schema/Tables.h"

#include <QString>

namespace velto::trades {

// The trade books one import writes: the currency book of the currency
// exchanges, or the commodity book of MCX, NCDEX and NMCE, each with its own
// contracts, terminal master and day's tables. The staging, mapping and
// transfer steps are the same for both; only the tables differ.
struct TradeSegment {
    enum class DayPrefix {
        TwoLetters,    // "NC26032012": the currency exchanges' two letters
        ExchangeName,  // "MCX05012009", "NCDEX...", "NMCE...": the commodity exchange's own name
    };

    schema::Table book;
    schema::Table contracts;
    schema::Table branches;
    DayPrefix dayPrefix = DayPrefix::TwoLetters;

    static const TradeSegment& currency();
    static const TradeSegment& commodity();

    bool operator==(const TradeSegment& other) const { return book.text() == other.book.text(); }
};

}  // namespace velto::trades
