/*
 * Hands the import files with faulty lines, or with no lines, and checks that it refuses them
 * whole: good lines in the same file are not stored and contracts held before stay. The cases sit
 * in local tables, each run by one loop that writes the file, imports it and searches the message
 * for the expected fragment. The tests reach a reader by exchange name through import(), or by
 * layout through importLayout(), which NCDEX needs because no exchange name leads to it. Expected
 * reasons are literal text, so rewording a message in the importer means changing them here too.
 */
#include "ContractFiles.h"

using namespace velto;
using namespace velto::test;

namespace {

class ContractImportFaultsTest : public ContractTest {};

// One faulty line of each kind a layout can have, put after a good line: the
// import refuses the file, the contract table stays as it was, and the
// message names the file, the line and the reason.
TEST_F(ContractImportFaultsTest, AFileWithAFaultyLineLoadsNothing) {
    // At 25 characters this is five over the 20 a symbol may have; the last case below spells out
    // the same 25 letters in its reason.
    const QString tooLong(25, u'X');
    // The line builders take plain char pointers, so the bytes need a named owner that lives until
    // the table is built; a pointer into a temporary would dangle.
    const QByteArray longSymbol = tooLong.toLatin1();
    const char* const lng = longSymbol.constData();
    // The number of fields "needed" is the highest one the reader uses, not the width of a full
    // line: nse() builds 7 fields but 4 suffice, mcx() 52 against 50, bse() 55 against 52. Faults
    // in reading a field are reported by its number, while faults in a value to be stored are
    // reported by its column, as with the nine-digit lot that does not fit MKTLOT. An empty
    // denominator counts as 0 and is refused like a written one.
    const struct {
        const char* exchange;
        // Both BSE layouts go by the same exchange name, so this flag alone tells them apart: a
        // line needs 52 fields under one and 6 under the other.
        bool newBse;
        QStringList lines;  // the faulty line is the last
        // Decoded as Latin-1, like the lines themselves, so that the bytes C9 and C8 of one case
        // come out as the same two characters on both sides.
        const char* reason;
    } cases[] = {
        {"NSE",
         false,
         {nse("FUTCUR", "EURINR", "29-12-2009"), QStringLiteral("1001,FUTCUR,USDINR")},
         "4 fields needed, 3 found"},
        {"NSE",
         false,
         {nse("FUTCUR", "EURINR", "29-12-2009"), nse("FUTCUR", "USDINR", "31-02-2009")},
         "field 4: \"31-02-2009\" is no date"},
        {"NSE", false, {QStringLiteral("TOKEN,INSTRUMENT,SYMBOL,EXPIRY")}, "field 4: \"EXPIRY\" is no date"},
        {"NSE", false, {nse("FUTCUR", "EURINR", "29-12-2009"), QString()}, "empty line"},
        {"NSE",
         false,
         {nse("FUTCUR", "EURINR", "29-12-2009"), nse("FUTCUR", lng, "29-12-2009")},
         "is longer than 20 characters"},
        // A pair the program does not know gets no guessed lot: only a layout
        // that gives lots may bring it.
        {"NSE",
         false,
         {nse("FUTCUR", "EURINR", "29-12-2009"), nse("OPTCUR", "USDINR\xC9\xC8", "29-12-2009")},
         "SYMBOL: \"USDINR\xC9\xC8\" is no currency pair this program knows the lot of"},
        {"NSE",
         false,
         {nse("FUTCUR", "EURINR", "29-12-2009"), nse("FUTCUR", "XAUINR", "29-12-2009")},
         "SYMBOL: \"XAUINR\" is no currency pair this program knows the lot of"},
        {"MCX",
         false,
         {mcx("FUTCUR", "EURINR", "29-DEC-09"), QStringLiteral("FUTCUR,1,,,USDINR")},
         "50 fields needed, 5 found"},
        {"MCX",
         false,
         {mcx("FUTCUR", "EURINR", "29-DEC-09"), mcx("FUTCUR", "USDINR", "29-12-2009")},
         "field 10: \"29-12-2009\" is no date"},
        {"MCX",
         false,
         {mcx("FUTCUR", "EURINR", "29-DEC-09"), mcx("FUTCUR", "USDINR", "29-DEC-09", "ONE")},
         "field 19: \"ONE\" is no number"},
        // Read by its leading digits, a multiplier "5x" multiplied by 5.
        {"MCX",
         false,
         {mcx("FUTCUR", "EURINR", "29-DEC-09"), mcx("FUTCUR", "USDINR", "29-DEC-09", "1000", "5x")},
         "field 49: \"5x\" is no number"},
        {"MCX",
         false,
         {mcx("FUTCUR", "EURINR", "29-DEC-09"), mcx("FUTCUR", "USDINR", "29-DEC-09", "1000", "1", "0")},
         "field 50: the multiplier's denominator is 0"},
        {"MCX",
         false,
         {mcx("FUTCUR", "EURINR", "29-DEC-09"), mcx("FUTCOM", "GOLD", "29-DEC-09", "1", "1", "")},
         "field 50: the multiplier's denominator is 0"},
        {"MCX",
         false,
         {mcx("FUTCUR", "EURINR", "29-DEC-09"), mcx("FUTCUR", "USDINR", "29-DEC-09", "123456789")},
         "MKTLOT: 123456789 is too large for NUMBER(8)"},
        {"NMCE",
         false,
         {nmce("GOLDDEC2009", "1", "100", "05-12-2009"), QStringLiteral("1|2|3")},
         "19 fields needed, 3 found"},
        {"NMCE",
         false,
         {nmce("GOLDDEC2009", "1", "100", "05-12-2009"), nmce("GOLDJAN2010", "1", "100", "5-JAN-2010")},
         "field 19: \"5-JAN-2010\" is no date"},
        {"NMCE",
         false,
         {nmce("GOLDDEC2009", "1", "100", "05-12-2009"), nmce("GOLDJAN2010", "1", "1O0", "05-01-2010")},
         "field 11: \"1O0\" is no number"},
        {"NMCE",
         false,
         {nmce("GOLDDEC2009", "1", "100", "05-12-2009"), nmce("GOLDJAN2010", "10kg", "100", "05-01-2010")},
         "field 9: \"10kg\" is no number"},
        {"NMCE",
         false,
         {nmce("GOLDDEC2009", "1", "100", "05-12-2009"), nmce("GOLD", "1", "100", "05-12-2009")},
         "field 6: contract code \"GOLD\" is shorter than 7 characters"},
        {"BSE",
         false,
         {QStringLiteral("HEADING"), bse("FUTCUR", "EURINR", "29-DEC-09", "FF", "1", "1000"),
          QStringLiteral("1,2,FUTCUR,USDINR")},
         "52 fields needed, 4 found"},
        {"BSE",
         false,
         {QStringLiteral("HEADING"), bse("FUTCUR", "USDINR", "29-DEC", "FF", "1", "1000")},
         "field 7: \"29-DEC\" is no date"},
        {"BSE",
         false,
         {QStringLiteral("HEADING"), bse("FUTCUR", "USDINR", "29-DEC-09", "FF", "1", "1000 lots")},
         "field 52: \"1000 lots\" is no number"},
        {"BSE",
         false,
         {QStringLiteral("HEADING"), bse("FUTCUR", "USDINR", "29-DEC-09", "FF", "1.5.0", "1000")},
         "field 31: \"1.5.0\" is no number"},
        {"BSE",
         false,
         {QStringLiteral("HEADING"), bse("FUTCUR", "EURINR", "29-DEC-09", "FF", "1", "1000"), QString()},
         "empty line"},
        {"BSE",
         false,
         {QStringLiteral("HEADING"), bse("FUTCUR", "USDINR", "29-DEC-09", "FFF", "1", "1000")},
         "OPTIONTYPE: \"FFF\" is longer than 2 characters"},
        {"BSE",
         true,
         {QStringLiteral("HEADING"), bseNew("FUTCUR", "EURINR", "29-DEC-2009", "FF"),
          QStringLiteral("1,FUTCUR,USDINR")},
         "6 fields needed, 3 found"},
        {"BSE",
         true,
         {QStringLiteral("HEADING"), bseNew("FUTCUR", "USDINR", "29-DEC-09", "FF")},
         "field 4: \"29-DEC-09\" is no date (DD-MON-YYYY)"},
        {"BSE",
         true,
         {QStringLiteral("HEADING"), bseNew("FUTCUR", "EURINR", "29-DEC-2009", "FF"), QString()},
         "empty line"},
        {"BSE",
         true,
         {QStringLiteral("HEADING"), bseNew("FUTCUR", "EURINR", "29-DEC-2009", "FF"),
          bseNew("FUTCUR", "usdinr", "29-DEC-2009", "FF")},
         "SYMBOL: \"usdinr\" is no currency pair this program knows the lot of"},
        {"BSE",
         true,
         {QStringLiteral("HEADING"), bseNew("FUTCUR", lng, "29-DEC-2009", "FF")},
         "SYMBOL: \"XXXXXXXXXXXXXXXXXXXXXXXXX\" is longer than 20 characters"},
    };
    for (const auto& c : cases) {
        // One held contract makes the table non-empty, so that a refused import which cleared it
        // would be noticed as well as one which added to it.
        addContract("NSE", "FUTCURGBPINR29DEC2009", "GBPINR", {2009, 12, 29}, 1000, 1);
        const QList<StoredContract> before = contracts();
        // The file is named after the exchange, for example BSE.csv, which is the name looked for
        // in the message; each case overwrites the file of an earlier one.
        const RunResult result = import(QString::fromLatin1(c.exchange), c.lines, c.newBse);
        const QString message = result.message.text;
        EXPECT_EQ(result.outcome, Outcome::Refused) << c.reason;
        EXPECT_EQ(result.rows, 0) << c.reason;
        // Exactly one bad line means that neither the good line nor a BSE heading before it was
        // blamed.
        EXPECT_EQ(result.badLines.count(), 1) << c.reason << "\n" << message.toStdString();
        EXPECT_EQ(contracts().size(), before.size()) << c.reason;
        EXPECT_TRUE(message.contains(QString::fromLatin1(c.exchange) + QStringLiteral(".csv")))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("Line %1: ").arg(c.lines.size()))) << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromLatin1(c.reason))) << message.toStdString();
        EXPECT_EQ(result.message.title, ui::applicationTitle());
        // Clears the table so that the next case again starts with a single held contract instead
        // of a growing pile of copies.
        db().execute(QStringLiteral("DELETE FROM %1").arg(session.table(tables::CUCONTRACTS)));
    }
}

TEST_F(ContractImportFaultsTest, NcdexFaultsToo) {
    // Each ncdex() line departs from a valid one in a single argument, so the reason can come from
    // that field alone. The long symbol has 23 characters: four words of five and three blanks.
    const struct {
        QString line;
        const char* reason;
    } cases[] = {
        {QStringLiteral("N1,FUTCOM,CHANA,20-12-2009"), "29 fields needed, 4 found"},
        {ncdex("CHANA", "2009-12-20"), "field 4: \"2009-12-20\" is no date"},
        {ncdex("CHANA", "20-12-2009", "1", "10", "x"), "field 21: \"x\" is no number"},
        {ncdex("CHANA", "20-12-2009", "1", "0"), "field 9: the multiplier's denominator is 0"},
        {ncdex("CHANA", "20-12-2009", "1", "ten"), "field 9: \"ten\" is no number"},
        {QString(), "empty line"},
        {ncdex("CHANA CHANA CHANA CHANA", "20-12-2009"),
         "SYMBOL: \"CHANA CHANA CHANA CHANA\" is longer than 20 characters"},
    };
    for (const auto& c : cases) {
        // The GUARSEED line in front is valid and expires a month after the business date, so by
        // itself it would be stored; the empty table afterwards shows that it was held back.
        const RunResult result =
            importLayout(masters::ContractLayout::Ncdex, {ncdex("GUARSEED", "20-12-2009"), c.line});
        EXPECT_EQ(result.outcome, Outcome::Refused) << c.reason;
        // The line number and the reason are matched as one string, so nothing may stand between
        // them in the message.
        EXPECT_TRUE(result.message.text.contains(QStringLiteral("Line 2: ") + QString::fromLatin1(c.reason)))
            << result.message.text.toStdString();
        EXPECT_TRUE(contracts().isEmpty()) << c.reason;
    }
}

// An empty file (one cut off in the download) imports nothing and says so,
// whatever its layout.
TEST_F(ContractImportFaultsTest, AnEmptyFileSaysSoAndImportsNothing) {
    using masters::ContractLayout;
    // An empty list gives a file of zero bytes. That differs from a list holding one empty string,
    // which writes a bare line end and is reported as "empty line" by layouts that refuse such
    // lines.
    const struct {
        ContractLayout layout;
        QStringList lines;
        const char* text;
    } cases[] = {
        {ContractLayout::Nse, {}, " is empty."},    {ContractLayout::Mcx, {}, " is empty."},
        {ContractLayout::Nmce, {}, " is empty."},   {ContractLayout::Ncdex, {}, " is empty."},
        {ContractLayout::BseOld, {}, " is empty."}, {ContractLayout::BseNew, {}, " is empty."},
    };
    addContract("NSE", "FUTCURGBPINR29DEC2009", "GBPINR", {2009, 12, 29}, 1000, 1);
    const QList<StoredContract> before = contracts();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const RunResult result = importLayout(c.layout, c.lines);
        EXPECT_EQ(result.outcome, Outcome::Refused);
        EXPECT_TRUE(result.failed());
        EXPECT_EQ(result.rows, 0);
        // The message opens with a path in a temporary folder that changes with each run, so only
        // its end is compared.
        EXPECT_TRUE(result.message.text.endsWith(QStringLiteral("contracts.csv") + QString::fromLatin1(c.text)))
            << result.message.text.toStdString();
        EXPECT_EQ(contracts().size(), before.size());
    }
}

TEST_F(ContractImportFaultsTest, EveryBadLineIsCountedAndTheFirstTenShown) {
    QStringList lines;
    for (int i = 0; i < 12; ++i)
        lines << nse("FUTCUR", "USDINR", "no date") << nse("FUTCUR", "EURINR", "29-12-2009");
    const RunResult result = import(QStringLiteral("NSE"), lines);
    EXPECT_EQ(result.badLines.count(), 12);
    EXPECT_TRUE(result.message.text.startsWith(QStringLiteral("Nothing was imported: ")));
    EXPECT_TRUE(result.message.text.contains(QStringLiteral("has 12 faulty line(s).")));
    // Ten of the 12 faults are listed, which leaves 2 for the closing words.
    EXPECT_TRUE(result.message.text.endsWith(QStringLiteral("and 2 more")));
    EXPECT_TRUE(contracts().isEmpty());
}

}  // namespace
