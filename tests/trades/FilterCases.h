#pragma once

#include "trades/editing/TradeSelection.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

namespace velto::test {

// The client of every listed trade, "-" for none.
inline QStringList listedClients(const trades::TradeListing& l) {
    QStringList out;
    for (const trades::TradeEditLine& line : l.lines)
        out << (line.client.isEmpty() ? QStringLiteral("-") : line.client);
    return out;
}

// A filter set on the editor and the clients of the trades it lists.
struct FilterCase {
    const char* what;
    std::function<void(trades::TradeFilter&)> set;
    QStringList expected;
};

inline void checkFilters(const std::vector<FilterCase>& cases,
                         const std::function<trades::TradeListing(const trades::TradeFilter&)>& list) {
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.what);
        trades::TradeFilter f;
        if (c.set)
            c.set(f);
        EXPECT_EQ(listedClients(list(f)), c.expected);
    }
}

}  // namespace velto::test
