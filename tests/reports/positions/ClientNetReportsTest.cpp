/*
 * Checks the client net reports over a month, with and without the houses' own codes, and the two
 * windows that print and export them. The fixture names an own code in the exchange parameters and
 * books trades for clients and own codes alike. Tests then compare whole layouts with stored texts
 * or count how often a name occurs in the output. The window test needs its site, print command
 * and exchanges in place before a window is built.
 */
#include "DataCase.h"
#include "PrintPipe.h"
#include "TestDatabase.h"
#include "platform/reports/ReportSite.h"
#include "reports/positions/ClientNetReports.h"
#include "reports/screens/frmclientnet.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

namespace velto::test {
namespace {

using reports::positions::ClientNetReportRequest;

const QDate kFrom{2024, 1, 1}, kTo{2024, 1, 31};
const QDate kFeb{2024, 2, 5};

class ClientNetReportsTest : public DatabaseTest {
protected:
    ClientNetReportsTest() {
        session.vars.companyName = QStringLiteral("Velto Commodities");
        // The CASE has no ELSE, so every exchange other than MCX is left with a NULL own code.
        db().execute(QStringLiteral("UPDATE %1 SET COMCMID = CASE EXCHANGE WHEN 'MCX' THEN 'OWN' END")
                         .arg(table(tables::CUPARA)));
        if (!value("SELECT COUNT(*) FROM " + table(tables::CUPARA) + " WHERE EXCHANGE = 'NCDEX'").toInt())
            insert(tables::CUPARA, {{"EXCHANGE", "NCDEX"}, {"COMCMID", "NOWN"}});
        for (const char* code : {"C1", "C2", "OWN", "NOWN"})
            insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", QStringLiteral("%1 name").arg(code)}});
        // The quantities are picked for their nets: C1 holds 5 - 2 = 3 GOLD, while his SILVER
        // comes to 0. C2 also has a "BF" trade dated before kFrom and a "CL" one inside the month,
        // so the stored texts fix how both are treated.
        trade("C1", "GOLD", 5, QDate(2024, 1, 10));
        trade("C1", "GOLD", -2, QDate(2024, 1, 10));
        trade("C1", "SILVER", 3, QDate(2024, 1, 12));
        trade("C1", "SILVER", -3, QDate(2024, 1, 12));  // nets to nothing on the day
        trade("C2", "GOLD", -4, QDate(2024, 1, 15));
        trade("C2", "GOLD", 9, QDate(2023, 12, 20), "BF");
        trade("C2", "GOLD", 1, QDate(2024, 1, 20), "CL");
        trade("OWN", "GOLD", 7, QDate(2024, 1, 10));
        trade("NOWN", "GUAR", 2, QDate(2024, 1, 10), "11", "NCDEX");
    }
    // No price or multiplier is stored, so what the layouts show of these trades rests on
    // quantities.
    void trade(const char* client, const char* symbol, double qty, const QDate& on, const char* status = "11",
               const char* exchange = "MCX") {
        insert(tables::COTRNMAST, {{"TRADE_DATE", on},
                                   {"EXCHANGE", exchange},
                                   {"CLIENTCODE", client},
                                   {"SYMBOL", symbol},
                                   {"EXPIRYDATE", kFeb},
                                   {"TRN_QTY", qty},
                                   {"TRADESTATUS", status}});
    }
    // Each call gives a fresh request with symbolWise and ownCodes at their defaults, which is how
    // the tests below drop a choice made earlier.
    static ClientNetReportRequest mcx() {
        ClientNetReportRequest r;
        r.exchange = QStringLiteral("MCX");
        r.from = kFrom;
        r.to = kTo;
        return r;
    }
    // Counts occurrences in the whole text, not lines, and matches inside longer words: "NOWN
    // name" also contains "OWN name", and a row showing a code beside its name counts twice when
    // only the code is searched.
    int lines(const std::shared_ptr<report::Report>& r, const char* code) {
        return int(r->text(reports::positions::kClientNetText).count(QLatin1String(code)));
    }
};

TEST_F(ClientNetReportsTest, EachLayoutHasItsExpectedText) {
    const DataCase expected{QStringLiteral("reports/positions/clientnet")};
    ClientNetReportRequest r = mcx();
    expected.expectText(QStringLiteral("ClientNet.txt"),
                        reports::positions::clientNetReport(session, r)->text(reports::positions::kClientNetText));
    // The same request is carried on, so symbolWise stays set for the open position below as well.
    r.symbolWise = true;
    expected.expectText(QStringLiteral("SymbolWise.txt"),
                        reports::positions::clientNetReport(session, r)->text(reports::positions::kClientNetText));
    r.to = kTo;
    expected.expectText(
        QStringLiteral("clntnetpos.txt"),
        reports::positions::openNetPositionReport(session, r)->text(reports::positions::kClientNetText));
}

TEST_F(ClientNetReportsTest, OwnCodesAndAllExchanges) {
    using reports::positions::clientNetReport;
    using reports::positions::openNetPositionReport;
    ClientNetReportRequest r = mcx();
    EXPECT_EQ(lines(clientNetReport(session, r), "OWN name"), 0);
    r.ownCodes = true;
    EXPECT_EQ(lines(clientNetReport(session, r), "OWN name"), 1);
    // "All": every exchange, and every own code left out unless kept.
    r = mcx();
    r.exchange = QStringLiteral("All");
    EXPECT_EQ(lines(clientNetReport(session, r), "NOWN"), 0);
    r.ownCodes = true;
    EXPECT_EQ(lines(clientNetReport(session, r), "NOWN"), 2) << "its code and its name";
    // The open position leaves out every parameter row's own code, whatever
    // the exchange, and what nets to nothing.
    r = mcx();
    // C1's SILVER was bought and sold 3 each on one day, so its net of 0 must leave no trace of
    // the symbol.
    EXPECT_EQ(lines(openNetPositionReport(session, r), "SILVER"), 0);
    EXPECT_EQ(lines(openNetPositionReport(session, r), "OWN name"), 0);
}

TEST_F(ClientNetReportsTest, TheWindowsExportAndPrint) {
    QTemporaryDir site;
    const PrintPipe print{site.path()};
    // The site is global to the process. It names the folder for the clerk's files and the command
    // that feeds the pipe, so it has to be set before anything prints.
    report::setSite({site.path(), site.filePath(QStringLiteral("clerk")), print.command});
    // The windows fill their exchange lists from the session when constructed, so this must come
    // first.
    session.exchanges = {QStringLiteral("MCX"), QStringLiteral("NCDEX")};
    reports::frmclientnet period(session);
    EXPECT_EQ(period.Combo1->currentText(), QStringLiteral("NCDEX"));
    EXPECT_EQ(period.Combo1->itemText(period.Combo1->count() - 1), QStringLiteral("All"));
    // The window opens on NCDEX, where C2 has no trades; only on MCX can his name be printed.
    period.Combo1->setCurrentText(QStringLiteral("MCX"));
    period.Text2->setText(QStringLiteral("01-01-2024"));
    period.Text3->setText(QStringLiteral("31-01-2024"));
    period.DosPrint();
    EXPECT_TRUE(print.printed().contains(QLatin1String("C2 name")));

    reports::frmclientnetpos day(session);
    EXPECT_EQ(day.Combo1->currentText(), QStringLiteral("All"));
    day.DTP1->setDate(kTo);
    QTemporaryDir exports;
    // The file dialog is answered from this queue, so the name must be waiting before Export runs.
    dialogs.files.push_back(exports.filePath(QStringLiteral("positions.txt")));
    day.Export();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("File Exported Successfully")});
    QFile page(exports.filePath(QStringLiteral("positions.txt")));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(page.readAll()).contains(QLatin1String("GOLD")));
    // Clears the global site before the temporary folder it points to is deleted at the end of the
    // scope.
    report::setSite({});
}

}  // namespace
}  // namespace velto::test
