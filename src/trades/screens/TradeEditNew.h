#pragma once

#include "TradeEditor.h"

namespace velto::trades {

// "Trade Edit After Transfer(New)": the day's trades in the trade book (or
// the custodial one) until the day's bills are posted.
class TradeEditNew : public TradeEditor {
public:
    explicit TradeEditNew(Session& session, ScreenRegistry* registry = nullptr, QWidget* parent = nullptr)
        : TradeEditor(session, Book::AfterTransfer, registry, parent) {}
};

}  // namespace velto::trades
