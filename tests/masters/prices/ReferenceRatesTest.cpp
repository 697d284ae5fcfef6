#include "PriceFiles.h"
#include "masters/prices/ReferenceRates.h"

using namespace velto;
using namespace velto::test;
using masters::WhenImported;

namespace {

class ReferenceRatesTest : public PriceTest {
protected:
    QStringList stored() {
        QStringList out;
        auto q = db().query(QStringLiteral("SELECT TRDATE, SYMB, REF_RATE FROM %1 ORDER BY TRDATE, SYMB")
                                .arg(table(tables::RBIREFRATE)));
        while (q.next())
            out << QStringLiteral("%1|%2|%3")
                       .arg(q.date(0).toString(QStringLiteral("dd-MM-yyyy")), q.text(1),
                            QString::number(q.number(2), 'g', 12));
        return out;
    }
};

// The bank's "CCRSett_prce_DDMMYYYY.csv": a heading, the futures lines of
// the three pairs (the rate in the sixth field, the yen's per 100 yen),
// repeated lines, lower-case types and option lines.
TEST_F(ReferenceRatesTest, TheRateFileOfTheDay) {
    insert(tables::RBIREFRATE, {{"TRDATE", QDate(2012, 3, 23)}, {"SYMB", "EURUSD"}, {"REF_RATE", 1.31}});
    const QString path = file(QStringLiteral("CCRSett_prce_26032012.csv"),
                              {QStringLiteral("Date,Instrument,Symbol,Expiry,Strike,Rate"),
                               QStringLiteral("26-03-2012,FUTCUR,EURUSD,26-04-2012,0,70.1234"),
                               QStringLiteral("26-03-2012,FUTCUR,EURUSD,26-05-2012,0,70.1234"),
                               QStringLiteral("'26-03-2012',futcur,gbpusd,26-04-2012,0,70.1234"),
                               QStringLiteral("26-03-2012,FUTCUR,USDJPY,26-04-2012,0,62.5"),
                               QStringLiteral("26-03-2012,OPTCUR,USDJPY,26-04-2012,80,1.5"),
                               QStringLiteral("26-03-2012,FUTCUR,USDINR,26-04-2012,0,51.25")});
    const RunResult result = importRates(path);
    EXPECT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    EXPECT_EQ(result.message.text, QStringLiteral("File Imported Successfully"));
    EXPECT_EQ(result.rows, 3);
    const QStringList day26{"26-03-2012|EURUSD|70.1234", "26-03-2012|GBPUSD|70.1234", "26-03-2012|USDJPY|0.625"};
    EXPECT_EQ(stored(), QStringList{"23-03-2012|EURUSD|1.31"} + day26);

    // Imported again: the question; declined, nothing changes; agreed, the same rows.
    const RunResult asked = importRates(path);
    EXPECT_EQ(asked.outcome, Outcome::AlreadyDone);
    EXPECT_EQ(asked.message.text, QStringLiteral("RBI Rate  File Already Imported for this Date!"));
    EXPECT_EQ(asked.message.buttons, ui::Buttons::YesNo);
    EXPECT_EQ(importRates(path, WhenImported::Keep).outcome, Outcome::AlreadyDone);
    EXPECT_EQ(importRates(path, WhenImported::Replace).outcome, Outcome::Done);
    EXPECT_EQ(stored(), QStringList{"23-03-2012|EURUSD|1.31"} + day26);

    // Shown as typed: the yen per 100.
    const QList<masters::ReferenceRate> shown = masters::showReferenceRates(session, day);
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[2].symbol, QStringLiteral("USDJPY"));
    EXPECT_DOUBLE_EQ(shown[2].rate, 62.5);
}

TEST_F(ReferenceRatesTest, TwoRatesOfAPairRefuseTheFile) {
    insert(tables::RBIREFRATE, {{"TRDATE", day}, {"SYMB", "EURUSD"}, {"REF_RATE", 1.31}});
    const QString path = file(QStringLiteral("CCRSett_prce_26032012.csv"),
                              {QStringLiteral("26-03-2012,FUTCUR,EURUSD,26-04-2012,0,70.1234"),
                               QStringLiteral("26-03-2012,FUTCUR,EURUSD,26-05-2012,0,70.2")});
    const RunResult result = importRates(path, WhenImported::Replace);
    EXPECT_TRUE(result.failed());
    EXPECT_EQ(result.message.text, QStringLiteral("The file gives two rates for EURUSD on 26-03-2012: 70.1234 (line 1) "
                                                  "and 70.2 (line 2). Nothing was imported."));
    EXPECT_EQ(stored(), QStringList{"26-03-2012|EURUSD|1.31"});
}

// Typed rates: the yen's per 100, stored per yen, shown and saved again unchanged.
TEST_F(ReferenceRatesTest, TypedRatesKeepTheYenPerHundred) {
    const QList<masters::ReferenceRate> empty = masters::showReferenceRates(session, day);
    QStringList pairs;
    for (const masters::ReferenceRate& r : empty)
        pairs << QStringLiteral("%1 %2").arg(r.symbol).arg(r.rate);
    EXPECT_EQ(pairs, (QStringList{"EURUSD 0", "GBPUSD 0", "USDJPY 0"}));

    const QString user = session.vars.loginUserId;
    ASSERT_EQ(masters::saveReferenceRates(
                  session, day, QStringLiteral("NSE"), user,
                  {{QStringLiteral("EURUSD"), 70.1234}, {QString(), 5}, {QStringLiteral("USDJPY"), 62.5}})
                  .outcome,
              Outcome::Done);
    EXPECT_EQ(stored(), (QStringList{"26-03-2012|EURUSD|70.1234", "26-03-2012|USDJPY|0.625"}));
    const QList<masters::ReferenceRate> shown = masters::showReferenceRates(session, day);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_DOUBLE_EQ(shown[1].rate, 62.5);
    ASSERT_EQ(masters::saveReferenceRates(session, day, QStringLiteral("NSE"), user, shown).outcome, Outcome::Done);
    EXPECT_EQ(stored(), (QStringList{"26-03-2012|EURUSD|70.1234", "26-03-2012|USDJPY|0.625"}));

    const RunResult missing = masters::saveReferenceRates(session, QDate(), QStringLiteral("NSE"), user, shown);
    EXPECT_EQ(missing.message.text, QStringLiteral("Trade Date is Missing!"));
    EXPECT_EQ(stored().size(), 2);
}

}  // namespace
