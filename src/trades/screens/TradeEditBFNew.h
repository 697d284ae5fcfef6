#pragma once

#include "TradeEditor.h"

namespace velto::trades {

// "Trade Edit Before Transfer": the day's staged trades, before the transfer.
class TradeEditBFNew : public TradeEditor {
public:
    explicit TradeEditBFNew(Session& session, ScreenRegistry* registry = nullptr, QWidget* parent = nullptr)
        : TradeEditor(session, Book::BeforeTransfer, registry, parent) {}
};

}  // namespace velto::trades
