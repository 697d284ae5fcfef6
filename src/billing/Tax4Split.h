#pragma once

#include "BillType.h"
#include "common/Session.h"

#include <QString>
#include <QVariant>
#include <optional>

namespace velto::billing {

struct BillSetup;

// The parts of a client's TAX4 for its control accounts, from the stored
// (two-decimal) charges: the stamp duty, turnover tax and TAX1 the client's
// split flags move into TAX4 ("1" in the first, second, third place), TAX4's
// own charge, and the service tax inside it at `staxRate` per cent (the
// remainder after the stored own charge: 118, 5, 3 at 18 % give 93.22 and
// 16.78). Flags empty or all zero: TAX4 is its own charge, no service tax.
// Both ways of building a day's bills split alike.
struct Tax4Split {
    std::optional<double> stamp, turnoverTax, tax1;  // moved: the bill's column becomes 0
    double tax4 = 0;
    std::optional<double> staxInTax4;
};
Tax4Split splitTax4(double tax4, double stamp, double turnoverTax, double tax1, const QString& flags, double staxRate);

// A bill's stored charges (empty: none) with the split applied: the moved
// ones 0, their amounts in the control parts, and TAX4's own charge and
// service tax. The charges are taken as given and the control parts left
// empty when `split` is false.
struct Tax4Columns {
    QVariant stamp, turnoverTax, tax1;
    QVariant controlStamp, controlTrnx, controlTax1, controlTax4, controlStaxTax4;
};
Tax4Columns splitColumns(bool split, const QVariant& tax4, const QVariant& stamp, const QVariant& turnoverTax,
                         const QVariant& tax1, const QString& flags, double staxRate);

// The SEP_TAX4 flags of the row the client's TAX4 rate is read from (his
// own percentage row, else the exchange's default one, as chargeRate reads
// them); empty when neither holds any.
QString tax4Flags(const BillSetup& setup, const QString& client);

// A charge that TAX4 may hold, as the later steps of a bill run rewrite it.
struct Tax4Part {
    const char* charge;   // STAMP, NSETAX, TAX1
    const char* control;  // CONTROL_STAMP, CONTROL_TRNX, CONTROL_TAX1
};
inline constexpr Tax4Part kStampInTax4{"STAMP", "CONTROL_STAMP"};
inline constexpr Tax4Part kTurnoverTaxInTax4{"NSETAX", "CONTROL_TRNX"};
inline constexpr Tax4Part kTax1InTax4{"TAX1", "CONTROL_TAX1"};

// The SET clause that rewrites `part` of the bill aliased `bill` to
// `value`: where TAX4 holds the charge (its control part is set) the new
// amount goes into the control part and the charge stays 0, so that the
// client pays it once, inside TAX4; elsewhere the charge takes it.
QString rewriteCharge(const Tax4Part& part, const QString& bill, const QString& value);

// After the steps that rewrote charges TAX4 holds: TAX4's own charge and
// its service tax again the remainder of the unchanged TAX4 over the parts
// as they now stand, so that the control accounts receive what the client
// pays. Only bills of the run that hold a moved charge.
void respreadTax4(Session& s, const BillSetup& setup, BillType type, const QString& client);

// The bills of the run whose TAX4 is less than the charges it holds, so
// that its own share (CONTROL_TAX4) is negative: the client pays the
// charges only inside TAX4, while their accounts are credited them in
// full. Each as "BILLNO: TAX4 t, stamp s, turnover tax n, TAX1 x, own share
// o", in bill-number order, for the run's completion to list.
QStringList tax4ShortOfItsCharges(Session& s, const BillSetup& setup, BillType type, const QString& client);
// The completion's note of them, for the posting windows and the batch's log.
QString tax4ShortNote(const QStringList& bills);

}  // namespace velto::billing
