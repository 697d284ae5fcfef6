#pragma once

#include "BillingTest.h"
#include "billing/custodial/CustodialPostingRun.h"

namespace velto::test {

// One custodial trade, with what the cases vary.
struct CustodialTrade {
    QString client = QStringLiteral("K1");
    double qty = 100;  // signed: purchases positive
    double price = 50;
    QString contract = QStringLiteral("FUTCURUSDINR26JAN2024");
    QString instrument = QStringLiteral("FUTCUR");
    QVariant flag{};
    QString status = QStringLiteral("11");
    double brokround = 0, brok = 0, multiplier = 1;
    QString exchNew{};
    QVariant optionType{};
    double strike = 0;
};

// A custodial day of NSE: the exchange's accounts, two states and two
// branches, and helpers that seed clients, trades, slabs and the custodian
// register as the other screens leave them.
class CustodialTest : public BillingTest {
protected:
    CustodialTest();

    // A client of state 27 at the head office, his exchange settings row
    // unless `fixes` is false.
    void customer(const QString& code, const Values& columns = {}, bool fixes = true, const Values& fixColumns = {});
    void custodialTrade(const CustodialTrade& t);
    void slab(const QString& client, const QString& kind, const QString& instrument, const QString& basis,
              const Values& rates, const QDate& from = {}, const QDate& to = {});
    void registerLine(const QString& client, const QString& contract, const QString& side,
                      const QString& gstBill = QStringLiteral("GB1"), const QVariant& optionType = {},
                      double strike = 0);
    // The GST rates of the day (9/9/18/9) in the tax master of rates.
    void gstPeriod(const QDate& from = {}, const QDate& to = {});

    billing::CustodialRequest request() const;
    billing::CustodialResult run(const billing::CustodialRequest& r);
    billing::CustodialResult run() { return run(request()); }

    // CLIENTCD|CONTNAME|BSFLAG|DEBIT|BROK|STAX|CUST_TRXN|CUST_SEBI|CUST_STAMP|TOTAL_BROK|TURNOVER of the day's rows.
    QStringList chargeRows();
    QStringList gstColumns();  // CLIENTCD|BSFLAG|BROK|CGST|SGST|IGST|UTT|TRXN GST (4)|DEBIT
    // PARTY_CD|DEBIT|CREDIT|NARR of the day's custodial ledger lines.
    QStringList ledgerLines();
    // The vouchers whose debits and credits differ.
    qint64 unbalancedVouchers();

    int slno_ = 0;
};

}  // namespace velto::test
