/*
 * Checks the GST invoices made from one day's bills, first as plain rows and then through the
 * bills window. The fixture's constructor loads four clients and six bills, and invoices()
 * flattens what gstInvoiceRows delivers into short strings that can be compared whole. The first
 * test covers how bills are grouped into invoices and which clients the export takes. The window
 * fixture adds a temporary report folder and the session's exchange, so that the second test can
 * click the view and export buttons and read the written PDF back with pdftotext.
 */
#include "BillingTest.h"
#include "TestFiles.h"
#include "billing/GstInvoice.h"
#include "billing/screens/cmtmbills.h"
#include "common/screens/FrmMG13.h"
#include "platform/reports/ReportSite.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace velto;
using namespace velto::billing;

namespace {

// Bills of 05-01-2024 on NSE: C001 a daily and an expiry bill under one GST
// bill number and an option bill under another, C002 bills without GST,
// C003 (no branch) a bill with GST, C004 a TM branch's client with GST.
class GstInvoiceTest : public test::BillingTest {
protected:
    GstInvoiceTest() {
        // The invoice titles its charges from the parameters: the stored CLEARING CHARGES comes
        // back as Clearing Charges, while the emptied stamp duty narration comes back as Stamp
        // Duty. The expected rows below depend on both settings.
        parameters({{"TAX1NARR", "CLEARING CHARGES"}});
        db().execute(QStringLiteral("UPDATE %1 SET STAMPDUTYNARR = NULL").arg(table(tables::CUPARA)));
        struct Client {
            const char* code;
            const char* branch;
        } clients[] = {{"C001", "HO"}, {"C002", "HO"}, {"C003", nullptr}, {"C004", "TM01"}};
        for (const Client& c : clients) {
            // C003's null pointer becomes an empty QString, which leaves him without a branch, the
            // case that keeps him off the export's list.
            client(c.code, {{"SHORTCODE", QStringLiteral("U") + c.code}}, QStringLiteral("27"),
                   c.branch ? QString::fromLatin1(c.branch) : QString());
            db().execute(QStringLiteral("UPDATE %1 SET GROUPCODE = 'Sundry Debtors', GSTREGNO = '27ABCDE1234F1Z5' "
                                        "WHERE PAR_CODE = ?")
                             .arg(table(tables::CUPARTYMST)),
                         {c.code});
        }
        struct Bill {
            const char* client;
            const char* type;
            const char* gstNo;
            double brok, cgst, sgst;
        } bills[] = {{"C001", "DLYMTM", "GST/0001", 100, 9, 9},    {"C001", "DLYEXP", "GST/0001", 50, 4.5, 4.5},
                     {"C001", "OPTDLY", "GST/0002", 20, 1.8, 1.8}, {"C002", "DLYMTM", "GST/0003", 10, 0, 0},
                     {"C003", "DLYMTM", "GST/0004", 10, 0.9, 0.9}, {"C004", "DLYMTM", "GST/0005", 10, 0.9, 0.9}};
        // The invoices are asked for by BDATE, the trade day, and not by BILLDATE, which is a day
        // later. TOTAL_CHRG is kept equal to the sum of its parts: C001's first bill has 100 + 9 +
        // 9 = 118.
        for (const Bill& b : bills)
            insert(tables::CUBILL, {{"BDATE", day},
                                    {"CLIENTID", b.client},
                                    {"BILLNO", QStringLiteral("%1/%2-0501").arg(b.type, b.client)},
                                    {"EXCHANGE", exchange},
                                    {"BILLTYPE", b.type},
                                    {"BILLDATE", day.addDays(1)},
                                    {"GSTBILLNO", b.gstNo},
                                    {"BROK", b.brok},
                                    {"CGST", b.cgst},
                                    {"SGST", b.sgst},
                                    {"TOTAL_CHRG", b.brok + b.cgst + b.sgst}});
    }
    // Keeps eight of the row's columns by position, so a column added or moved in gstInvoiceRows
    // changes what is compared here. An empty client asks for the invoices of all clients.
    QStringList invoices(const QString& client = {}) {
        QStringList out;
        gstInvoiceRows(session, {exchange, day, client}).open([&out](const QVariantList& v) {
            out << QStringList{v[0].toString(),
                               v[1].toString(),
                               v[13].toString(),
                               QString::number(v[15].toDouble()),
                               QString::number(v[32].toDouble()),
                               v[18].toString(),
                               v[20].toString(),
                               v[22].toString()}
                       .join(u'|');
        });
        return out;
    }
};

TEST_F(GstInvoiceTest, OneInvoiceAClientAndGstNumberTheClientsWithoutGstNone) {
    // C001's daily and expiry bills share GST/0001 and are added up: brokerage 100 + 50 = 150 and
    // tax 9 + 9 + 4.5 + 4.5 = 27. His option bill has a number of its own and stays a second
    // invoice, with tax 1.8 + 1.8 = 3.6.
    EXPECT_EQ(invoices(), QStringList({"C001|UC001|GST/0001|150|27|Stamp Duty|Clearing Charges|Tax2",
                                       "C001|UC001|GST/0002|20|3.6|Stamp Duty|Clearing Charges|Tax2",
                                       "C003|UC003|GST/0004|10|1.8|Stamp Duty|Clearing Charges|Tax2",
                                       "C004|UC004|GST/0005|10|1.8|Stamp Duty|Clearing Charges|Tax2"}));
    EXPECT_EQ(invoices(QStringLiteral("C003")).size(), 1);
    // The export's list leaves out the clients without a branch or of a TM branch.
    EXPECT_EQ(invoiceExportClients(session, {exchange, day, {}}), QStringList({"C001", "C002"}));
    // C002 has no GST: no invoice, and no file.
    QStringList written;
    exportInvoices(session, {exchange, day, {}},
                   [&written](const QString& client, const report::Report&) { written << client; });
    // C001 appears once although he has two invoices, since a client's invoices go into one
    // report.
    EXPECT_EQ(written, QStringList{"C001"});
}

class GstInvoiceWindowTest : public GstInvoiceTest {
protected:
    GstInvoiceWindowTest() {
        session.exchanges = {"NSE"};
        session.currentExchange = exchange;
        report::setSite({site.path(), site.path(), QString(), site.path()});
    }
    ~GstInvoiceWindowTest() override {
        // A viewer left open would still be among the top-level widgets when a later test looks
        // for one by its title.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<FrmMG13*>(w))
                delete w;
        // The report site outlives the fixture, so it is emptied here. The destructor's body runs
        // before the members are destroyed, so the site no longer points at the temporary folder
        // when that is removed.
        report::setSite({});
    }
    QTemporaryDir site;
};

TEST_F(GstInvoiceWindowTest, ViewAndExportOnePdfAClient) {
    cmtmbills w(session);
    w.Text10->setText(QStringLiteral("05-01-2024"));
    w.Command13->click();
    bool shown = false;
    for (QWidget* v : QApplication::topLevelWidgets())
        shown = shown || (qobject_cast<FrmMG13*>(v) && v->windowTitle() == QLatin1String("Bill Invoice"));
    EXPECT_TRUE(shown);
    EXPECT_EQ(w.invoiceReport()->pageSetup().widthMm, 210) << "A4 portrait";

    w.Command14->click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Bills"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Bills Invoice Exported Successfully"));
    // Each day's invoices are files of their own: the next day's no longer
    // replace them.
    EXPECT_EQ(test::entries(site.path()).filter(QStringLiteral(".pdf")),
              QStringList{"Bill_Invoice_Rir_C001 05-01-2024.pdf"});
    // The dash makes pdftotext write to standard output, where the text can be picked up without a
    // second file.
    const QString text =
        QString::fromUtf8(test::run(QStringLiteral("pdftotext"),
                                    {site.filePath(QStringLiteral("Bill_Invoice_Rir_C001 05-01-2024.pdf")), "-"})
                              .out);
    EXPECT_TRUE(text.contains(QStringLiteral("GST/0001")) && text.contains(QStringLiteral("GST/0002")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("C003")));
    EXPECT_EQ(w.Text12->text(), QStringLiteral("C001"));

    // A layout file that exists in the site folder but cannot be parsed must end in the alert, not
    // in a viewer.
    test::write(site.filePath(QStringLiteral("Bill_Invoice_Rir.json")), "{not json");
    w.Command13->click();
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Alert"));
    EXPECT_EQ(dialogs.last().text, QStringLiteral("Bill Invoice Rpt File not found!'"));
}

}  // namespace
