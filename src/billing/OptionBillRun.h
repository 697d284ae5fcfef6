#pragma once

#include "BillRun.h"
#include "OptionSettlement.h"

namespace velto::billing {

// The option bill run: the daily premium bills ("OPTDLY") or the exercise
// and assignment bills of an expiry ("OPTEXP") of one exchange and day.
// The frame, the bill building, the charge postings and the completion are
// the futures run's; what differs is here: the GST accounts checked in
// place of the master checks, no reference-rate question, the option data
// checks, the exercise and assignment trades, the option narrations, the
// order and narrations of the charge postings, the fixed TAX4 of clients
// without futures that day, and no advance brokerage or call-and-trade.
class OptionBillRun : public BillRun {
public:
    using BillRun::BillRun;

protected:
    void prepareTables() override;
    void masterChecks() override;
    void dataChecks() override;
    void generateTrades() override;
    void postBillAmounts() override;

    QString statusRemark() const override { return QStringLiteral("OPTBILL"); }
    QString dayTaskColumn() const override { return QStringLiteral("OPTDLY"); }
    QString instrumentPrefix() const override { return QStringLiteral("OPT"); }
    QList<QDate> billableHolidays() const override { return {QDate(2023, 11, 12)}; }
    SqlCondition fixedTax4Bills() const override;
    QList<ChargePosting> chargePostings() const override;
    bool assignsGstBillNumbers() const override;

private:
    OptionSettlement settlement() const;
};

}  // namespace velto::billing
