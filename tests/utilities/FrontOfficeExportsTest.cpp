/*
 * Writes the front office's files from a small currency book and compares them with lines worked
 * out by hand: positions in several layouts, deposits, the client list and the party master. The
 * first fixture builds the trades, contracts, prices and client settings, and the second adds
 * ledger entries and a folder for the password settings. Most tests change some rows, run an
 * export into a temporary folder and read the result back through linesOf(). Beyond the figures
 * they check that doubled settings rows count nothing twice, that free text cannot break a record,
 * and that a refused export leaves no file. The windows are tried last, over the same exports.
 */
#include "TestFiles.h"
#include "UtilityFixture.h"
#include "platform/files/Files.h"
#include "platform/settings/SettingsFile.h"
#include "utilities/frontoffice/FrontOfficeFiles.h"
#include "utilities/screens/FrontOfficeScreens.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velto;
using namespace velto::utilities::frontoffice;

namespace {

const QDate kAsOn(2024, 6, 20), kExpiry(2024, 6, 26);

// A day of an NSE currency book: a USD future, a JPY future without a
// closing price, an option with two strikes, a EUR future without a market
// lot; brought-forward, carried-forward and closing-out rows; the member's
// own clearing code among the clients.
class FrontOfficeExportsTest : public test::UtilityFixture {
protected:
    // C1's USD position is 5 - 2 - 1 = 2: the ordinary trades and the closing-out row count, while
    // the BF row of 10 and the CF row of -4 do not. Its average is (5 x 83.0 - 2 x 83.2 - 1 x
    // 83.4) / 2 = 82.6, the rate the layouts with an average expect.
    FrontOfficeExportsTest() {
        insert("CUPARTYMST", {{"PAR_CODE", QStringLiteral("C3")}, {"PAR_NAME", QStringLiteral("D'Souza, Ram")}});
        insert("CUPARTYMST", {{"PAR_CODE", QStringLiteral("CM01")}, {"PAR_NAME", QStringLiteral("Own account")}});
        db().execute(QStringLiteral("UPDATE %1 SET COMCMID = ?, NSETRDID = ? WHERE EXCHANGE = ?").arg(table("CUPARA")),
                     {QStringLiteral("CM01"), QStringLiteral("TM9"), QStringLiteral("NSE")});
        db().execute(QStringLiteral("UPDATE %1 SET GROUPCLIENT = ?, GROUPCD = ?, REMARKS = ?").arg(table("CUPARTYMST")),
                     {QStringLiteral("G1"), QStringLiteral("GRP"), QStringLiteral("SAME")});
        // C2 has a dealer but no short code, and CM01 has neither. The layouts differ in what they
        // do then: some fall back on the client code, one leaves the field blank.
        for (auto [client, shortCode, dealer] :
             {std::tuple{"C1", "S1", "D1"}, {"C2", "", "D1"}, {"C3", "S3", "D3"}, {"CM01", "", ""}})
            insert("CUPARTYMST_FIXES", {{"PARTY_CD", QLatin1String(client)},
                                        {"EXCHANGE", QStringLiteral("NSE")},
                                        {"SHORTCODE", QLatin1String(shortCode)},
                                        {"DEALER", QLatin1String(dealer)}});
        contract("FUTCUR", "USDINR", {}, 0, 1, 83.5);
        // No price row is written for the yen future, so its price shows as 0 where a layout
        // prints one, and its closing value stays blank.
        contract("FUTCUR", "JPYINR", {}, 0, 1, {});
        contract("OPTCUR", "USDINR", "CE", 83, 2, 0.25);
        contract("OPTCUR", "USDINR", "CE", 83.5, 2, 0.1);
        // Without a lot there is no contract row, so layouts that count in lots leave this future,
        // and with it client C3, out of the file.
        contract("FUTCUR", "EURINR", {}, 0, {}, 90);
        trade("C1", "FUTCUR", "USDINR", {}, 0, 5, 83.0);
        trade("C1", "FUTCUR", "USDINR", {}, 0, -2, 83.2);
        trade("C1", "FUTCUR", "USDINR", {}, 0, 10, 82.0, "BF");
        trade("C1", "FUTCUR", "USDINR", {}, 0, -4, 82.0, "CF");
        trade("C1", "FUTCUR", "USDINR", {}, 0, -1, 83.4, "CL");
        trade("C2", "FUTCUR", "USDINR", {}, 0, -3, 83.1);
        trade("C1", "FUTCUR", "JPYINR", {}, 0, 2, 0.52);
        trade("C2", "OPTCUR", "USDINR", "CE", 83, 4, 0.2);
        trade("C2", "OPTCUR", "USDINR", "CE", 83.5, -1, 0.15);
        trade("C3", "FUTCUR", "EURINR", {}, 0, 1, 89.0);
        trade("CM01", "FUTCUR", "USDINR", {}, 0, 7, 83.0);
    }
    static QString name(const char* type, const char* symbol, const QString& option, double strike) {
        // The day must agree with kExpiry. A strike of 0 means a future and adds nothing; other
        // strikes are printed in their shortest form, as in "CE83" and "CE83.5".
        return QLatin1String(type) + QLatin1String(symbol) + QStringLiteral("26JUN2024") + option +
               (strike ? QString::number(strike) : QString());
    }
    void contract(const char* type, const char* symbol, const QString& option, double strike, const QVariant& lot,
                  const QVariant& price) {
        const QString n = name(type, symbol, option, strike);
        // A null lot or price drops the whole row instead of storing a null, so the exports meet a
        // contract or a price that is absent.
        if (!lot.isNull())
            insert("CUCONTRACTS", {{"EXCHANGE", QStringLiteral("NSE")}, {"CONTNAME", n}, {"MKTLOT", lot}});
        if (!price.isNull())
            insert("CUDAILYPRICE", {{"EXCHANGE", QStringLiteral("NSE")},
                                    {"CONTNAME", n},
                                    {"WDATE", kAsOn},
                                    {"OPTIONTYPE", option},
                                    {"STRIKEPRICE", strike ? QVariant(strike) : QVariant()},
                                    {"CLOSPRICE", price}});
    }
    void trade(const char* client, const char* type, const char* symbol, const QString& option, double strike,
               int quantity, double price, const char* status = "11", int multiplier = 1000) {
        // Quantities are signed, and a negative one is a sale. The original client id is the
        // client code with an "X" added, so a line shows which of the two it was written from.
        insert("CUTRNMAST", {{"CLIENTCODE", QLatin1String(client)},
                             {"EXCHANGE", QStringLiteral("NSE")},
                             {"TRADE_DATE", kAsOn},
                             {"TRADESTATUS", QLatin1String(status)},
                             {"SECURITYNAME", name(type, symbol, option, strike)},
                             {"INSTRUMENT_TYPE", QLatin1String(type)},
                             {"SYMBOL", QLatin1String(symbol)},
                             {"EXPIRYDATE", kExpiry},
                             {"OPTIONTYPE", option},
                             {"STRIKEPRICE", strike ? QVariant(strike) : QVariant()},
                             {"TRN_QTY", quantity},
                             {"TRADEPRICE", price},
                             {"MULTIPLIER", multiplier},
                             {"ORGCLIENTID", QLatin1String(client) + QStringLiteral("X")}});
    }
    // The file's lines as a reader of its encoding reads them; CR LF checked.
    static QStringList linesOf(const QString& path, files::Encoding encoding) {
        QFile f(path);
        // A marker line is returned in place of an empty list, so a test that expects no lines
        // still fails when the file was never written.
        if (!f.open(QIODevice::ReadOnly))
            return {QStringLiteral("<no file>")};
        const QByteArray bytes = f.readAll();
        // UTF-16 text must open with the bytes FF FE, which are skipped before the rest is read
        // two bytes to a letter. The other files are read as Latin-1, which differs from
        // Windows-1252 in the bytes 80 to 9F, so expected lines should keep clear of letters in
        // that range.
        QString text = encoding == files::Encoding::Utf16LE
                           ? (bytes.startsWith("\xFF\xFE")
                                  ? QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                                                       (bytes.size() - 2) / 2)
                                  : QStringLiteral("<no byte-order mark>"))
                           : QString::fromLatin1(bytes);
        // Equal counts mean that every line feed has its carriage return. A bare one would
        // otherwise stay hidden inside a line.
        EXPECT_EQ(text.count(QLatin1Char('\n')), text.count(QStringLiteral("\r\n"))) << path.toStdString();
        QStringList lines = text.split(QStringLiteral("\r\n"));
        // The last CR LF leaves an empty piece behind it, which is no line. An empty file is cut
        // down to an empty list in the same way.
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    // Gives a request with the price day equal to the position day and the other options at their
    // defaults; a case then sets what it is about.
    PositionExport positions(PositionLayout layout) {
        PositionExport e;
        e.layout = layout;
        e.request.exchange = QStringLiteral("NSE");
        e.request.asOn = e.request.priceDate = kAsOn;
        return e;
    }
    QTemporaryDir folder;
};

TEST_F(FrontOfficeExportsTest, PositionLayouts) {
    struct Case {
        const char* name;
        std::function<void(PositionExport&)> set;
        QStringList lines;
    };
    // Closing values are quantity x 1000 x closing price, so C1's 2 at 83.5 give 167000 and C2's 3
    // sold give 250500. In lots, the options' lot of 2 turns 4 into 2 and -1 into -0.5, while the
    // value still comes from the full quantity: 4 x 1000 x 0.25 = 1000. CM01, the member's own
    // code, appears in the FT and HYQ files and in none of the others.
    const Case cases[] = {
        {"comma",
         [](PositionExport&) {},
         {QStringLiteral("C1,FUTCUR,JPYINR,26-JUN-2024,,FUTCURJPYINR26JUN2024,2,,0,NSE"),
          QStringLiteral("C1,FUTCUR,USDINR,26-JUN-2024,,FUTCURUSDINR26JUN2024,2,,83.5,NSE"),
          QStringLiteral("C2,FUTCUR,USDINR,26-JUN-2024,,FUTCURUSDINR26JUN2024,-3,,83.5,NSE"),
          QStringLiteral("C2,OPTCUR,USDINR,26-JUN-2024,CE,OPTCURUSDINR26JUN2024CE83,4,83,0.25,NSE"),
          QStringLiteral("C2,OPTCUR,USDINR,26-JUN-2024,CE,OPTCURUSDINR26JUN2024CE83.5,-1,83.5,0.1,NSE"),
          QStringLiteral("C3,FUTCUR,EURINR,26-JUN-2024,,FUTCUREURINR26JUN2024,1,,90,NSE")}},
        {"comma short lots",
         [](PositionExport& e) { e.shortBasis = e.inLots = true; },
         {QStringLiteral("C2,FUTCUR,USDINR,26-JUN-2024,,FUTCURUSDINR26JUN2024,-3,,83.5,NSE"),
          QStringLiteral("C2,OPTCUR,USDINR,26-JUN-2024,CE,OPTCURUSDINR26JUN2024CE83,2,83,0.25,NSE"),
          QStringLiteral("C2,OPTCUR,USDINR,26-JUN-2024,CE,OPTCURUSDINR26JUN2024CE83.5,-0.5,83.5,0.1,NSE"),
          QStringLiteral("S1,FUTCUR,JPYINR,26-JUN-2024,,FUTCURJPYINR26JUN2024,2,,0,NSE"),
          QStringLiteral("S1,FUTCUR,USDINR,26-JUN-2024,,FUTCURUSDINR26JUN2024,2,,83.5,NSE")}},
        {"comma org client",
         [](PositionExport& e) { e.orgClient = true; },
         {QStringLiteral("C1,FUTCUR,JPYINR,FUTCURJPYINR26JUN2024,26-JUN-2024,,,0,2,C1X,0.52"),
          QStringLiteral("C1,FUTCUR,USDINR,FUTCURUSDINR26JUN2024,26-JUN-2024,,,83.5,2,C1X,82.6"),
          QStringLiteral("C2,FUTCUR,USDINR,FUTCURUSDINR26JUN2024,26-JUN-2024,,,83.5,-3,C2X,83.1"),
          QStringLiteral("C2,OPTCUR,USDINR,OPTCURUSDINR26JUN2024CE83,26-JUN-2024,CE,83,0.25,4,C2X,0.2"),
          QStringLiteral("C2,OPTCUR,USDINR,OPTCURUSDINR26JUN2024CE83.5,26-JUN-2024,CE,83.5,0.1,-1,C2X,0.15"),
          QStringLiteral("C3,FUTCUR,EURINR,FUTCUREURINR26JUN2024,26-JUN-2024,,,90,1,C3X,89")}},
        {"ps03",
         [](PositionExport& e) {
             // This layout counts units and not lots, so the options show 4 and 1, and C3's future
             // is present although it has no lot. C2 has no short code and appears under its
             // client code, beside S1 and S3.
             e.layout = PositionLayout::Ps03;
             e.clearingMember = QStringLiteral("CMX");
             e.tradingMember = QStringLiteral("TM9");
         },
         {QStringLiteral("20-JUN-2024,X,E,CMX,M,TM9,P,C2,FUTCUR,USDINR,26-JUN-2024,,,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
                         "3,0,83.1,0,0,0,0"),
          QStringLiteral("20-JUN-2024,X,C,CMX,M,TM9,P,C2,OPTCUR,USDINR,26-JUN-2024,83,CE,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
                         "4,0,0,0,0.2,0,0,0,0"),
          QStringLiteral("20-JUN-2024,X,C,CMX,M,TM9,P,C2,OPTCUR,USDINR,26-JUN-2024,83.5,CE,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
                         "0,0,0,1,0,0.15,0,0,0,0"),
          QStringLiteral("20-JUN-2024,X,E,CMX,M,TM9,P,S1,FUTCUR,JPYINR,26-JUN-2024,,,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2,0,"
                         "0,0,0.52,0,0,0,0"),
          QStringLiteral("20-JUN-2024,X,E,CMX,M,TM9,P,S1,FUTCUR,USDINR,26-JUN-2024,,,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,2,0,"
                         "0,0,82.6,0,0,0,0"),
          QStringLiteral("20-JUN-2024,X,E,CMX,M,TM9,P,S3,FUTCUR,EURINR,26-JUN-2024,,,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,0,"
                         "0,0,89,0,0,0,0")}},
        {"symphony",
         [](PositionExport& e) { e.layout = PositionLayout::Symphony; },
         {QStringLiteral(" |HO|D1|C1|CDE_FO|FUTCUR|JPYINR|26JUN2024| ||2||0|0|NRML"),
          QStringLiteral(" |HO|D1|C1|CDE_FO|FUTCUR|USDINR|26JUN2024| ||2|167000|0|0|NRML"),
          QStringLiteral(" |HO|D1|C2|CDE_FO|FUTCUR|USDINR|26JUN2024| ||0|0|3|250500|NRML"),
          QStringLiteral(" |HO|D1|C2|CDE_FO|OPTCUR|USDINR|26JUN2024|83|CE|2|1000|0|0|NRML"),
          QStringLiteral(" |HO|D1|C2|CDE_FO|OPTCUR|USDINR|26JUN2024|83.5|CE|0|0|0.5|100|NRML")}},
        {"symphony kobz",
         [](PositionExport& e) {
             // The clients share the remark SAME, so their positions are netted under it: C1's 2
             // and C2's -3 in the USD future become 1 sold, worth 83500. The two added fields hold
             // the closing price on the side that has a quantity.
             e.layout = PositionLayout::Symphony;
             e.remarksForClients = true;
         },
         {QStringLiteral(" |HO|D1|SAME|CDE_FO|FUTCUR|JPYINR|26JUN2024| ||2||0|0|NRML|0|0"),
          QStringLiteral(" |HO|D1|SAME|CDE_FO|FUTCUR|USDINR|26JUN2024| ||0|0|1|83500|NRML|0|83.5"),
          QStringLiteral(" |HO|D1|SAME|CDE_FO|OPTCUR|USDINR|26JUN2024|83|CE|2|1000|0|0|NRML|0.25|0"),
          QStringLiteral(" |HO|D1|SAME|CDE_FO|OPTCUR|USDINR|26JUN2024|83.5|CE|0|0|0.5|100|NRML|0|0.1")}},
        {"ft b",
         [](PositionExport& e) { e.layout = PositionLayout::FtB; },
         {QStringLiteral(" ,2048,A,C1,GRP,HO,FUTCUR,JPYINR,,26-JUN-24,,FX,2,,0,0,, "),
          QStringLiteral(" ,2048,A,C1,GRP,HO,FUTCUR,USDINR,,26-JUN-24,,FX,2,167000,0,0,, "),
          QStringLiteral(" ,2048,A,C2,GRP,HO,FUTCUR,USDINR,,26-JUN-24,,FX,0,0,3,250500,, "),
          QStringLiteral(" ,2048,A,C2,GRP,HO,OPTCUR,USDINR,,26-JUN-24,83,CE,2,1000,0,0,, "),
          QStringLiteral(" ,2048,A,C2,GRP,HO,OPTCUR,USDINR,,26-JUN-24,83.5,CE,0,0,0.5,100,, "),
          QStringLiteral(" ,2048,A,CM01,GRP,HO,FUTCUR,USDINR,,26-JUN-24,,FX,7,584500,0,0,, ")}},
        {"ft a avg",
         [](PositionExport& e) {
             // The average rate is multiplied by 1000 like the closing value: 82.6 gives 82600,
             // and the yen future's 0.52 gives 520 although it has no closing price.
             e.layout = PositionLayout::FtA;
             e.averageRate = true;
         },
         {QStringLiteral(" ,2048,A,*****,GRP,C1,FUTCUR,JPYINR,,26-JUN-2024,0.00,,2,,0,0,,520, "),
          QStringLiteral(" ,2048,A,*****,GRP,C1,FUTCUR,USDINR,,26-JUN-2024,0.00,,2,167000,0,0,,82600, "),
          QStringLiteral(" ,2048,A,*****,GRP,C2,FUTCUR,USDINR,,26-JUN-2024,0.00,,0,0,3,250500,,83100, "),
          QStringLiteral(" ,2048,A,*****,GRP,C2,OPTCUR,USDINR,,26-JUN-2024,83.00,CE,2,1000,0,0,,200, "),
          QStringLiteral(" ,2048,A,*****,GRP,C2,OPTCUR,USDINR,,26-JUN-2024,83.50,CE,0,0,0.5,100,,150, "),
          QStringLiteral(" ,2048,A,*****,GRP,CM01,FUTCUR,USDINR,,26-JUN-2024,0.00,,7,584500,0,0,,83000, ")}},
        {"kuvo short",
         [](PositionExport& e) {
             // With the short code as basis, C2's field stays blank here and is not filled with
             // the client code as in the comma layout. Blank sorts first, and the order counts for
             // this layout, so C2's lines stand ahead of S1's.
             e.layout = PositionLayout::KuvoPlanex;
             e.shortBasis = true;
         },
         {QStringLiteral(" ,2048,A,,HO,HO,FUTCUR,USDINR,XX,26-JUN-2024,0,,0,0,3,250500,, "),
          QStringLiteral(" ,2048,A,,HO,HO,OPTCUR,USDINR,XX,26-JUN-2024,83,CE,2,1000,0,0,, "),
          QStringLiteral(" ,2048,A,,HO,HO,OPTCUR,USDINR,XX,26-JUN-2024,83.5,CE,0,0,0.5,100,, "),
          QStringLiteral(" ,2048,A,S1,HO,HO,FUTCUR,JPYINR,XX,26-JUN-2024,0,,2,,0,0,, "),
          QStringLiteral(" ,2048,A,S1,HO,HO,FUTCUR,USDINR,XX,26-JUN-2024,0,,2,167000,0,0,, ")}},
        {"hyq",
         [](PositionExport& e) { e.layout = PositionLayout::Hyq; },
         {QStringLiteral(",2048,A,C1,GRP,HYQ,FUTCUR,JPYINR,,26-JUN-24,,FX,2,,0,0,,"),
          QStringLiteral(",2048,A,C1,GRP,HYQ,FUTCUR,USDINR,,26-JUN-24,,FX,2,167000,0,0,,"),
          QStringLiteral(",2048,A,C2,GRP,HYQ,FUTCUR,USDINR,,26-JUN-24,,FX,0,0,3,250500,,"),
          QStringLiteral(",2048,A,C2,GRP,HYQ,OPTCUR,USDINR,,26-JUN-24,83,CE,2,1000,0,0,,"),
          QStringLiteral(",2048,A,C2,GRP,HYQ,OPTCUR,USDINR,,26-JUN-24,83.5,CE,0,0,0.5,100,,"),
          QStringLiteral(",2048,A,CM01,GRP,HYQ,FUTCUR,USDINR,,26-JUN-24,,FX,7,584500,0,0,,")}},
        {"dealer",
         [](PositionExport& e) { e.layout = PositionLayout::Dealer; },
         {QStringLiteral("Dealer-Client Position Information - CDS"),
          QStringLiteral("D1,47262,cde_fo,FUTCUR,JPYINR,26-JUN-2024,-0.01,,2,,0,0,NRML"),
          QStringLiteral("D1,47262,cde_fo,FUTCUR,USDINR,26-JUN-2024,-0.01,,2,167000,0,0,NRML"),
          QStringLiteral("D1,47262,cde_fo,FUTCUR,USDINR,26-JUN-2024,-0.01,,0,0,3,250500,NRML"),
          QStringLiteral("D1,47262,cde_fo,OPTCUR,USDINR,26-JUN-2024,83,CE,2,1000,0,0,NRML"),
          QStringLiteral("D1,47262,cde_fo,OPTCUR,USDINR,26-JUN-2024,83.5,CE,0,0,0.5,100,NRML")}},
    };
    for (const Case& c : cases) {
        PositionExport e = positions(PositionLayout::Comma);
        c.set(e);
        // Each case writes under its own name, so no case can read the lines another one left
        // behind.
        const QString file = folder.filePath(QString::fromLatin1(c.name));
        writePositionFile(session, e, file);
        QStringList lines = linesOf(file, files::Encoding::Windows1252), expected = c.lines;
        // Layouts without an order of their own come in the engine's order.
        if (e.layout != PositionLayout::Comma && e.layout != PositionLayout::KuvoPlanex) {
            // Adding the comparison moves the start by one for the dealer layout, which keeps its
            // heading first; the other layouts are sorted from their first line.
            std::sort(lines.begin() + (e.layout == PositionLayout::Dealer), lines.end());
            std::sort(expected.begin() + (e.layout == PositionLayout::Dealer), expected.end());
        }
        EXPECT_EQ(lines, expected) << c.name;
    }
}

// A client's second settings row on the exchange (older installations kept
// one per segment) is no second position: every layout, those that read the
// short code or the dealer too, writes the same file with it.
TEST_F(FrontOfficeExportsTest, ASecondSettingsRowCountsNoTradeTwice) {
    struct Case {
        const char* name;
        PositionLayout layout;
        bool shortBasis = false;
    };
    const Case cases[] = {
        {"comma", PositionLayout::Comma},
        {"comma short", PositionLayout::Comma, true},
        {"PS03", PositionLayout::Ps03},
        {"Symphony", PositionLayout::Symphony},
        {"FT", PositionLayout::FtB},
        {"FT A", PositionLayout::FtA},
        {"KUVO short", PositionLayout::KuvoPlanex, true},
        {"HYQ", PositionLayout::Hyq},
        {"dealer", PositionLayout::Dealer},
    };
    const auto written = [&](const Case& c, const char* run) {
        // The run's name is part of the file name, so the second run cannot pass by reading the
        // file of the first.
        const QString file = folder.filePath(QString::fromLatin1(c.name) + QLatin1String(run));
        PositionExport e = positions(c.layout);
        e.shortBasis = c.shortBasis;
        writePositionFile(session, e, file);
        QStringList lines = linesOf(file, files::Encoding::Windows1252);
        std::sort(lines.begin(), lines.end());
        return lines;
    };
    std::vector<QStringList> single;
    for (const Case& c : cases)
        single.push_back(written(c, " single"));
    // The files to compare with must be written before the settings are doubled. Six lines in the
    // first one prove that the later comparisons are not between empty files.
    ASSERT_EQ(single.front().size(), 6);
    withoutSettingsKey();  // as older versions left the company
    // This second row gives C2 no dealer, while the first one says D1, so the files stay equal
    // only if the blank twin neither adds a line nor hides the dealer.
    insert("CUPARTYMST_FIXES", {{"PARTY_CD", QStringLiteral("C2")}, {"EXCHANGE", QStringLiteral("NSE")}});
    insert("CUPARTYMST_FIXES", {{"PARTY_CD", QStringLiteral("C1")},
                                {"EXCHANGE", QStringLiteral("NSE")},
                                {"SHORTCODE", QStringLiteral("S1")},
                                {"DEALER", QStringLiteral("D1")}});
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(written(cases[i], " twins"), single[i]) << cases[i].name;
}

// The free text a position line carries (the original client id of the
// trade file, the dealer) keeps its line and its fields, whatever the
// layout's separator; a letter the code page lacks writes nothing.
TEST_F(FrontOfficeExportsTest, APositionsFreeTextKeepsItsLineAndItsLettersAreNamed) {
    // The comma is this layout's separator, and the CR LF would start a new record. Each of the
    // three characters becomes one blank, so "X,Y", CR LF, "Z" is expected as "X Y  Z".
    db().execute(QStringLiteral("UPDATE %1 SET ORGCLIENTID = ? WHERE CLIENTCODE = 'C3'").arg(table("CUTRNMAST")),
                 {QStringLiteral("X,Y\r\nZ")});
    db().execute(QStringLiteral("UPDATE %1 SET DEALER = ? WHERE PARTY_CD = 'C1'").arg(table("CUPARTYMST_FIXES")),
                 {QStringLiteral("D|1\n")});
    const QString file = folder.filePath(QStringLiteral("positions"));
    PositionExport comma = positions(PositionLayout::Comma);
    comma.orgClient = true;
    ASSERT_EQ(writePositionFile(session, comma, file).outcome, Outcome::Done);
    QStringList lines = linesOf(file, files::Encoding::Windows1252);
    // Still one line for each position: a line end that got through would make it seven.
    EXPECT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines.contains(QStringLiteral("C3,FUTCUR,EURINR,FUTCUREURINR26JUN2024,26-JUN-2024,,,90,1,X Y  Z,89")))
        << lines.join('\n').toStdString();
    ASSERT_EQ(writePositionFile(session, positions(PositionLayout::Symphony), file).outcome, Outcome::Done);
    lines = linesOf(file, files::Encoding::Windows1252);
    EXPECT_EQ(lines.size(), 5);
    // The dealer "D|1" with its line feed becomes "D 1 ", with a blank at the end too, so the
    // client code stays in the fourth field.
    EXPECT_EQ(lines.filter(QStringLiteral("|C1|")).value(0).section(u'|', 0, 3), QStringLiteral(" |HO|D 1 |C1"));

    // The letter U+0141 has no place in Windows-1252. Here the export must refuse and name the
    // client, the field and the letter, where a separator was quietly replaced.
    db().execute(QStringLiteral("UPDATE %1 SET ORGCLIENTID = ? WHERE CLIENTCODE = 'C3'").arg(table("CUTRNMAST")),
                 {QStringLiteral("\u0141")});
    const QString refused = folder.filePath(QStringLiteral("refused"));
    EXPECT_EQ(writePositionFile(session, comma, refused).message.text,
              QStringLiteral("Letters the file's code page (Windows-1252) has no place for; nothing was written: "
                             "C3 original client id \"\u0141\"."));
    EXPECT_FALSE(QFile::exists(refused));
}

// A trade booked with a multiplier of its own still belongs to its client's
// one position: the closing value is each trade's quantity times its own
// multiplier times the closing price.
TEST_F(FrontOfficeExportsTest, ATradeOfAnotherMultiplierStaysInItsPosition) {
    // The sum runs trade by trade: 2 x 1000 x 83.5 = 167000 from the old trades and 1 x 500 x 83.5
    // = 41750 from this one make the 208750 below.
    trade("C1", "FUTCUR", "USDINR", {}, 0, 1, 83.0, "11", 500);
    const QString file = folder.filePath(QStringLiteral("ft"));
    writePositionFile(session, positions(PositionLayout::FtB), file);
    const QStringList lines = linesOf(file, files::Encoding::Windows1252);
    EXPECT_EQ(lines.filter(QStringLiteral(",C1,GRP,HO,FUTCUR,USDINR,")),
              QStringList{QStringLiteral(" ,2048,A,C1,GRP,HO,FUTCUR,USDINR,,26-JUN-24,,FX,3,208750,0,0,, ")});
    // Splitting the position by multiplier would give C1 a second USD line and the file a seventh.
    EXPECT_EQ(lines.size(), 6);
}

class FrontOfficeFilesTest : public FrontOfficeExportsTest {
protected:
    FrontOfficeFilesTest() {
        // The variable belongs to the whole process, so the destructor has to clear it again, or
        // later tests would look for a key in a folder that is gone. Key, settings and exports
        // share the temporary folder, which goes away with the fixture.
        qputenv("VELTO_SITE_KEY", folder.filePath(QStringLiteral("site.key")).toLocal8Bit());
        session.applicationFolder = folder.path();
        db().execute(QStringLiteral("UPDATE %1 SET GROUPCODE = ?").arg(table("CUPARTYMST")),
                     {QStringLiteral("Sundry Debtors/Creditors")});
        struct Line {
            const char* party;
            QDate day;
            double debit, credit;
            const char* bill;
        };
        // On 20 June C1 stands at 1500 - 200 = 1300; its entry of 25 June lies after the day asked
        // for. C3's entry is dated 20 June itself, so the day asked for must count. C2 owes
        // 2345.5, which the files show as a negative balance.
        const Line lines[] = {
            {"C1", QDate(2024, 6, 1), 0, 1500, nullptr},   {"C1", QDate(2024, 6, 10), 200, 0, "CDSMarg"},
            {"C2", QDate(2024, 6, 5), 2345.5, 0, nullptr}, {"C3", QDate(2024, 6, 20), 0, 0.25, nullptr},
            {"C1", QDate(2024, 6, 25), 0, 999, nullptr},   {"CM01", QDate(2024, 6, 2), 0, 50, nullptr},
        };
        // A zero side is stored as null, so the balances have to be summed over entries with one
        // side missing.
        for (const Line& l : lines)
            insert("PARTYTRN", {{"PARTY_CD", QLatin1String(l.party)},
                                {"EXCHANGE", QStringLiteral("NSE")},
                                {"WDATE", l.day},
                                {"DEBIT", l.debit ? QVariant(l.debit) : QVariant()},
                                {"CREDIT", l.credit ? QVariant(l.credit) : QVariant()},
                                {"BILLNO", l.bill ? QVariant(QLatin1String(l.bill)) : QVariant()}});
    }
    ~FrontOfficeFilesTest() override { qunsetenv("VELTO_SITE_KEY"); }
};

TEST_F(FrontOfficeFilesTest, DepositFilesOfBothFrontOfficeSystems) {
    struct Case {
        const char* name;
        DepositRequest request;
        QStringList lines;
    };
    // Leaving out the margin entry, marked CDSMarg, lifts C1 from 1300 to 1500. The short-code
    // file repeats each balance for both codes given, 1024 and 1025, and drops C2 and CM01, which
    // have no short code. On 1 May there is no entry yet, and the file must still be written, with
    // no lines in it.
    const Case cases[] = {
        {"quendrix",
         {kAsOn, false, false, false, {}, {}},
         {QStringLiteral("NSE,C1,1300"), QStringLiteral("NSE,C2,-2345.5"), QStringLiteral("NSE,C3,0.25"),
          QStringLiteral("NSE,CM01,50")}},
        {"quendrix without margin",
         {kAsOn, false, false, true, {}, {}},
         {QStringLiteral("NSE,C1,1500"), QStringLiteral("NSE,C2,-2345.5"), QStringLiteral("NSE,C3,0.25"),
          QStringLiteral("NSE,CM01,50")}},
        {"odin short",
         {kAsOn, true, true, false, QStringLiteral("1024"), QStringLiteral("1025")},
         {QStringLiteral("S1|GRP|1024|1300"), QStringLiteral("S1|GRP|1025|1300"), QStringLiteral("S3|GRP|1024|0.25"),
          QStringLiteral("S3|GRP|1025|0.25")}},
        {"nothing yet", {QDate(2024, 5, 1), false, false, false, {}, {}}, {}},
    };
    // A second settings row of a client (older data) changes no balance.
    for (const bool twins : {false, true}) {
        // The second round repeats the cases with C1 and C3 doubled. A join that counted both rows
        // would show 2600 for C1 in place of 1300.
        if (twins)
            withoutSettingsKey();
        if (twins)
            for (auto [client, shortCode] : {std::pair{"C1", "S1"}, {"C3", "S3"}})
                insert("CUPARTYMST_FIXES", {{"PARTY_CD", QLatin1String(client)},
                                            {"EXCHANGE", QStringLiteral("NSE")},
                                            {"SHORTCODE", QLatin1String(shortCode)}});
        for (const Case& c : cases) {
            const QString path = folder.filePath(QString::fromLatin1(c.name));
            const RunResult r = exportDeposits(session, c.request, path);
            EXPECT_EQ(r.message.text, QStringLiteral("Financial Successfully Exorted At ") + path + ".txt") << c.name;
            // The export adds ".txt" to the path it is given, so the test reads that name. The
            // lines are sorted because their order is not under test.
            QStringList lines = linesOf(path + ".txt", files::Encoding::Utf16LE), expected = c.lines;
            std::sort(lines.begin(), lines.end());
            EXPECT_EQ(lines, expected) << c.name << (twins ? " with twin settings rows" : "");
        }
    }
    // A bare name without a folder is refused, so the path needs more than a file name.
    EXPECT_EQ(exportDeposits(session, {kAsOn, false, false, false, {}, {}}, QStringLiteral("bare")).message.text,
              QStringLiteral("Not A Valid File Path"));
}

// Balances in their shortest plain decimal: paise, tenths, signs and large sums.
TEST_F(FrontOfficeFilesTest, DepositBalancesInTheirShortestForm) {
    struct Case {
        double debit, credit;
        const char* text;
    };
    // The small sums would show an exponent or a padded "0.050", and the eleven-digit one would
    // lose its paise, if a general number format with few digits were used.
    const Case cases[] = {{0, 0.05, "0.05"},
                          {0.05, 0, "-0.05"},
                          {0, 10.1, "10.1"},
                          {0, 100, "100"},
                          {2.5, 0, "-2.5"},
                          {1234567.89, 0, "-1234567.89"},
                          {0, 98765432109.99, "98765432109.99"}};
    for (const Case& c : cases) {
        // The fixture's ledger and the previous case are cleared first, so the balance comes from
        // the one entry inserted next.
        db().execute(QStringLiteral("DELETE FROM %1").arg(table("PARTYTRN")));
        insert("PARTYTRN", {{"PARTY_CD", QStringLiteral("C1")},
                            {"EXCHANGE", QStringLiteral("NSE")},
                            {"WDATE", kAsOn},
                            {"DEBIT", c.debit},
                            {"CREDIT", c.credit}});
        const QString path = folder.filePath(QStringLiteral("balance"));
        exportDeposits(session, {kAsOn, false, false, false, {}, {}}, path);
        EXPECT_EQ(linesOf(path + ".txt", files::Encoding::Utf16LE),
                  QStringList{QStringLiteral("NSE,C1,") + QLatin1String(c.text)})
            << c.text;
    }
}

TEST_F(FrontOfficeFilesTest, FtDepositLayoutsFollowTheCompany) {
    struct Case {
        const char* company;
        bool collateral;
        QString c2;  // the debit balance's line
        qsizetype lines;
    };
    // The company's name picks the layout, and the collateral flag changes it again for the same
    // company. The count of 5 is the heading and four clients; the other layouts have no heading.
    const Case cases[] = {
        {"ACME", false, QStringLiteral("C2,,,,-2345.5,0,0,0"), 4},
        {"Pelquorn Ltd", false, QStringLiteral("C2|HO|129|10"), 4},
        {"UBZE Capital", false, QStringLiteral("C2|HO|16|-2345.5"), 4},
        {"UBZE Capital", true,
         QStringLiteral("MCX Derivatives,Client,C2,Inword,20-JUN-2024,4,,,1,-2345.5,,,,,,,,,,-2345.5,,,,"), 5},
    };
    for (const Case& c : cases) {
        session.vars.companyName = QLatin1String(c.company);
        const QString file = folder.filePath(QStringLiteral("deposit.txt"));
        EXPECT_EQ(exportFtDeposits(session, kAsOn, c.collateral, kAsOn, file).message.text,
                  QStringLiteral("Deposit File Exported Successfully"));
        const QStringList lines = linesOf(file, files::Encoding::Windows1252);
        EXPECT_EQ(lines.size(), c.lines) << c.company;
        EXPECT_TRUE(lines.contains(c.c2)) << c.company << ": " << lines.join('\n').toStdString();
        // Compared with the flag itself, so the heading must be present with collateral and absent
        // without it.
        EXPECT_EQ(lines.value(0).startsWith(QStringLiteral("Exchange Name,Entity Type,")), c.collateral);
    }
    // Here an empty result writes no file, unlike exportDeposits(), which leaves an empty one for
    // the same day.
    const RunResult none = exportFtDeposits(session, QDate(2024, 5, 1), false, kAsOn, folder.filePath("none.txt"));
    EXPECT_EQ(none.message.text, QStringLiteral("No Deposit to Export"));
    EXPECT_FALSE(QFile::exists(folder.filePath("none.txt")));
}

TEST_F(FrontOfficeFilesTest, TheClientListCarriesTheInitialPasswordSetApart) {
    withoutSettingsKey();  // C1's settings held twice below, as older data may
    // C1 and C3 were introduced on the first and the last day asked for, so both ends of the range
    // count. C2 is inside it too but marked "N" and must be missing; C1's blank mark counts as
    // active.
    for (auto [code, introduced, active] :
         {std::tuple{"C1", QDate(2010, 4, 1), ""}, {"C2", QDate(2011, 3, 31), "N"}, {"C3", QDate(2011, 3, 31), "Y"}}) {
        db().execute(QStringLiteral("UPDATE %1 SET INTRODATE = ? WHERE PAR_CODE = ?").arg(table("CUPARTYMST")),
                     {introduced, QLatin1String(code)});
        // C1's settings held twice, as older data may: still one line.
        for (int row = 0; row < (QLatin1String(code) == QLatin1String("C1") ? 2 : 1); ++row)
            insert("CUPARTYMST_FIXES", {{"PARTY_CD", QLatin1String(code)}, {"EXCHANGE", QStringLiteral("MCX")}});
        // C1 has no group in this list and appears under HO, while C3 appears under its own G3.
        insert("CLIENT_LIST", {{"CODE", QLatin1String(code)},
                               {"GROUPCD", QLatin1String(code) == QLatin1String("C3") ? QVariant("G3") : QVariant()},
                               {"ACTIVE", QLatin1String(active)}});
    }
    const QString file = folder.filePath(QStringLiteral("clients.txt"));
    // Without a password the export stops before it creates the file, so no list with an empty
    // password field can reach the front office.
    EXPECT_EQ(exportClientList(session, QDate(2010, 4, 1), QDate(2011, 3, 31), file).message.text,
              QStringLiteral("The initial front-office password is not set: set it with velto "
                             "--set-frontoffice-password."));
    EXPECT_FALSE(QFile::exists(file));
    // The password is stored for the folder that the fixture made the session's application
    // folder; the export would not find it under another one.
    setInitialPassword(folder.path(), QStringLiteral("Init#123"));
    // Kept protected, never as typed.
    EXPECT_FALSE(settings::SettingsFile::read(folder.filePath("velto.ini"))
                     .value(QStringLiteral("FrontOffice"), QStringLiteral("InitialPassword"))
                     .contains(QStringLiteral("Init#123")));
    EXPECT_EQ(exportClientList(session, QDate(2010, 4, 1), QDate(2011, 3, 31), file).message.text,
              QStringLiteral("Client Uploaded Successfully"));
    QStringList lines = linesOf(file, files::Encoding::Windows1252);
    std::sort(lines.begin(), lines.end());
    // Three clients are in the date range, C2 is left out and C1's twin row adds nothing, which
    // leaves two. Sorting makes C1 the first.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0],
              QStringLiteral("1|C1|HO|Client C1|Init#123|2||||110001||||A|0|1|0|0||||||16|1|1|||||C1||0|0|0|0|"
                             "0|0|||HO||||||16||1|1|1|0|||||Margin||"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("1|C3|G3|D'Souza, Ram|Init#123|")));
    // 58 separators make 59 fields, the count the next test finds by splitting the record.
    EXPECT_EQ(lines[0].count(QLatin1Char('|')), 58);
    // The file holds the password in plain text, so neither the group nor others may read it.
    EXPECT_EQ(QFile::permissions(file) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
}

// The front office splits a record at every line end and a field at every
// "|": a name holding either keeps its record and its fields with a blank
// in their place; a letter the code page lacks would be a "?" in the front
// office's client master, so nothing is written and the client is named.
TEST_F(FrontOfficeFilesTest, TheClientListKeepsEachRecordAndItsFieldsWhateverTheName) {
    db().execute(QStringLiteral("UPDATE %1 SET INTRODATE = ?").arg(table("CUPARTYMST")), {QDate(2010, 4, 1)});
    // C1 alone is given an MCX settings row and a client list row, so the file holds one record
    // although every client has a matching introduction date.
    insert("CUPARTYMST_FIXES", {{"PARTY_CD", QStringLiteral("C1")}, {"EXCHANGE", QStringLiteral("MCX")}});
    insert("CLIENT_LIST", {{"CODE", QStringLiteral("C1")}, {"GROUPADMIN", QStringLiteral("A|B")}});
    // Inside this test the lambda hides the fixture's name(), which builds contract names.
    const auto name = [&](const QString& text) {
        db().execute(QStringLiteral("UPDATE %1 SET PAR_NAME = ? WHERE PAR_CODE = 'C1'").arg(table("CUPARTYMST")),
                     {text});
    };
    name(QStringLiteral("Shah | Sons\r\nLtd"));
    const QString file = folder.filePath(QStringLiteral("clients.txt"));
    // A separator in the password is refused and not replaced by a blank as in a name, since a
    // changed password would no longer be the one that was set.
    setInitialPassword(folder.path(), QStringLiteral("a|b"));
    const RunResult shifting = exportClientList(session, QDate(2010, 4, 1), QDate(2011, 3, 31), file);
    EXPECT_EQ(shifting.outcome, Outcome::Refused);
    EXPECT_FALSE(shifting.message.text.contains(QLatin1String("a|b"))) << "the password is never shown";
    EXPECT_FALSE(QFile::exists(file));

    setInitialPassword(folder.path(), QStringLiteral("Init#123"));
    ASSERT_EQ(exportClientList(session, QDate(2010, 4, 1), QDate(2011, 3, 31), file).outcome, Outcome::Done);
    // The raw bytes are split here as a reader of the file would split them, apart from linesOf().
    // The bar between its two blanks becomes a third blank, and CR LF becomes two, giving "Shah
    // Sons  Ltd"; field 43, counted from 0, holds the group admin as "A B".
    EXPECT_EQ(test::python(QStringLiteral(R"(
import sys
records = open(sys.argv[1], 'rb').read().split(b'\r\n')
assert records[-1] == b'', records
for r in records[:-1]:
    f = r.split(b'|')
    print(len(f), f[1].decode(), f[3].decode(), f[4].decode(), f[43].decode())
)"),
                           {file})
                  .trimmed(),
              "59 C1 Shah   Sons  Ltd Init#123 A B");

    // The message lists the four letters that have no place and leaves out the plain "ukasz" and
    // the blank before it.
    name(QStringLiteral("\u0930\u093e\u092e \u0141ukasz"));
    const QString refusedFile = folder.filePath(QStringLiteral("refused.txt"));
    const RunResult foreign = exportClientList(session, QDate(2010, 4, 1), QDate(2011, 3, 31), refusedFile);
    EXPECT_EQ(foreign.outcome, Outcome::Refused);
    EXPECT_EQ(foreign.message.text,
              QStringLiteral("Letters the file's code page (Windows-1252) has no place for; nothing was written: "
                             "C1 PAR_NAME \"\u0930\u093e\u092e\u0141\"."));
    EXPECT_FALSE(QFile::exists(refusedFile));
}

TEST_F(FrontOfficeFilesTest, ThePartyMasterOfAnotherDatabaseLosesItsQuotesAndCommas) {
    // The export takes a connection and an owner in place of a session, so it can read a database
    // other than the one the session works on.
    auto second = database.connect();
    const QString file = folder.filePath(QStringLiteral("PARTY.TXT"));
    EXPECT_EQ(exportPartyMaster(*second, owner(), file).message.text, QStringLiteral("Position Exported Successfully"));
    // The ending is added even to a path that already has one in capitals, so the file is
    // PARTY.TXT.txt.
    QStringList lines = linesOf(file + ".txt", files::Encoding::Windows1252);
    std::sort(lines.begin(), lines.end());
    ASSERT_EQ(lines.size(), 4);
    // Quotes and commas are removed outright, so "D'Souza, Ram" becomes "DSouza Ram", while the
    // line ends tested next become blanks. Sorted, C3 comes after C1 and C2 and ahead of CM01.
    EXPECT_EQ(lines[2], QStringLiteral("C3,DSouza Ram,,,,,,G1,,,Sundry Debtors/Creditors"));
    // A line end would start another party in the front office.
    db().execute(
        QStringLiteral("UPDATE %1 SET PAR_NAME = ?, PAR_ADD1 = ? WHERE PAR_CODE = 'C1'").arg(table("CUPARTYMST")),
        {QStringLiteral("Shah\r\nSons"), QStringLiteral("Fort\nMumbai")});
    EXPECT_EQ(exportPartyMaster(*second, owner(), file).outcome, Outcome::Done);
    lines = linesOf(file + ".txt", files::Encoding::Windows1252);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines.contains(QStringLiteral("C1,Shah  Sons,Fort Mumbai,,,,,G1,,,Sundry Debtors/Creditors")))
        << lines.join('\n').toStdString();
    // Of the letters in this address U+00F3 exists in Windows-1252, so the message must name the
    // other two and not the whole word.
    db().execute(QStringLiteral("UPDATE %1 SET PAR_ADD2 = ? WHERE PAR_CODE = 'C2'").arg(table("CUPARTYMST")),
                 {QStringLiteral("\u0141\u00f3d\u017a")});
    const QString refusedFile = folder.filePath(QStringLiteral("REFUSED"));
    EXPECT_EQ(exportPartyMaster(*second, owner(), refusedFile).message.text,
              QStringLiteral("Letters the file's code page (Windows-1252) has no place for; nothing was written: "
                             "C2 PAR_ADD2 \"\u0141\u017a\"."));
    EXPECT_FALSE(QFile::exists(refusedFile + ".txt"));
    // The refused letters have to go, or the window's export further down would be refused as
    // well.
    db().execute(QStringLiteral("UPDATE %1 SET PAR_ADD2 = NULL").arg(table("CUPARTYMST")));
    // The window: a connection of its own, opened by the installation's connector.
    int opened = 0;
    // The connector returns the test's own database whatever the source says and checks that the
    // typed text reached it unchanged. It counts its calls through a reference, so the counter is
    // declared before the window.
    utilities::clnt_export window(session, [&](const Session&, const QString& source) {
        ++opened;
        EXPECT_EQ(source, QStringLiteral("postgresql://elsewhere/books"));
        return database.connect();
    });
    window.Text2->setText(folder.filePath(QStringLiteral("party.txt")));
    // Pressed before connecting, the export must explain what is missing and must not open a
    // connection by itself; the count of 1 at the end covers this.
    window.Command1->click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Error"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("No database is connected for the export: type its name in the "
                                                  "Database box and press Connect first."));
    window.Text1->setText(QStringLiteral("postgresql://elsewhere/books"));
    window.Command3->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Successfully Connected to postgresql://elsewhere/books"));
    window.Command1->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Position Exported Successfully"));
    EXPECT_EQ(window.Text3->text(), QStringLiteral("4"));
    EXPECT_EQ(opened, 1);
}

TEST_F(FrontOfficeFilesTest, TheWindowsChooseTheirLayouts) {
    struct Case {
        bool dealer, hyq, zepu, ykutem;
        const char* exchange;
        const char* company;
        PositionLayout layout;
    };
    // Dealer wins over HYQ, and HYQ over the company's name. With the last two flags set, the
    // company's name decides first; for another company BSE gives Ykutem, and NSE falls through to
    // FtA. With no flag set the result is FtB.
    const Case cases[] = {
        {true, true, false, false, "NSE", "KUVO Ltd", PositionLayout::Dealer},
        {false, true, false, false, "NSE", "KUVO Ltd", PositionLayout::Hyq},
        {false, false, true, true, "BSE", "KUVO Ltd", PositionLayout::KuvoPlanex},
        {false, false, true, true, "BSE", "ACME", PositionLayout::Ykutem},
        {false, false, true, true, "NSE", "ACME", PositionLayout::FtA},
        {false, false, false, false, "NSE", "ACME", PositionLayout::FtB},
    };
    for (const Case& c : cases) {
        session.vars.companyName = QLatin1String(c.company);
        EXPECT_EQ(ftLayout(session, c.dealer, c.hyq, c.zepu, c.ykutem, QLatin1String(c.exchange)), c.layout);
    }
    // Set again so that the windows below do not depend on which case happens to stand last in the
    // table.
    session.vars.companyName = QStringLiteral("ACME");
    utilities::PositionExp positions(session);
    EXPECT_EQ(positions.Combo1->currentText(), QStringLiteral("NSE"));
    // The trading member comes from the NSETRDID that the fixture stored for NSE.
    EXPECT_EQ(positions.Text5->text(), QStringLiteral("TM9"));
    positions.Text1->setText(QStringLiteral("20-06-2024"));
    positions.Text1_LostFocus();
    // The proposed name takes the day without its dashes and has no ending; the message after the
    // export shows ".txt" added.
    EXPECT_EQ(positions.Text3->text(), folder.filePath(QStringLiteral("Position_Exp20062024")));
    // Both boxes are ticked before the request is read, and together they select the Symphony
    // layout.
    positions.Check1->setChecked(true);
    positions.Check4->setChecked(true);
    EXPECT_EQ(positions.request().layout, PositionLayout::Symphony);
    positions.Command2->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Position Successfully Exorted At ") +
                                       folder.filePath(QStringLiteral("Position_Exp20062024.txt")));
    utilities::clupload upload(session);
    upload.Text4->setText(QStringLiteral("20-06-2024"));
    upload.Text5->setText(QStringLiteral("20-06-2024"));
    // Called directly, since the dates are set by code. This window keeps the dashes of the day
    // and puts the ending into the proposed name.
    upload.proposeFileNames();
    EXPECT_EQ(upload.Text6->text(), folder.filePath(QStringLiteral("Position_NSE_20-06-2024.txt")));
    upload.Command1->click();
    EXPECT_EQ(dialogs.last().text,
              QStringLiteral("Successfully Exported File : ") + folder.filePath("Position_NSE_20-06-2024.txt"));
    // Six is the number of lines the FT layouts give for this book, CM01 included.
    EXPECT_EQ(upload.Text8->text(), QStringLiteral("6"));
    upload.Check7->setChecked(true);
    // A year earlier the book has no trades, so once the question about the existing file is
    // answered the export must report that there is nothing to write.
    upload.Text4->setText(QStringLiteral("20-06-2023"));
    dialogs.answers.push_back(ui::Answer::Yes);  // the box names the file written before
    upload.Command1->click();
    EXPECT_EQ(dialogs.last().text, QStringLiteral("No Position to Export"));
    utilities::DepositExp deposits(session);
    // The window offers 1024 by itself, the first of the two codes used in the deposit cases.
    EXPECT_EQ(deposits.Text4->text(), QStringLiteral("1024"));
}

}  // namespace
