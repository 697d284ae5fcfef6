/*
 * Exercises the dated margin and fee rates kept for a chain of exchange, client and symbol in a
 * real test database. The first three tests call the functions directly: one saves the rates of a
 * range, another closes the latest range while opening the next, and the readers give ranges and
 * rates back. The last test goes the same way through the screen, calling its click handlers in
 * the order a user would. Raw rows are compared before and after a refusal, so a half-done change
 * would show.
 */
#include "TestDatabase.h"
#include "margin/risk/MarginFees.h"
#include "margin/screens/mgrtrnfee.h"

#include <QComboBox>
#include <QLineEdit>

using namespace velto;
using namespace velto::margin;

namespace {

class MarginFeesTest : public test::DatabaseTest {
protected:
    // Gives each row as one text joined by "|", with "~" where a column has no value. Sorting by
    // DATEFROM puts the closed slab at index 0 and its successor at 1.
    QStringList stored() {
        QStringList all = rows(QStringLiteral("SELECT CLIENTCODE, SYMBOL, INSTRUMENT_TYPE, REGULAR_MARGIN, "
                                              "TRANSACTION_FEE_PERLAKH, DATEFROM, DATETO FROM %1 ORDER BY DATEFROM")
                                   .arg(table(tables::MARGINTABLE)));
        return all;
    }
    static QString day(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); }
};

TEST_F(MarginFeesTest, ANewSlabClosesTheLatestRangeAndOpensTheNextTogether) {
    // The same steps run for a chain that names client and symbol and for one that names the
    // exchange alone, since blanks are stored and looked up differently.
    for (const MarginFeeChain& chain : {MarginFeeChain{"MCX", "C1", "GOLD"}, MarginFeeChain{"MCX", "", ""}}) {
        SCOPED_TRACE(chain.client.toStdString());
        // Both passes share one database, so the second must start without the rows of the first.
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::MARGINTABLE)));
        // A chain without rows offers the one range, under which its first rates are kept.
        const QList<MarginFeeRange> fresh = marginFeeRanges(session, chain);
        ASSERT_EQ(fresh, (QList<MarginFeeRange>{{QDate(2000, 1, 1), kOpenRangeEnd}}));
        ASSERT_FALSE(saveMarginFeeRange(session, chain, {QDate(2020, 4, 1), kOpenRangeEnd}, {"5", "", "", "", "0.002"})
                         .failed());
        const MarginFeeRange latest = marginFeeRanges(session, chain).last();
        const files::Parsed<QDate> start = newSlabStart(session, chain, latest);
        ASSERT_TRUE(start.ok());
        // The earliest start is one day after the latest range begins (01-04-2020 gives
        // 02-04-2020), which leaves the range being closed at least one day.
        EXPECT_EQ(day(*start), "02-04-2020");
        ASSERT_FALSE(addMarginFeeRange(session, chain, latest, "01-06-2021", {"6", "", "", "", ""}).failed());
        // The instrument type is stored only when a symbol is given: GOLD brings FUTCOM, a blank
        // symbol leaves the column without a value.
        const QString type = chain.symbol.isEmpty() ? "~" : "FUTCOM";
        const QString client = chain.client.isEmpty() ? "~" : chain.client;
        const QString symbol = chain.symbol.isEmpty() ? "~" : chain.symbol;
        const QStringList all = stored();
        ASSERT_EQ(all.size(), 2);
        // Closing changes only the end date: the old slab keeps 5 and 0.002, and ends on
        // 31-05-2021, the day before the new one starts.
        EXPECT_TRUE(all[0].startsWith(QStringLiteral("%1|%2|%3|5|0.002|2020-04-01").arg(client, symbol, type)))
            << all[0].toStdString();
        EXPECT_TRUE(all[0].contains("2021-05-31")) << all[0].toStdString();
        // The fee is "~" here because a box left blank on a new slab is not filled from the slab
        // before.
        EXPECT_TRUE(all[1].startsWith(QStringLiteral("%1|%2|%3|6|~|2021-06-01").arg(client, symbol, type)))
            << all[1].toStdString();
        EXPECT_TRUE(all[1].contains("2050-12-31"));
        // An earlier range is no place for a new slab.
        const files::Parsed<QDate> early = newSlabStart(session, chain, marginFeeRanges(session, chain).first());
        EXPECT_EQ(early.reason(), "Latest Date Range Must Be selected!");
    }
}

TEST_F(MarginFeesTest, ANewRangeWhoseFirstDayIsNoDateOrTooEarlyIsRefused) {
    const MarginFeeChain chain{"MCX", "", ""};
    const MarginFeeRange open{QDate(2020, 4, 1), kOpenRangeEnd};
    ASSERT_FALSE(saveMarginFeeRange(session, chain, open, {"5", "", "", "", ""}).failed());
    const QStringList before = stored();
    // In turn: nothing typed, a day the calendar lacks, the first day of the open range itself,
    // and a day before it. The last two would make the closed range end before it starts.
    for (const char* first : {"", "31-02-2021", "01-04-2020", "15-03-2020"}) {
        const RunResult result = addMarginFeeRange(session, chain, open, QLatin1String(first), {"6", "", "", "", ""});
        EXPECT_EQ(result.outcome, Outcome::Refused) << first;
        EXPECT_EQ(result.message.title, "Validate");
        // Adding a slab changes two rows, so a refusal must come before the first of them is
        // written.
        EXPECT_EQ(stored(), before) << first;
    }
}

TEST_F(MarginFeesTest, AChangeWritesOnlyTheBoxesFilledAndOnlyItsOwnChain) {
    const MarginFeeRange open{QDate(2020, 4, 1), kOpenRangeEnd};
    ASSERT_FALSE(saveMarginFeeRange(session, {"MCX", "", "GOLD"}, open, {"9", "", "", "", "0.5"}).failed());
    ASSERT_FALSE(saveMarginFeeRange(session, {"MCX", "", ""}, open, {"5", "", "", "", "0.002"}).failed());
    // Only the fourth rate is filled. The blank ones must leave the stored 5 and 0.002 alone
    // instead of clearing them.
    ASSERT_FALSE(saveMarginFeeRange(session, {"MCX", "", ""}, open, {"", "", "", "3", ""}).failed());
    EXPECT_EQ(marginFeeRates(session, {"MCX", "", ""}, open)->perLakh, "0.002");
    EXPECT_EQ(marginFeeRates(session, {"MCX", "", ""}, open)->perUnit, "3");
    EXPECT_EQ(marginFeeRates(session, {"MCX", "", "GOLD"}, open)->regular, "9");
    // A client without rows of its own gets no rates at all; the lookup does not fall back to the
    // chain of the whole exchange.
    EXPECT_FALSE(marginFeeRates(session, {"MCX", "C1", ""}, open));
    const RunResult bad = saveMarginFeeRange(session, {"MCX", "", ""}, open, {"abc", "", "", "", ""});
    EXPECT_EQ(bad.outcome, Outcome::Refused);
    EXPECT_EQ(marginFeeRates(session, {"MCX", "", ""}, open)->regular, "5");
    // A margin in per cent outside 0 to 100 is no margin.
    for (const auto& [rates, says] :
         {std::pair{MarginFeeRates{"150", "", "", "", ""}, "REGULAR_MARGIN: a percentage outside 0 to 100 (150)"},
          std::pair{MarginFeeRates{"", "", "-5", "", ""},
                    "DELIVERYPERIOD_MARGIN: a percentage outside 0 to 100 (-5)"}}) {
        const RunResult refused = saveMarginFeeRange(session, {"MCX", "", ""}, open, rates);
        EXPECT_EQ(refused.outcome, Outcome::Refused);
        EXPECT_EQ(refused.message.text, QLatin1String(says));
    }
    EXPECT_EQ(marginFeeRates(session, {"MCX", "", ""}, open)->regular, "5");
}

TEST_F(MarginFeesTest, TheMasterAddsANewSlabAsTheUserMeetsIt) {
    session.exchanges = {QStringLiteral("MCX"), QStringLiteral("NSE")};
    session.currentExchange = QStringLiteral("MCX");
    // This row has neither client nor symbol, so it belongs to the chain that the checks at the
    // end read as {"MCX", "", ""}.
    insert(tables::MARGINTABLE,
           {{"EXCHANGE", "MCX"}, {"DATEFROM", QDate(2020, 4, 1)}, {"DATETO", kOpenRangeEnd}, {"REGULAR_MARGIN", 5}});
    mgrtrnfee w(session);
    // Saving before a client entry is chosen must stop with a message.
    w.Save_Click();
    EXPECT_EQ(dialogs.last().text, "Client Code is Missing!");
    w.Combo1->setCurrentIndex(1);
    w.Combo1_Click();
    EXPECT_EQ(w.Combo3->currentText(), "01-04-2020-31-12-2050");
    EXPECT_EQ(w.txtRegular->text(), "5");
    // Proposes the earliest start allowed and the open end, which the user may then overwrite.
    w.NewSlab_Click();
    EXPECT_EQ(w.txtNewFrom->text(), "02-04-2020");
    EXPECT_EQ(w.txtNewTo->text(), "31-12-2050");
    w.txtNewFrom->setText("01-06-2021");
    w.txtRegular->setText("6");
    // After NewSlab_Click the save adds a range: the one from 01-04-2020 now ends on 31-05-2021,
    // and the new one starts the day after.
    w.Save_Click();
    EXPECT_EQ(marginFeeRanges(session, {"MCX", "", ""}),
              (QList<MarginFeeRange>{{QDate(2020, 4, 1), QDate(2021, 5, 31)}, {QDate(2021, 6, 1), kOpenRangeEnd}}));
    EXPECT_EQ(marginFeeRates(session, {"MCX", "", ""}, {QDate(2021, 6, 1), kOpenRangeEnd})->regular, "6");
}

}  // namespace
