#pragma once

#include "common/Session.h"
#include "platform/dialogs/Dialogs.h"

#include <optional>

namespace velto::accounts {

// One series of a voucher type (VOU_SERIES): its code and whether its
// numbers start again every month ("N": never; anything else: monthly).
struct VoucherSeriesRow {
    QString series;
    QString monthly;
};

// The types the series master keeps series under; cash vouchers use those
// of the bank vouchers of their kind.
QStringList seriesTypes();

// The series of a type with a code, in the order stored; an empty monthly
// flag reads "Y".
QList<VoucherSeriesRow> loadSeries(const Session& s, const QString& type);

// Replaces the type's series with `rows` (codes upper-cased, rows without a
// code left out, the monthly text as given) in one transaction. Refused,
// keeping the type's earlier rows, when a code is too long for the counter
// of its numbers (the type's code and the series fit ten characters) or a
// monthly text is longer than one character.
std::optional<ui::Message> saveSeries(const Session& s, const QString& type, const QList<VoucherSeriesRow>& rows);

}  // namespace velto::accounts
