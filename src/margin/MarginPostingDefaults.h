#pragma once

#include "common/Session.h"

#include <QDate>

namespace velto::margin {

// What the margin posting screens propose.
struct MarginPostingDefaults {
    // The exchange's margin control account, "EMARG" when its parameter row
    // leaves it empty; `current` when the exchange has no parameter row.
    static QString controlAccount(const Session& s, const QString& exchange, const QString& current);
    // The margin date to reverse: the exchange's latest margin date before
    // `marginDate`, invalid when there is none. Older versions took the
    // latest date of any exchange, so on an exchange's own holiday the run
    // reversed a date with nothing posted and the clients kept two days.
    static QDate revMarginDate(const Session& s, const QString& exchange, const QDate& marginDate);
};

}  // namespace velto::margin
