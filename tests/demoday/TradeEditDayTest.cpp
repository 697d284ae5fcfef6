#include "DemoBillsTest.h"
#include "trades/editing/TradeEditSave.h"
#include "trades/editing/TradeSelection.h"

// A trade corrected after the transfer and before the bills: the day's
// brokerage is recalculated and the futures bills posted, and the bill is
// made of the trade as edited.
namespace velto::test {
namespace {

class TradeEditDayTest : public DemoBillsTest {};

TEST_F(TradeEditDayTest, AnEditAfterTransferIsBilledAsEdited) {
    const QDate day = demo::tradingDays(1, demo::DemoDay::kFirstDay)[0];
    const demo::DemoDay first(21, kTrades, day);
    demo::DayRoad road = takeIn(first);

    trades::TradeFilter futures;
    futures.instrumentType = QStringLiteral("FUTCUR");
    const trades::TradeListing listing =
        trades::TradeSelection::bookTrades(session, QStringLiteral("NSE"), day, futures);
    ASSERT_FALSE(listing.lines.isEmpty());
    trades::TradeEditLine edited = listing.lines[0];
    const double qty = edited.qty.toDouble();
    edited.qty = QString::number(qty * 3);
    edited.brok = QStringLiteral("0");  // typed as nothing; the recalculation prices it
    trades::TradeEditRequest request;
    request.listing = listing;
    request.lines = {edited};
    const trades::TradeEditResult saved = trades::TradeEditSave(session).save(request, [] { return true; });
    ASSERT_EQ(saved.outcome, Outcome::Done) << saved.message.text.toStdString();
    ASSERT_EQ(saved.rows, 1);

    EXPECT_EQ(road.recalculateBrokerage().outcome, Outcome::Done);
    const auto trade = db().queryRow(
        QStringLiteral("SELECT UNIT, TRN_BROK, CLIENTCODE FROM %1 WHERE ROW_ID = ?").arg(table(tables::CUTRNMAST)),
        {edited.rowId});
    ASSERT_TRUE(trade);
    EXPECT_EQ(trade->number(0), qty * 3);
    EXPECT_NE(trade->number(1), 0) << "the recalculation prices the edited trade";

    const billing::BillRunResult bills = road.postBills();
    ASSERT_EQ(bills.end, billing::BillRunEnd::Committed) << bills.message.text.toStdString();
    EXPECT_EQ(bills.trialDifference, 0);
    // Each bill against the trades it is made of, the edited one among them.
    ASSERT_NO_FATAL_FAILURE(expectBooked(day, billing::BillType::DlyMtm));
    EXPECT_EQ(count(tables::CUTRNMAST, QStringLiteral("ROW_ID = ? AND POSTINGFLAG IS NOT NULL"), {edited.rowId}), 1);
    // Posted, the day refuses further edits.
    EXPECT_EQ(trades::TradeEditSave(session).save(request, [] { return true; }).message.text,
              QStringLiteral("Trades Posted for this Date! Posting to be cancelled for Editing!"));
}

}  // namespace
}  // namespace velto::test
