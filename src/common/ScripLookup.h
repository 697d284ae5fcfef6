#pragma once

#include "Session.h"

#include <QDate>
#include <QList>

namespace velto {

// A scrip of the collateral scrip master, as the scrip look-up lists it.
struct ScripListing {
    QString name, code, symbol, series, isin;
    QDate noDeliveryFrom, noDeliveryTo;
    QString settlement;
};

// The scrips whose name begins with `typed` (every scrip when it is empty),
// in name order.
QList<ScripListing> scripListing(const Session& s, const QString& typed = {});

}  // namespace velto
