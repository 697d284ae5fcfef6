#include "Modal.h"
#include "TradeFixture.h"
#include "common/screens/Dup_Check.h"
#include "platform/files/FileNames.h"
#include "trades/positions/PositionImport.h"
#include "trades/screens/PS03Imp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

#include <map>

namespace velto::test {
namespace {

using trades::PositionImport;
using trades::PositionImportRequest;
using trades::PositionImportResult;
using trades::PositionLayout;

// A line of NSE's PS03 file of the fixture's day, as the exchange writes it:
// 37 fields, a USDINR future of client CL001, 4 bought brought forward, 1
// sold on the day, settled at 51.2575. `changes` replace fields by number.
QString nseLine(std::map<int, QString> changes = {}) {
    QStringList f(37, QStringLiteral("0"));
    const std::map<int, QString> base{{0, "26-Mar-2012"},  {1, "F"},       {2, "C"},     {3, "M50302"},  {4, "M"},
                                      {5, "12345"},        {6, "C"},       {7, "CL001"}, {8, "FUTCUR"},  {9, "USDINR"},
                                      {10, "28-Mar-2012"}, {12, "FF"},     {14, "4"},    {15, "204000"}, {20, "1"},
                                      {21, "51250"},       {32, "51.2575"}};
    for (const auto& [index, value] : base)
        f[index] = value;
    for (const auto& [index, value] : changes)
        f[index] = value;
    return f.join(QLatin1Char(','));
}

// The same position in the clearing corporation's layout: three fields more,
// the expiry in field 11 and the quantities from field 17 on.
QString nclLine(std::map<int, QString> changes = {}) {
    QStringList f = nseLine().split(QLatin1Char(','));
    f.insert(10, QStringLiteral("USDINR FUT"));
    f.insert(15, QStringLiteral("0"));
    f.insert(16, QStringLiteral("0"));
    for (const auto& [index, value] : changes)
        f[index] = value;
    return f.join(QLatin1Char(','));
}

const QString kNclHeading = QStringLiteral(
    "Pos Dt,Segment Indicator,Settlement Type,Clearing Member Code,Member Type,Trading Member Code,Account "
    "Type,Client Account Code,Instrument Type,Symbol,Contract Descriptor,Expiry date,Strike Price,Option "
    "Type,CA Level,Underlying Price,Contract Multiplier,Brought Forward Long Quantity");

// A line of `count` fields "0" with these fields set.
QString lineOf(int count, const std::map<int, QString>& fields) {
    QStringList f(count, QStringLiteral("0"));
    for (const auto& [index, value] : fields)
        f[index] = value;
    return f.join(QLatin1Char(','));
}

class PositionImportTest : public TradeFixture {
protected:
    PositionImportTest() {
        if (count(tables::USERFILE, QStringLiteral("USERID = 'ADMIN'")) == 0)
            insert(tables::USERFILE, {{"USERID", "ADMIN"}});
    }

    PositionImportResult run(const PositionLayout& layout, const QStringList& lines, bool interestFutures = false,
                             bool answer = true) {
        PositionImportRequest r;
        r.layout = layout;
        r.date = kDay;
        r.path = lines.isEmpty() ? QString() : writeLines(lines, QStringLiteral("PS03_%1.CSV").arg(++files_));
        r.deleteOnly = lines.isEmpty();
        r.interestFutures = interestFutures;
        r.companyName = companyName;
        r.userId = QStringLiteral("ADMIN");
        asked_ = false;
        return PositionImport(session).run(r, [&] {
            asked_ = true;
            return answer;
        });
    }
    PositionImportResult nse(const QStringList& lines, bool futirc = false, bool answer = true) {
        return run(trades::nsePositionLayout(), lines, futirc, answer);
    }
    qint64 positions(const QString& where = {}, const db::Params& params = {}) {
        return count(tables::CUPOSITION, where, params);
    }

    QString companyName = QStringLiteral("DEMO BROKING");
    bool asked_ = false;
    int files_ = 0;
};

TEST_F(PositionImportTest, BothNseLayoutsStoreTheLineAsTheContractMasterNamesIt) {
    const struct {
        const char* name;
        PositionLayout layout;
        QStringList lines;
    } cases[] = {
        {"exchange file, lower-case month and blanks",
         trades::nsePositionLayout(),
         {nseLine({{8, " FUTCUR "}, {9, "USDINR "}, {10, "28-mar-2012"}})}},
        {"clearing corporation file after its heading",
         trades::nclNsePositionLayout(),
         {kNclHeading, nclLine({{8, " FUTCUR "}, {11, "28-mar-2012"}})}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PositionImportResult result = run(c.layout, c.lines);
        ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
        EXPECT_EQ(result.message.text, QStringLiteral("Position File Imported"));
        EXPECT_EQ(result.linesRead, 1);
        EXPECT_EQ(positions(), 1);
        EXPECT_EQ(positions(QStringLiteral("PDATE = ? AND EXCHANGE = 'NSE' AND CONTNAME = ? AND EXPIRY_DATE = ? AND "
                                           "INSTRUMENT_TYPE = ' FUTCUR ' AND CLIENTCD = 'CL001' AND BFLONGQTY = 4 "
                                           "AND SOPEN_QTY = 1 AND SOPEN_VAL = 51250 AND SETTPRICE = 51.2575 AND "
                                           "STRIKE_PRICE = 0 AND OPTIONTYPE = 'FF' AND TMCODE = '12345'"),
                            db::Params{kDay, kContract, kExpiry}),
                  1);
    }
}

TEST_F(PositionImportTest, TheOtherExchangesLayoutsStoreTheirFieldsAndFixedValues) {
    const struct {
        const char* name;
        PositionLayout layout;
        QStringList lines;
        const char* exchange;
        const char* where;  // what sets the layout's row apart
    } cases[] = {
        {"MCX-SX: a blank number 0, fixed futures columns",
         trades::mcxPositionLayout(),
         {lineOf(31, {{0, "26MAR2012"},
                      {4, "CL001"},
                      {5, "FUTCUR"},
                      {6, "USDINR"},
                      {7, "28mar2012"},
                      {10, "4"},
                      {14, "3"},
                      {16, ""},
                      {29, "51.2575"},
                      {30, "-12.5"}})},
         "MCX",
         "SEG_IND = 'F' AND SETT_TYPE = 'C' AND MEMTYPE = 'M' AND OPTIONTYPE = 'FF' AND STRIKE_PRICE = 0 AND "
         "BFLONGQTY = 4 AND BOPEN_QTY = 3 AND SOPEN_QTY = 0 AND MTMSETT_VAL = -12.5 AND CLOSPRICE IS NULL"},
        {"NCDEX: any day-first date, the price twice",
         trades::ncdexPositionLayout(),
         {lineOf(35, {{0, "26-03-2012"},
                      {7, "CL001"},
                      {8, "FUTCUR"},
                      {9, "USDINR"},
                      {10, "28-mar-2012"},
                      {18, " "},
                      {32, "51.2575"},
                      {34, "7"}})},
         "NCDEX",
         "CLOSPRICE = 51.2575 AND OPTIONTYPE = 'FF' AND BOPEN_QTY = 0 AND MTMSETT_VAL = 7"},
        {"USE: instrument from its code, empty option type as FX",
         trades::usePositionLayout(),
         {lineOf(39, {{0, "26/Mar/2012"},
                      {7, "CL001"},
                      {9, "USDFUT"},
                      {10, "USDINR "},
                      {11, "28.MAR.2012"},
                      {13, ""},
                      {34, "51.2575"},
                      {38, "9"}})},
         "USE",
         "OPTIONTYPE = 'FX' AND SYMBOL = 'USDINR ' AND EXASVAL = 9"},
        {"BSE: blanks in the expiry",
         trades::bsePositionLayout(),
         {nseLine({{10, "28 Mar  2012"}, {13, "2"}})},
         "BSE",
         "CALEVEL = 2 AND OPTIONTYPE = 'FF'"},
        {"ICCL: no corporate-action level",
         trades::icclPositionLayout(),
         {nclLine({{11, "28-MAR-2012"}, {14, "2"}})},
         "BSE",
         "CALEVEL IS NULL AND BFLONGQTY = 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PositionImportResult result = run(c.layout, c.lines);
        ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
        EXPECT_EQ(result.message.text, QStringLiteral("Position File Imported"));
        EXPECT_EQ(positions(QStringLiteral("EXCHANGE = ?"), db::Params{c.exchange}), 1);
        EXPECT_EQ(positions(QStringLiteral("EXCHANGE = ? AND PDATE = ? AND CONTNAME = ? AND EXPIRY_DATE = ? AND "
                                           "INSTRUMENT_TYPE = 'FUTCUR' AND CLIENTCD = 'CL001' AND SETTPRICE = "
                                           "51.2575 AND ") +
                                QLatin1String(c.where),
                            db::Params{c.exchange, kDay, kContract, kExpiry}),
                  1);
    }
}

TEST_F(PositionImportTest, UseNamesFuturesOnlyByASixCharacterCodeEndingInFut) {
    const struct {
        const char* code;
        const char* instrument;
    } cases[] = {
        {"USDFUT", "FUTCUR"}, {"USDOPT", "OPTCUR"}, {"usdfut", "OPTCUR"}, {"USDFUTX", "OPTCUR"}, {"FUTUSD", "OPTCUR"}};
    QStringList lines;
    for (const auto& c : cases)
        lines << lineOf(39, {{0, "26-Mar-2012"}, {7, c.code}, {9, c.code}, {10, "USDINR"}, {11, "28-Mar-2012"}});
    ASSERT_EQ(run(trades::usePositionLayout(), lines).outcome, Outcome::Done);
    for (const auto& c : cases)
        EXPECT_EQ(positions(QStringLiteral("CLIENTCD = ? AND INSTRUMENT_TYPE = ? AND CONTNAME = ?"),
                            db::Params{c.code, c.instrument, QLatin1String(c.instrument) + "USDINR28MAR2012"}),
                  1)
            << c.code;
}

TEST_F(PositionImportTest, EachFutircSideIsAskedAboutReplacedAndStoredApart) {
    const QStringList file{nseLine(), nseLine({{8, "FUTIRC"}, {9, "NSE10Y"}}), nseLine({{7, "CL002"}})};
    ASSERT_EQ(nse(file).outcome, Outcome::Done);
    EXPECT_FALSE(asked_);
    EXPECT_EQ(positions(), 2);
    const PositionImportResult futirc = nse(file, true);
    ASSERT_EQ(futirc.outcome, Outcome::Done);
    EXPECT_FALSE(asked_) << "the FUTIRC side of the date had no rows yet";
    EXPECT_EQ(futirc.linesRead, 3) << "lines of the other side are counted too";
    EXPECT_EQ(futirc.rows, 1);
    EXPECT_EQ(positions(QStringLiteral("INSTRUMENT_TYPE = 'FUTIRC'")), 1);

    // The clearing corporation's file replaces the exchange file's rows of the side.
    const PositionImportResult ncl = run(trades::nclNsePositionLayout(), {kNclHeading, nclLine()});
    ASSERT_EQ(ncl.outcome, Outcome::Done);
    EXPECT_TRUE(asked_);
    EXPECT_EQ(positions(QStringLiteral("INSTRUMENT_TYPE <> 'FUTIRC'")), 1);
    EXPECT_EQ(positions(QStringLiteral("INSTRUMENT_TYPE = 'FUTIRC'")), 1);

    // Declining the question changes nothing and counts as a refusal.
    const PositionImportResult declined = nse(file, false, false);
    EXPECT_TRUE(asked_);
    EXPECT_TRUE(declined.failed());
    EXPECT_EQ(positions(), 2);

    const PositionImportResult deleted = nse({}, true);
    EXPECT_EQ(deleted.outcome, Outcome::Done);
    EXPECT_EQ(deleted.message.text, QStringLiteral("Import Cancelled Successfully"));
    EXPECT_EQ(positions(QStringLiteral("INSTRUMENT_TYPE = 'FUTIRC'")), 0);
    EXPECT_EQ(positions(), 1);
}

TEST_F(PositionImportTest, ABadLineLeavesTheDatesRowsAsTheyWereAndIsNamed) {
    ASSERT_EQ(nse({nseLine(), nseLine({{7, "CL002"}})}).outcome, Outcome::Done);
    const struct {
        const char* name;
        QString line;
        const char* reason;
    } cases[] = {
        {"short line", nseLine().section(QLatin1Char(','), 0, 35), "37"},
        {"number that does not read", nseLine({{14, "4x"}}), "Field 15"},
        {"empty number", nseLine({{20, ""}}), "Field 21"},
        {"expiry that does not read", nseLine({{10, "31-Feb-2012"}}), "Field 11"},
        {"another date than line 1", nseLine({{0, "27-Mar-2012"}}), "a line of 27-03-2012 in an import of 26-03-2012"},
        {"value too wide", nseLine({{1, "FUTURE"}}), "SEG_IND"},
        {"the position of line 1 again", nseLine({{7, "CL003"}, {14, "5"}}), "repeats line 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PositionImportResult result = nse({nseLine({{7, "CL003"}}), c.line});
        EXPECT_EQ(result.outcome, Outcome::Refused);
        EXPECT_TRUE(result.failed());
        EXPECT_TRUE(result.message.text.contains(QStringLiteral("Line 2"))) << result.message.text.toStdString();
        EXPECT_TRUE(result.message.text.contains(QLatin1String(c.reason))) << result.message.text.toStdString();
        EXPECT_TRUE(result.message.text.contains(QStringLiteral("PS03_"))) << result.message.text.toStdString();
        EXPECT_EQ(positions(), 2);
        EXPECT_EQ(positions(QStringLiteral("CLIENTCD = 'CL003'")), 0);
    }
}

// Older versions read these two files' figures by their leading number: "3
// lots" was a position of 3 and "x" none.
TEST_F(PositionImportTest, McxSxAndNcdexFiguresWithTextInThemAreBadLinesNamingTheirField) {
    const std::map<int, QString> mcx{{0, "26MAR2012"}, {4, "CL001"}, {5, "FUTCUR"}, {6, "USDINR"}, {7, "28mar2012"}};
    const std::map<int, QString> ncdex{
        {0, "26-03-2012"}, {7, "CL001"}, {8, "FUTCUR"}, {9, "USDINR"}, {10, "28-mar-2012"}};
    const auto with = [](std::map<int, QString> fields, int index, const char* text) {
        fields[index] = QLatin1String(text);
        return fields;
    };
    const struct {
        const char* name;
        PositionLayout layout;
        QString line;
        const char* reason;
    } cases[] = {
        {"MCX-SX quantity", trades::mcxPositionLayout(), lineOf(31, with(mcx, 14, "3 lots")), "Field 15"},
        {"MCX-SX value", trades::mcxPositionLayout(), lineOf(31, with(mcx, 30, "-12.5x")), "Field 31"},
        {"NCDEX quantity", trades::ncdexPositionLayout(), lineOf(35, with(ncdex, 18, "x")), "Field 19"},
        {"NCDEX price", trades::ncdexPositionLayout(), lineOf(35, with(ncdex, 32, "51.25x")), "Field 33"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PositionImportResult result = run(c.layout, {c.line});
        EXPECT_EQ(result.outcome, Outcome::Refused);
        EXPECT_TRUE(result.message.text.contains(QLatin1String(c.reason))) << result.message.text.toStdString();
        EXPECT_EQ(positions(), 0);
    }
}

// A file without a position would otherwise replace the day by nothing.
TEST_F(PositionImportTest, AFileWithoutAPositionIsEmptyAndLeavesTheDay) {
    ASSERT_EQ(nse({nseLine()}).outcome, Outcome::Done);
    const struct {
        const char* name;
        PositionLayout layout;
        QStringList lines;
    } cases[] = {
        {"no byte", trades::nsePositionLayout(), {}},
        {"blank lines", trades::nsePositionLayout(), {QString(), QStringLiteral("  ")}},
        {"the clearing corporation's heading alone", trades::nclNsePositionLayout(), {kNclHeading}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PositionImportRequest r;
        r.layout = c.layout;
        r.date = kDay;
        r.path = writeLines(c.lines, QStringLiteral("EMPTY.CSV"));
        r.userId = QStringLiteral("ADMIN");
        const PositionImportResult result = PositionImport(session).run(r, [] { return true; });
        EXPECT_EQ(result.outcome, Outcome::Refused);
        EXPECT_TRUE(result.message.text.contains(QStringLiteral("EMPTY.CSV is empty; nothing was imported.")))
            << result.message.text.toStdString();
        EXPECT_EQ(positions(), 1);
    }
}

TEST_F(PositionImportTest, RefusalsBeforeTheLoadChangeNothing) {
    ASSERT_EQ(nse({nseLine()}).outcome, Outcome::Done);
    const PositionImportResult otherDay = nse({nseLine({{0, "27-Mar-2012"}})});
    EXPECT_TRUE(otherDay.failed());
    EXPECT_EQ(otherDay.message.text, QStringLiteral("File Doesn't Belong to given Date"));
    const PositionImportResult noDate = nse({nseLine({{0, "Pos Dt"}})});
    EXPECT_TRUE(noDate.failed()) << "the exchange file has no heading";

    PositionImportRequest missing;
    missing.layout = trades::nsePositionLayout();
    missing.date = kDay;
    missing.path = folder.filePath(QStringLiteral("none.csv"));
    missing.userId = QStringLiteral("ADMIN");
    const PositionImportResult absent = PositionImport(session).run(missing, [] { return true; });
    EXPECT_TRUE(absent.failed());
    EXPECT_EQ(absent.message.text, QStringLiteral("Invalid or Missing File!"));

    // A locked date stops the day's batch: it is a refusal, not a quiet skip.
    db().execute(
        QStringLiteral("UPDATE %1 SET DATABLOCKDATE = ? WHERE EXCHANGE = 'NSE'").arg(session.table(tables::CUPARA)),
        db::Params{kDay});
    const PositionImportResult locked = nse({nseLine({{7, "CL002"}})});
    EXPECT_TRUE(locked.failed());
    EXPECT_EQ(locked.message.text, QStringLiteral("Data is Locked for this date! Contact ADMIN to Release Lock "));
    EXPECT_EQ(positions(QStringLiteral("CLIENTCD = 'CL001'")), 1);
    EXPECT_EQ(positions(), 1);
}

TEST_F(PositionImportTest, QutavMapsCustodiansThenTradingMembersOverTheWholeDate) {
    companyName = QStringLiteral("QUTAV SECURITIES");
    insert(tables::TM_CUST, {{"CPCODE", "CP1"}, {"CLIENTID", "CL900"}, {"EXCHANGE", "NSE"}});
    insert(tables::TM_CUST, {{"CPCODE", "CPBSE"}, {"CLIENTID", "CL901"}, {"EXCHANGE", "BSE"}});
    insert(tables::TMMASTER, {{"TMID", "TM7"}, {"CLIENTID", "CL700"}, {"EXCHANGE", "NSE"}});
    insert(tables::TMMASTER, {{"TMID", "TM8"}, {"CLIENTID", "CL800"}, {"EXCHANGE", "NSE"}, {"UCC", "U1"}});
    ASSERT_EQ(nse({nseLine({{8, "FUTIRC"}, {5, "TM7"}, {7, "0"}})}, true).outcome, Outcome::Done);
    const PositionImportResult result = nse({nseLine({{5, "CP1"}}), nseLine({{5, "CPBSE"}, {7, "CL005"}}),
                                             nseLine({{5, "TM8"}, {7, "0"}}), nseLine({{5, "OTHER"}})});
    ASSERT_EQ(result.outcome, Outcome::Done) << result.message.text.toStdString();
    const struct {
        const char* tmcode;
        const char* client;  // nullptr: empty
    } cases[] = {{"CP1", "CL900"}, {"CPBSE", nullptr}, {"TM7", "CL700"}, {"TM8", nullptr}, {"OTHER", "CL001"}};
    for (const auto& c : cases)
        EXPECT_EQ(positions(c.client ? QStringLiteral("TMCODE = ? AND CLIENTCD = ?")
                                     : QStringLiteral("TMCODE = ? AND CLIENTCD IS NULL"),
                            c.client ? db::Params{c.tmcode, c.client} : db::Params{c.tmcode}),
                  1)
            << c.tmcode;

    // A custodian with two clients of the exchange rolls the import back.
    insert(tables::TM_CUST, {{"CPCODE", "CP1"}, {"CLIENTID", "CL999"}, {"EXCHANGE", "NSE"}});
    const PositionImportResult duplicate = nse({nseLine({{5, "CP1"}, {7, "CL006"}})});
    EXPECT_EQ(duplicate.outcome, Outcome::Failed);
    EXPECT_EQ(duplicate.message.text, QStringLiteral("Duplicate Entry Exist in Data!"));
    EXPECT_EQ(positions(QStringLiteral("CLIENTCD = 'CL006'")), 0);
    EXPECT_EQ(positions(), 5);
}

// "Position File Import" as a new user meets it: the exchange and the
// clearing box pick the reader, the date proposes the day's file, a second
// import asks before it replaces the day, and "Delete Only" needs no file.
class PS03ImpScreenTest : public PositionImportTest {
protected:
    PS03ImpScreenTest() {
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("MCX"), QStringLiteral("NCDEX"),
                             QStringLiteral("USE"), QStringLiteral("BSE")};
        session.currentExchange = QStringLiteral("NSE");
        session.vars.loginUserId = QStringLiteral("ADMIN");
        session.vars.companyName = companyName;
    }
    void fill(trades::PS03Imp& w, const char* exchange, bool clearing, const QStringList& lines) {
        w.Combo1->setCurrentText(QLatin1String(exchange));
        w.DTP1->setDate(kDay);
        w.Check3->setChecked(clearing);
        w.Text1->setText(writeLines(lines, QStringLiteral("screen_%1.CSV").arg(++files_)));
    }
};

TEST_F(PS03ImpScreenTest, TheExchangeAndItsClearingBoxPickTheReader) {
    const struct {
        const char* exchange;
        bool clearing;
        QStringList lines;
        const char* caption;  // of the clearing box
    } cases[] = {
        {"NSE", false, {nseLine()}, "NCL"},
        {"NSE", true, {kNclHeading, nclLine()}, "NCL"},
        {"MCX", false, {lineOf(31, {{0, "26MAR2012"}, {5, "FUTCUR"}, {6, "USDINR"}, {7, "28MAR2012"}})}, "NCL"},
        {"NCDEX", false, {lineOf(35, {{0, "26-03-2012"}, {8, "FUTCUR"}, {9, "USDINR"}, {10, "28-Mar-2012"}})}, "NCL"},
        {"USE", false, {lineOf(39, {{0, "26-Mar-2012"}, {9, "USDFUT"}, {10, "USDINR"}, {11, "28-Mar-2012"}})}, "NCL"},
        {"BSE", false, {nseLine()}, "ICCL"},
        {"BSE", true, {nclLine()}, "ICCL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.exchange) + (c.clearing ? " clearing" : ""));
        db().execute(QStringLiteral("DELETE FROM %1").arg(table(tables::CUPOSITION)));
        trades::PS03Imp w(session);
        fill(w, c.exchange, c.clearing, c.lines);
        EXPECT_EQ(w.Check3->text(), QLatin1String(c.caption));
        dialogs.messages.clear();
        w.Command2->click();
        EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Position File Imported")});
        EXPECT_EQ(w.Text2->text(), QStringLiteral("1"));
        EXPECT_EQ(positions(QStringLiteral("EXCHANGE = ? AND CONTNAME = ?"), db::Params{c.exchange, kContract}), 1);
        EXPECT_FALSE(w.IMPFLAG);
    }
}

TEST_F(PS03ImpScreenTest, AgainItAsksAndDeleteOnlyNeedsNoFile) {
    trades::PS03Imp w(session);
    fill(w, "NSE", false, {nseLine(), nseLine({{7, "CL002"}})});
    w.Command2->click();
    ASSERT_EQ(positions(), 2);

    // No keeps the day and sets the flag; Yes replaces it.
    fill(w, "NSE", false, {nseLine({{7, "CL003"}})});
    dialogs.messages.clear();
    dialogs.answers = {ui::Answer::No};
    w.Command2->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.last().title, ui::applicationTitle());
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Position File Already Imported for this Date!"));
    EXPECT_EQ(dialogs.last().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(dialogs.last().icon, ui::Icon::None);
    EXPECT_TRUE(w.IMPFLAG);
    EXPECT_EQ(positions(), 2);
    dialogs.answers = {ui::Answer::Yes};
    w.Command2->click();
    EXPECT_EQ(positions(QStringLiteral("CLIENTCD = 'CL003'")), 1);
    EXPECT_EQ(positions(), 1);
    EXPECT_TRUE(w.IMPFLAG) << "kept until the caller clears it";

    w.Check1->setChecked(true);
    w.Text1->setText(folder.filePath(QStringLiteral("none.csv")));
    dialogs.messages.clear();
    dialogs.answers = {ui::Answer::Yes};
    w.Command2->click();
    EXPECT_EQ(dialogs.texts(), (QStringList{QStringLiteral("Position File Already Imported for this Date!"),
                                            QStringLiteral("Import Cancelled Successfully")}));
    EXPECT_EQ(positions(), 0);

    // An exchange without a position file does nothing.
    session.exchanges << QStringLiteral("OTC");
    trades::PS03Imp other(session);
    other.Combo1->setCurrentText(QStringLiteral("OTC"));
    dialogs.messages.clear();
    other.Command2->click();
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(PS03ImpScreenTest, LeavingTheDateProposesTheDaysFileOfNseAndMcx) {
    db().execute(QStringLiteral("UPDATE %1 SET FOLDERS = ?, NSETRDID = '12345' WHERE EXCHANGE IN ('NSE', 'MCX')")
                     .arg(table(tables::CUPARA)),
                 {QStringLiteral("D:\\IMPORT\\")});
    const struct {
        const char* exchange;
        QString proposed;
    } cases[] = {
        {"NSE", files::joinPath(QStringLiteral("D:\\IMPORT"), {QStringLiteral("RIR_PS03_12345_26032012.CSV")})},
        {"MCX", files::joinPath(QStringLiteral("D:\\IMPORT"), {QStringLiteral("MCX-SX_POSITION_12345_20120326.CSV")})},
        {"BSE", QStringLiteral("typed.csv")},
        {"USE", QStringLiteral("typed.csv")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exchange);
        trades::PS03Imp w(session);
        w.Combo1->setCurrentText(QLatin1String(c.exchange));
        w.DTP1->setDate(kDay);
        w.Text1->setText(QStringLiteral("typed.csv"));
        w.DTP1_LostFocus();
        EXPECT_EQ(w.Text1->text(), c.proposed);
    }
}

// A master the mapping finds twice is named, and the duplicate window opens.
TEST_F(PS03ImpScreenTest, DuplicateMastersOpenTheDuplicateWindow) {
    session.vars.companyName = QStringLiteral("QUTAV SECURITIES");
    insert(tables::TM_CUST, {{"CPCODE", "CP1"}, {"CLIENTID", "CL900"}, {"EXCHANGE", "NSE"}});
    insert(tables::TM_CUST, {{"CPCODE", "CP1"}, {"CLIENTID", "CL999"}, {"EXCHANGE", "NSE"}});
    trades::PS03Imp w(session);
    fill(w, "NSE", false, {nseLine({{5, "CP1"}})});
    bool opened = false;
    {
        auto window = test::onModal<Dup_Check>([&](Dup_Check& shown) {
            opened = shown.cboExchange->currentText() == QLatin1String("NSE");
            shown.reject();
        });
        w.Command2->click();
    }
    EXPECT_TRUE(opened);
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Duplicate Entry Exist in Data!")});
    EXPECT_TRUE(w.IMPFLAG);
    EXPECT_EQ(positions(), 0);
}

}  // namespace
}  // namespace velto::test
