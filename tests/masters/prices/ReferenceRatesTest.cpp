/*
 * Feeds small rate files and typed rates to the reference-rate code and checks the rows left in
 * RBIREFRATE, the outcome and the message. Each import test writes its lines with file() and runs
 * importRates() for 26-03-2012. stored() then reads the table itself, where the yen stands per
 * single yen, while showReferenceRates() gives it back per 100, so both sides of the conversion
 * are checked. importRates() asks by default, so a test that loads over rates of the same day has
 * to pass Replace.
 */
#include "PriceFiles.h"
#include "common/SchemaSteps.h"
#include "masters/prices/ClosingRateEntry.h"
#include "masters/prices/ReferenceRates.h"
#include "platform/db/Dialect.h"

using namespace velto;
using namespace velto::test;
using masters::WhenImported;

namespace {

class ReferenceRatesTest : public PriceTest {
protected:
    // Returns the rows of the whole table, not just the tested day's, so a row too many fails a
    // test as surely as a missing one. Twelve significant digits keep a six-decimal rate exact and
    // drop trailing zeros: 0.625 reads "0.625".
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
    // A rate of an earlier day, which must outlive both the import and the later replacement of
    // the 26th.
    insert(tables::RBIREFRATE, {{"TRDATE", QDate(2012, 3, 23)}, {"SYMB", "EURUSD"}, {"REF_RATE", 1.31}});
    // Six lines after the heading give three rates. The two EURUSD lines agree and count once, the
    // quoted date and lower-case words are accepted, and the option line and USDINR are passed
    // over without refusing the file. The yen's 62.5 is stored as 62.5 / 100 = 0.625.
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
    // Counts the rates stored, not the lines read.
    EXPECT_EQ(result.rows, 3);
    const QStringList day26{"26-03-2012|EURUSD|70.1234", "26-03-2012|GBPUSD|70.1234", "26-03-2012|USDJPY|0.625"};
    EXPECT_EQ(stored(), QStringList{"23-03-2012|EURUSD|1.31"} + day26);

    // Imported again: the question; declined, nothing changes; agreed, the same rows.
    const RunResult asked = importRates(path);
    // The question depends on the day: the row of the 23rd did not raise it for the first import,
    // the rows of the 26th do now.
    EXPECT_EQ(asked.outcome, Outcome::AlreadyDone);
    EXPECT_EQ(asked.message.text, QStringLiteral("RBI Rate  File Already Imported for this Date!"));
    EXPECT_EQ(asked.message.buttons, ui::Buttons::YesNo);
    EXPECT_EQ(importRates(path, WhenImported::Keep).outcome, Outcome::AlreadyDone);
    // Replacing takes the day's old rows out first; otherwise the three rates would stand twice in
    // the list below.
    EXPECT_EQ(importRates(path, WhenImported::Replace).outcome, Outcome::Done);
    EXPECT_EQ(stored(), QStringList{"23-03-2012|EURUSD|1.31"} + day26);

    // Shown as typed: the yen per 100.
    const QList<masters::ReferenceRate> shown = masters::showReferenceRates(session, day);
    // Stops the test before shown[2] could reach past the end of a shorter list.
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[2].symbol, QStringLiteral("USDJPY"));
    EXPECT_DOUBLE_EQ(shown[2].rate, 62.5);
}

// A spoiled line refuses the whole file, named with its line and field; the
// day's rates stay as they were. A symbol that is no pair may be the misread
// line of a rate the day would silently lack.
TEST_F(ReferenceRatesTest, ASpoiledLineLoadsNothing) {
    // Messages number fields from 1, so the symbol, the third cell, is field 3 and the rate field
    // 6. A reason that ends at the colon pins only the place, not the wording. The byte \xC9 goes
    // through Latin-1 both into the file and into the expected text, so it must come back
    // unchanged. In "7O.5" the second character is the letter O.
    const struct {
        const char* line;
        const char* reason;
    } cases[] = {
        {"26-03-2012,FUTCUR,XYZUSD,26-04-2012,0,1.2", "field 3: \"XYZUSD\" is no currency pair"},
        {"26-03-2012,FUTCUR,EURUSD\xC9,26-04-2012,0,70.5", "field 3: \"EURUSD\xC9\" is no currency pair"},
        {"26-03-2012,FUTCUR,GBPUSDX,26-04-2012,0,70.5", "field 3: \"GBPUSDX\" is no currency pair"},
        {"26-03-2012,FUTCUR,,26-04-2012,0,70.5", "field 3: \"\" is no currency pair"},
        {"26-03-2012,FUTCUR,GBPUSD,26-04-2012,0,7O.5", "field 6: \"7O.5\" is no number"},
        {"26-03-2012,FUTCUR,GBPUSD,26-04-2012,0,", "field 6:"},
        {"32-03-2012,FUTCUR,GBPUSD,26-04-2012,0,70.5", "field 1:"},
        {"27-03-2012,FUTCUR,GBPUSD,26-04-2012,0,70.5", "File doesn't Belong to Given Date"},
        {"26-03-2012,FUTCUR,GBPUSD", "6 fields needed, 3 found"},
    };
    // Differs from the 70.1234 of each file's good first line, so a half-done import would show
    // either as a changed rate or as a missing one.
    insert(tables::RBIREFRATE, {{"TRDATE", day}, {"SYMB", "EURUSD"}, {"REF_RATE", 1.31}});
    int number = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        const QString path =
            file(QStringLiteral("CCRSett_prce_26032012_%1.csv").arg(++number),
                 {QStringLiteral("26-03-2012,FUTCUR,EURUSD,26-04-2012,0,70.1234"), QString::fromLatin1(c.line)});
        // With Replace no question can end the import early, and the old rate is at stake if the
        // file were not checked in full before the table is touched.
        const RunResult result = importRates(path, WhenImported::Replace);
        EXPECT_EQ(result.outcome, Outcome::Refused) << result.message.text.toStdString();
        EXPECT_TRUE(result.failed());
        EXPECT_EQ(result.badLines.count(), 1);
        EXPECT_TRUE(result.message.text.contains(path)) << result.message.text.toStdString();
        EXPECT_TRUE(result.message.text.contains(QStringLiteral("Line 2: ") + QString::fromLatin1(c.reason)))
            << result.message.text.toStdString();
        EXPECT_EQ(stored(), QStringList{"26-03-2012|EURUSD|1.31"}) << "nothing loaded";
    }
}

// The bank writes the yen's rate per 100 yen with four decimals; stored per
// yen it needs six, and it is shown back exactly as the bank wrote it, from
// the file and from the grid alike.
TEST_F(ReferenceRatesTest, TheYenRateKeepsTheBanksFigure) {
    // A file without a heading is taken too. 63.4567 / 100 = 0.634567 needs all six decimals; with
    // four it would be stored as 0.6346 and shown as 63.46.
    const QString path = file(QStringLiteral("CCRSett_prce_26032012.csv"),
                              {QStringLiteral("26-03-2012,FUTCUR,USDJPY,26-04-2012,0,63.4567")});
    ASSERT_EQ(importRates(path).outcome, Outcome::Done);
    EXPECT_EQ(stored(), QStringList{"26-03-2012|USDJPY|0.634567"});
    QList<masters::ReferenceRate> shown = masters::showReferenceRates(session, day);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_DOUBLE_EQ(shown[0].rate, 63.4567);

    shown[0].rate = 61.0789;
    // Saving the edited list replaces the day's rate without a question: one row remains, 61.0789
    // / 100 = 0.610789.
    ASSERT_EQ(masters::saveReferenceRates(session, day, QStringLiteral("NSE"), session.vars.loginUserId, shown).outcome,
              Outcome::Done);
    EXPECT_EQ(stored(), QStringList{"26-03-2012|USDJPY|0.610789"});
    EXPECT_DOUBLE_EQ(masters::showReferenceRates(session, day)[0].rate, 61.0789);
}

// An older company's rates, kept with four decimals, are widened in place.
TEST_F(ReferenceRatesTest, AnOlderRateTableIsWidenedKeepingItsRates) {
    // Puts a four-decimal table in place of the fixture's, so that the schema steps have something
    // to widen.
    db().execute(QStringLiteral("DROP TABLE %1").arg(table(tables::RBIREFRATE)));
    db().execute(QStringLiteral("CREATE TABLE %1 (TRDATE DATE, SYMB VARCHAR(6), REF_RATE NUMERIC(14,4))")
                     .arg(table(tables::RBIREFRATE)));
    insert(tables::RBIREFRATE, {{"TRDATE", day}, {"SYMB", "EURUSD"}, {"REF_RATE", 70.1234}});
    // The list returned tells what was changed, so it has entries on this first run and none on
    // the second below.
    EXPECT_FALSE(ensure(session, masters::closingRateEntrySteps()).isEmpty());
    const auto type =
        db().dialect().columnType(db(), owner(), QStringLiteral("RBIREFRATE"), QStringLiteral("REF_RATE"));
    ASSERT_TRUE(type);
    // Both scale and precision grow by two: 14 - 4 and 16 - 6 each leave ten digits before the
    // point, so no stored rate can become too large for the column.
    EXPECT_EQ(type->declaration(), QStringLiteral("NUMBER(16,6)"));
    EXPECT_EQ(stored(), QStringList{"26-03-2012|EURUSD|70.1234"});
    EXPECT_EQ(ensure(session, masters::closingRateEntrySteps()), QStringList{}) << "nothing left at the next start";
}

// Repeated lines of a pair are harmless only while their rates agree. A different expiry does not
// excuse a different rate, since the table has one rate for a pair and day.
TEST_F(ReferenceRatesTest, TwoRatesOfAPairRefuseTheFile) {
    insert(tables::RBIREFRATE, {{"TRDATE", day}, {"SYMB", "EURUSD"}, {"REF_RATE", 1.31}});
    // Rates apart only in their sixth decimal still read apart.
    for (const auto& [first, second] : {std::pair{"70.1234", "70.2"}, std::pair{"70.123456", "70.123457"}}) {
        // Both rounds use the same name; opening for writing only empties the file, so the second
        // round's lines are again 1 and 2.
        const QString path = file(QStringLiteral("CCRSett_prce_26032012.csv"),
                                  {QStringLiteral("26-03-2012,FUTCUR,EURUSD,26-04-2012,0,") + QLatin1String(first),
                                   QStringLiteral("26-03-2012,FUTCUR,EURUSD,26-05-2012,0,") + QLatin1String(second)});
        const RunResult result = importRates(path, WhenImported::Replace);
        EXPECT_TRUE(result.failed());
        // The figures are quoted as the file wrote them. Shortened to four decimals, 70.123456 and
        // 70.123457 would both read 70.1235 and the message would make no sense.
        EXPECT_EQ(result.message.text, QStringLiteral("The file gives two rates for EURUSD on 26-03-2012: %1 (line 1) "
                                                      "and %2 (line 2). Nothing was imported.")
                                           .arg(QLatin1String(first), QLatin1String(second)));
        EXPECT_EQ(stored(), QStringList{"26-03-2012|EURUSD|1.31"});
    }
}

// Typed rates: the yen's per 100, stored per yen, shown and saved again unchanged.
TEST_F(ReferenceRatesTest, TypedRatesKeepTheYenPerHundred) {
    // A day without rates still offers the three pairs at 0, ready to be typed over.
    const QList<masters::ReferenceRate> empty = masters::showReferenceRates(session, day);
    QStringList pairs;
    for (const masters::ReferenceRate& r : empty)
        pairs << QStringLiteral("%1 %2").arg(r.symbol).arg(r.rate);
    EXPECT_EQ(pairs, (QStringList{"EURUSD 0", "GBPUSD 0", "USDJPY 0"}));

    const QString user = session.vars.loginUserId;
    // The row without a symbol is passed over, its 5 included, and does not refuse the others.
    ASSERT_EQ(masters::saveReferenceRates(
                  session, day, QStringLiteral("NSE"), user,
                  {{QStringLiteral("EURUSD"), 70.1234}, {QString(), 5}, {QStringLiteral("USDJPY"), 62.5}})
                  .outcome,
              Outcome::Done);
    EXPECT_EQ(stored(), (QStringList{"26-03-2012|EURUSD|70.1234", "26-03-2012|USDJPY|0.625"}));
    const QList<masters::ReferenceRate> shown = masters::showReferenceRates(session, day);
    // Once the day has rates only those are shown, without GBPUSD at 0, so the yen is at index 1.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_DOUBLE_EQ(shown[1].rate, 62.5);
    // Showing multiplies the yen by 100 and saving divides it again. If only one of them did,
    // every show and save would shift the rate a hundredfold.
    ASSERT_EQ(masters::saveReferenceRates(session, day, QStringLiteral("NSE"), user, shown).outcome, Outcome::Done);
    EXPECT_EQ(stored(), (QStringList{"26-03-2012|EURUSD|70.1234", "26-03-2012|USDJPY|0.625"}));

    // A null date is refused before anything is written, so the two rows stay.
    const RunResult missing = masters::saveReferenceRates(session, QDate(), QStringLiteral("NSE"), user, shown);
    EXPECT_EQ(missing.message.text, QStringLiteral("Trade Date is Missing!"));
    EXPECT_EQ(stored().size(), 2);
}

}  // namespace
