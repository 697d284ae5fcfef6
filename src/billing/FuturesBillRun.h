#pragma once

#include "BillRun.h"
#include "CallTradeCharges.h"

namespace velto::billing {

// The futures bill run: the daily mark-to-market bills ("DLYMTM") or the
// expiry bills ("DLYEXP") of one exchange and day, with the brought-forward,
// carried-forward and close-out trades that move positions between days.
class FuturesBillRun : public BillRun {
public:
    using BillRun::BillRun;

protected:
    void masterChecks() override;
    void referenceRates() override;
    void dataChecks() override;
    void cancel() override;
    void generateTrades() override;
    void postBillAmounts() override;
    void completionCharges() override;
    void prepareTables() override;

    QString statusRemark() const override { return QStringLiteral("MTMBILL"); }
    QString dayTaskColumn() const override { return QStringLiteral("DLYMTM"); }
    QString instrumentPrefix() const override { return QStringLiteral("FUT"); }
    QList<QDate> billableHolidays() const override;
    SqlCondition fixedTax4Bills() const override;
    QList<ChargePosting> chargePostings() const override;
    bool assignsGstBillNumbers() const override;

    // The close-out trades' brokerage ("Brokerage on Expiry"): the slabs'
    // close-out brokerage of every client with close-out trades, then the
    // fixed per-lot brokerage of the "LOT" scheme's clients.
    virtual void closeOutBrokerage();
    // The day's call-and-trade charges: removed with the earlier bills,
    // posted again by the completion (when the exchange has their account).
    virtual void deleteCallAndTrade();
    virtual void postCallAndTrade();

private:
    CallTradeCharges callAndTrade() const;
};

}  // namespace velto::billing
