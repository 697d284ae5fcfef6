#include "DemoBillsTest.h"
#include "brokerage/ImportBrokerage.h"

// The generated day imported with "Calculate Brokerage" ticked: the trade
// book takes each client's brokerage from the import, the one the
// recalculation's normal pass then gives the same trades.
namespace velto::test {
namespace {

class ImportBrokerageDayTest : public DemoBillsTest {
protected:
    // Each client trade's brokerage in paise, by trade number, client and quantity.
    QMap<QString, qint64> brokerageByTrade(const QDate& day) {
        QMap<QString, qint64> out;
        db::Query q = db().query(QStringLiteral("SELECT TRADENO, CLIENTCODE, TRN_QTY, TRN_BROK FROM %1 WHERE "
                                                "TRADE_DATE = ? AND CLIENTCODE NOT IN (?, ?)")
                                     .arg(table(tables::CUTRNMAST)),
                                 {day, demo::DemoDay::kProCode, demo::DemoDay::kBroker});
        while (q.next())
            out.insert(q.text(0) + u'|' + q.text(1) + u'|' + q.text(2), paise(q.number(3)));
        return out;
    }
};

TEST_F(ImportBrokerageDayTest, TheImportedDayCarriesTheBrokerageTheRecalculationGives) {
    const demo::DemoDay day(21, kTrades);
    const demo::DayFiles files = day.writeFiles(folder.filePath(QStringLiteral("day")));
    demo::DayRoad road(session, day, files, folder.filePath(QStringLiteral("work")));
    ASSERT_EQ(road.importMasters().outcome, Outcome::Done);

    trades::ImportParams p;
    p.exchange = QStringLiteral("NSE");
    p.tradeDate = day.day();
    p.path = files.trades;
    p.proCode = demo::DemoDay::kProCode;
    p.brokerCode = demo::DemoDay::kBroker;
    p.memberId = demo::DemoDay::kMember;
    p.batchMode = true;
    p.workFolder = folder.filePath(QStringLiteral("work"));
    p.calculateBrokerage = true;
    const trades::TradeImportResult imported = trades::TradeImportRun(session, brokerage::importPricing())
                                                   .run(p, {[] { return true; }, [](const auto&) { return true; }});
    ASSERT_EQ(imported.outcome, Outcome::Done) << imported.message.text.toStdString();
    ASSERT_TRUE(imported.reader && imported.reader->validation);
    ASSERT_EQ(imported.reader->validation->transferred, day.size());

    // The clients on a scheme are priced by the scheme brokerage, after the
    // normal pass has left them reset: they are no part of this comparison.
    QStringList schemes;
    for (const demo::DemoClient& c : day.clients())
        if (!c.scheme.isEmpty())
            schemes << c.code;
    ASSERT_FALSE(schemes.isEmpty());
    const auto withoutSchemes = [&](QMap<QString, qint64> byTrade) {
        byTrade.removeIf(
            [&](QMap<QString, qint64>::iterator it) { return schemes.contains(it.key().section(u'|', 1, 1)); });
        return byTrade;
    };

    // The figures worked out from the files and the slabs, at the normal
    // rates: the import matches no lots within the day.
    const Book want = DemoTradeBook::expected(day, files, false);
    const Book got = DemoTradeBook(session).booked(day.day());
    for (auto it = want.begin(); it != want.end(); ++it) {
        if (schemes.contains(it.key().section(u'|', 0, 0)))
            continue;
        EXPECT_EQ(got.value(it.key()).brokPaise, it.value().brokPaise) << it.key().toStdString();
    }

    const QMap<QString, qint64> fromImport = withoutSchemes(brokerageByTrade(day.day()));
    ASSERT_GT(fromImport.size(), 100);
    brokerage::RecalcRequest normal;
    normal.exchange = QStringLiteral("NSE");
    normal.from = normal.to = day.day();
    normal.newSystem1 = true;
    normal.batchMode = true;
    ASSERT_EQ(brokerage::BrokerageRecalculation(session, normal).outcome, Outcome::Done);
    EXPECT_EQ(withoutSchemes(brokerageByTrade(day.day())), fromImport);
}

}  // namespace
}  // namespace velto::test
