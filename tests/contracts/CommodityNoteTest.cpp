/*
 * Checks commodity contract notes from the trades to the printed text, and the log of documents
 * sent. The fixture stores three clients with trades, and gives two of them a note number and
 * bills. The notes are laid out by a file in the site's folder, which tests must write first with
 * keepLayout(), since one test depends on its absence. The note tests compare the text of the
 * report or of the exported file, while the log test counts rows as the send dates change.
 */
#include "Modal.h"
#include "PrintPipe.h"
#include "TestDatabase.h"
#include "common/screens/FrmMG13.h"
#include "contracts/CommodityContractNote.h"
#include "contracts/DigitalLog.h"
#include "contracts/screens/ContNote.h"
#include "contracts/screens/FrmRirContLog.h"
#include "platform/reports/ReportSite.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <tuple>

namespace velto::contracts {
namespace {

const QDate kDay{2024, 1, 5};

// A site's own contract-note layout: a line per trade with both sides.
const char kSiteLayout[] = R"({"name": "comcont", "page": {"width": 210, "height": 297, "margin": 10, "fontSize": 9},
 "detail": {"lines": [[{"field": "contno", "left": 0, "width": 20}, {"field": "par_code", "left": 22, "width": 16},
   {"field": "PurQty", "left": 40, "width": 14, "align": "right"},
   {"field": "PurNet", "left": 56, "width": 20, "align": "right", "format": "0.00"},
   {"field": "SaleQty", "left": 78, "width": 14, "align": "right"},
   {"field": "SaleValue", "left": 94, "width": 20, "align": "right", "format": "0.00"},
   {"field": "SaleNet", "left": 116, "width": 20, "align": "right", "format": "0.00"},
   {"field": "stax", "left": 138, "width": 16, "align": "right", "format": "0.00"}]]}})";

class CommodityNoteTest : public test::DatabaseTest {
protected:
    CommodityNoteTest() {
        session.exchanges = {QStringLiteral("MCX")};
        session.currentExchange = QStringLiteral("MCX");
        report::setSite({folder.path(), folder.filePath(QStringLiteral("clerk")), print.command});
        // The brokerage method signs the nets; the service-tax method, set
        // the other way round, does not.
        for (const auto& [code, method, staxMethod] :
             {std::tuple{"C1", "Charge", "Pay"}, std::tuple{"C2", "Pay", "Charge"},
              std::tuple{"C3", "Charge", "Pay"}}) {
            // Each client gets a party row, a settings row for MCX and the same sale of 10 at 100,
            // so the sale nets of C1 and C2 differ through the brokerage method alone.
            insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", QStringLiteral("%1 name").arg(code)}});
            insert(tables::CUPARTYMST_FIXES,
                   {{"PARTY_CD", code}, {"EXCHANGE", "MCX"}, {"BROKERAGEMETHOD", method}, {"STAXMETHOD", staxMethod}});
            trade(code, -10, 100, 5);
        }
        // A purchase as well, so C1 has two trades and its note two lines.
        trade("C1", 4, 50, 2);
        for (const char* code : {"C1", "C2"}) {  // C3 has no bill of the day: no note
            insert(tables::COPARTYCONT, {{"PARTY_CD", code},
                                         {"PDATE", kDay},
                                         {"EXCHANGE", "MCX"},
                                         {"CONTNO", QStringLiteral("N-%1").arg(code)}});
            insert(tables::CUBILL,
                   {{"CLIENTID", code}, {"BDATE", kDay}, {"EXCHANGE", "MCX"}, {"STAX", 1.25}, {"NSETAX", 0}});
        }
        // A second bill on the same day: C1's tax becomes 1.25 + 0.5 = 1.75. The two bills must be
        // summed and must not double the lines of the note.
        insert(tables::CUBILL,
               {{"CLIENTID", "C1"}, {"BDATE", kDay}, {"EXCHANGE", "MCX"}, {"STAX", 0.5}, {"NSETAX", 0}});
    }
    // The site is reset here, before the temporary folder is removed with the members.
    ~CommodityNoteTest() override { report::setSite({}); }

    void trade(const char* client, double qty, double price, double brok) {
        insert(tables::COTRNMAST, {{"TRADE_DATE", kDay},
                                   {"EXCHANGE", "MCX"},
                                   {"CLIENTCODE", client},
                                   {"SECURITYNAME", "FUTCOMGOLD05FEB2024"},
                                   {"TRN_QTY", qty},
                                   {"TRADEPRICE", price},
                                   {"TRN_BROK", brok},
                                   {"TRADENO", 1},
                                   {"TRADESTATUS", "11"}});
    }
    // The file name comes from the program's own constant, so the report finds the layout where it
    // looks for it. The file is closed when `f` goes out of scope, which puts its content on disk
    // before a test reads it.
    void keepLayout() {
        QFile f(folder.filePath(QString::fromLatin1(kCommodityNoteLayoutFile)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kSiteLayout);
    }
    // Each line of the notes' text, blanks squeezed.
    QStringList noteLines(const QString& client = {}) {
        // Sorted so that the tests do not depend on the order in which the notes are printed, and
        // with runs of blanks reduced to one so that column widths do not matter.
        QStringList out;
        const QString text = commodityNoteReport(session, {kDay, client})->text(kCommodityNoteText);
        for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            if (!line.trimmed().isEmpty())
                out << line.simplified();
        out.sort();
        return out;
    }

    QTemporaryDir folder;
    // Built from the folder's path, so it has to follow `folder`.
    const test::PrintPipe print{folder.path()};
};

TEST_F(CommodityNoteTest, OneLinePerTradeWithTheDaysBillsAndNoteNumber) {
    // The figures after note number and client are the quantity and net bought, then the quantity,
    // value and net sold, then the tax. The side a trade does not have prints zeros, and the tax
    // of the day stands on each line.
    keepLayout();
    // A sale of 10 at 100 with brokerage 5: -995 for a Charge client,
    // -1005 for a Pay one; a purchase of 4 at 50 nets 202 for the Charge
    // client, who pays the brokerage on top; the day's two bills of C1
    // summed; C3 without a bill has no note.
    EXPECT_EQ(noteLines(), (QStringList{"N-C1 C1 0 0.00 -10 -1000.00 -995.00 1.75", "N-C1 C1 4 202.00 0 0.00 0.00 1.75",
                                        "N-C2 C2 0 0.00 -10 -1000.00 -1005.00 1.25"}));
    // Given a client, the report holds that client's single sale and nothing of C1.
    EXPECT_EQ(noteLines(QStringLiteral("C2")).size(), 1);
    // Older data holds some clients' settings twice: each trade prints once.
    const QStringList once = noteLines();
    // With a second settings row, a plain join would print each trade twice, giving six lines in
    // place of three.
    for (const char* code : {"C1", "C2"})
        twinSettingsRow(QString::fromLatin1(code), QStringLiteral("MCX"));
    EXPECT_EQ(noteLines(), once);
}

TEST_F(CommodityNoteTest, TheWindowNeedsTheSitesReportFile) {
    ContNote w(session);
    w.DTP1->setDate(kDay);
    // Clears any page file left over, so that its absence after the click says something about
    // this click.
    QFile::remove(report::pageFilePath());
    w.Command4_Click();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Report File is Missing in Program Folder!")});
    EXPECT_FALSE(QFile::exists(report::pageFilePath()));
    // The layout is added while the window stays open, so the next click has to look for the file
    // again.
    keepLayout();
    dialogs.messages.clear();
    QTemporaryDir exports;
    const QString file = exports.filePath(QStringLiteral("notes.txt"));
    // The name the scripted dialogs hand to the export, so it must be queued before the click.
    dialogs.files.push_back(file);
    w.Command4_Click();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("File Exported Successfully")});
    EXPECT_FALSE(QFile::exists(report::pageFilePath())) << "the export leaves the page file alone";
    QFile page(file);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString exported = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(exported.contains(QLatin1String("N-C2")));
    w.Command3_Click();
    // Printing gives the same text as the export, from the same window and date.
    EXPECT_EQ(print.printed(), exported);
}

// The log by the day the documents went, of every exchange.
TEST_F(CommodityNoteTest, TheLogListsWhatWentInTheSendDates) {
    insert(tables::CUPARTYMST, {{"PAR_CODE", "A01"}, {"PAR_NAME", "ALPHA"}});
    // The first document went on 10 May at 18:05, the second on 11 May at 9:00, each filed the day
    // before. The NSE row is there although the session lists MCX alone.
    for (const auto& [exchange, sent, filed] :
         {std::tuple{"MCX", QDateTime(QDate(2024, 5, 10), QTime(18, 5)), QDate(2024, 5, 9)},
          std::tuple{"NSE", QDateTime(QDate(2024, 5, 11), QTime(9, 0)), QDate(2024, 5, 10)}})
        insert(tables::DIGITAL_LOGFILE, {{"CODE", "A01"},
                                         {"SENDDATE", sent},
                                         {"FILE_DATE", filed},
                                         {"DOC_TYPE", "CONTRACT_NOTE"},
                                         {"STATUS", "SEND"},
                                         {"EXCHANGE", exchange}});
    frmcontlog w(session);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Digital Log Report"));
    // The window has no Combo1, so the pointer must be tested before use by code that shares it.
    EXPECT_EQ(w.Combo1, nullptr);
    w.Text1->setText(QStringLiteral("10-05-2024"));
    w.Text2->setText(QStringLiteral("10-05-2024"));
    const auto r = w.request();
    ASSERT_TRUE(r);
    // From and To are both 10 May, and the document of 18:05 is found: the To day counts to its
    // end and not just its first moment.
    EXPECT_EQ(digitalLogData(session, *r).rows.size(), 1u) << "the day it went, not the day it was filed";
    w.Text2->setText(QStringLiteral("11-05-2024"));
    EXPECT_EQ(digitalLogData(session, *w.request()).rows.size(), 2u) << "every exchange";
    w.Text1->setText(QStringLiteral("12-05-2024"));
    // From 12 May to 11 May gives an empty list and no message, as the check of the messages at
    // the end confirms.
    EXPECT_TRUE(digitalLogData(session, *w.request()).rows.empty()) << "a To before the From";
    w.Text1->clear();
    // Without a From date there is no request to run. A caller has to test the result before using
    // it, as the first request above is tested.
    EXPECT_FALSE(w.request());
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Please Specify The Date")});
}

}  // namespace
}  // namespace velto::contracts
