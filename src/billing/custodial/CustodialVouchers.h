#pragma once

#include "CustodialDay.h"
#include "CustodialRow.h"
#include "common/LedgerPosting.h"

#include <functional>

namespace velto::billing {

// One line of the custodian contract register (CUCPARTYCONT) of the day.
struct RegisterLine {
    QString client, contract, optionType, side;
    double strike = 0;
    QString gstBillNo;
    QVariant gstNo;
};
QList<RegisterLine> readRegister(const Session& s, const QDate& day, const QString& exchange);

// The exchange's accounts the vouchers credit (CUPARA), empty where none.
struct CustodialAccounts {
    QString brokerage, stax, sbc, kkc, trxn, sebi, stamp;
};

struct VoucherInputs {
    QString exchange;
    QDate tradeDate, postingDate;
    QString userId;  // upper case
    CustodialAccounts accounts;
};

struct VoucherOutcome {
    QString refusal;        // a charge without its account; nothing staged
    QStringList notPosted;  // clients whose rows have no register line
    qint64 vouchers = 0;    // groups posted
    qint64 lines = 0;
};

// The session's work table of the day's vouchers; before any transaction.
void prepareVouchers(Session& s);

// One voucher per client and GST bill: the client debited with what his
// rows charge him, the brokerage, GST, charge and service-tax accounts
// credited, each line on the side its sign takes, all lines under one
// control number drawn for the voucher. A row is posted under the register
// line of its contract line and side (a trade-mode row, which has no side,
// under the first line of either side); rows without one are named and left
// unposted. `step` is told each phase's label.
VoucherOutcome postVouchers(Session& s, LedgerJournal& journal, const QList<CustodialRow>& rows,
                            const QList<RegisterLine>& reg, const QHash<QString, CustodialClient>& clients,
                            const VoucherInputs& in, const std::function<void(const QString&)>& step);

// The register's lines by client: a row is posted under the line of its
// contract line and side (a row without a side, under the first of either).
class RegisterIndex {
public:
    explicit RegisterIndex(const QList<RegisterLine>& reg);
    const RegisterLine* lineOf(const CustodialRow& row) const;
    const QList<const RegisterLine*> linesOf(const QString& client) const;

private:
    QHash<QString, QList<const RegisterLine*>> byClient_;
};

}  // namespace velto::billing

namespace velto::billing {

// The GST bill and serial the register gives each row's client and side (a
// row without a side: either side), and the bill date. Two bills for one
// client and side refuse the copy, naming him (the answer; empty when done).
QString copyGstBills(QList<CustodialRow>& rows, const QList<RegisterLine>& reg, const QDate& billDate);

}  // namespace velto::billing
