/*
 * Follows trade confirmations from trades and client settings to the figures of the query, and
 * then to the exported file, the printed page and the mails. The fixture points the report site at
 * a temporary folder with a print command that captures its input, and sets the tax rate and the
 * firm's own code. Tests add clients and trades, then work through a window set to the one trading
 * day. Mailing runs against a local SMTP peer, after its account has been stored in the parameter
 * table.
 */
#include "PrintPipe.h"
#include "SmtpPeer.h"
#include "TestDatabase.h"
#include "contracts/screens/COCONF1.h"
#include "platform/reports/ReportSite.h"
#include "platform/secrets/Secrets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QTemporaryDir>

namespace velto::contracts {
namespace {

// Used for the trades and for both ends of the window's date range, so all trades of a test fall
// within it.
const QDate kDay{2024, 1, 5};

class CommodityConfirmationTest : public test::DatabaseTest {
protected:
    CommodityConfirmationTest() {
        session.exchanges = {QStringLiteral("MCX"), QStringLiteral("NSE")};
        session.currentExchange = QStringLiteral("MCX");
        report::setSite({folder.path(), folder.filePath(QStringLiteral("clerk")), print.command});
        // The CASE has no ELSE, so the own code "OWN" is set for MCX and becomes null for other
        // exchanges.
        db().execute(QStringLiteral("UPDATE %1 SET STAXPER = 10, COMCMID = CASE EXCHANGE WHEN 'MCX' THEN 'OWN' END, "
                                    "COMPANY = 'Velto Commodities'")
                         .arg(table(tables::CUPARA)));
    }
    // Runs before the members are destroyed, so the site is reset while its folder still exists.
    ~CommodityConfirmationTest() override { report::setSite({}); }

    // The party row holds name and mail address, the second row the brokerage and tax methods for
    // a single exchange.
    void client(const QString& code, const QString& brokerage, const QString& tax, const QString& email = {},
                const QString& exchange = QStringLiteral("MCX")) {
        insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", code + " name"}, {"EMAILNO", email}});
        insert(tables::CUPARTYMST_FIXES,
               {{"PARTY_CD", code}, {"EXCHANGE", exchange}, {"BROKERAGEMETHOD", brokerage}, {"STAXMETHOD", tax}});
    }
    // The sign of the quantity tells the side: positive is a purchase, negative a sale. One unit
    // at a price of 100 with the multiplier of 10 is worth 1,000.
    void trade(const QString& client, double qty, double brok, const QString& exchange = QStringLiteral("MCX")) {
        insert(tables::COTRNMAST, {{"TRN_SLNO", ++serial_},
                                   {"TRADE_DATE", kDay},
                                   {"EXCHANGE", exchange},
                                   {"CLIENTCODE", client},
                                   {"INSTRUMENT_TYPE", "FUTCOM"},
                                   {"SYMBOL", "GOLD"},
                                   {"EXPIRYDATE", QDate(2024, 2, 5)},
                                   {"SECURITYNAME", "FUTCOMGOLD05FEB2024"},
                                   {"TRN_QTY", qty},
                                   {"TRADEPRICE", 100},
                                   {"NETPRICE", 100},
                                   {"MULTIPLIER", 10},
                                   {"TRN_BROK", brok},
                                   {"TRADESTATUS", "11"}});
    }
    std::unique_ptr<COCONF1> window() {
        auto w = std::make_unique<COCONF1>(session);
        w->DTP1->setDate(kDay);
        w->DTP2->setDate(kDay);
        return w;
    }
    // CLNT|PVALUE|SVALUE|STAX of the view's rows, by client and quantity.
    QStringList values(const COCONF1& w) {
        // The query is built from the window's own request, so boxes ticked and text typed
        // beforehand take effect.
        const ConfirmationOutput out = w.output();
        const BoundQuery q = TradeConfirmationQuery(session, out.request);
        return rows(QStringLiteral("SELECT CLNT, PVALUE, SVALUE, STAX FROM (%1) x ORDER BY CLNT, TRN_QTY").arg(q.sql),
                    q.params);
    }

    QTemporaryDir folder;
    // Needs the folder's path, so it must stay declared after `folder`.
    const test::PrintPipe print{folder.path()};
    int serial_ = 0;
};

// Brokerage 5 on 1,000 of value at a tax rate of 10 per cent.
TEST_F(CommodityConfirmationTest, ValuesAndTaxByTheClientsMethods) {
    // Charge adds the 5 to a purchase (1005) and takes it off a sale (995), with a tax of 10 per
    // cent of 5, or 0.5. Pay turns both round and makes the tax negative. Ignore and None leave
    // 1000 and 0.
    const struct {
        const char* code;
        const char* brokerage;
        const char* tax;
        const char* bought;
        const char* sold;
    } cases[] = {
        {"CCH", "Charge", "Charge", "CCH|1005|0|0.5", "CCH|0|995|0.5"},
        {"CPY", "Pay", "Pay", "CPY|995|0|-0.5", "CPY|0|1005|-0.5"},
        {"CXX", "Ignore", "None", "CXX|1000|0|0", "CXX|0|1000|0"},
    };
    for (const auto& c : cases) {
        client(c.code, c.brokerage, c.tax);
        trade(c.code, 1, 5);
        trade(c.code, -1, 5);
    }
    // A trade under the firm's own code, which the window leaves out until Check4 is ticked.
    trade("OWN", 1, 0);
    client("OWN", "Charge", "Charge");
    auto w = window();
    // The rows are sorted by client and then by quantity, so the sale of -1 comes before the
    // purchase of 1.
    QStringList expected;
    for (const auto& c : cases)
        expected << c.sold << c.bought;
    EXPECT_EQ(values(*w), expected);
    w->Check4->setChecked(true);  // "Show Exchange": the own code's trades too
    // Two trades for each of the three clients, and the own one.
    EXPECT_EQ(values(*w).size(), 7);
    // A group typed or a contract the master lacks narrow as the view does.
    w->Text3->setText(QStringLiteral("FUTCOMSILVER05FEB2024"));
    EXPECT_TRUE(values(*w).isEmpty());
}

TEST_F(CommodityConfirmationTest, ExportPrintAndMailTheViewsClientsAlone) {
    client("C1", "Charge", "Charge", QStringLiteral("c1@clients.test"));
    client("C2", "Charge", "Charge", QStringLiteral("c2@clients.test"));
    client("C3", "Charge", "Charge", QStringLiteral("c3@clients.test"), QStringLiteral("NSE"));
    trade("C1", 2, 4);
    trade("C2", -1, 2);
    trade("C3", 1, 1, QStringLiteral("NSE"));  // another exchange's trade: no mail for him

    auto w = window();
    // The export goes to the file the user chose, not over the page file.
    QTemporaryDir exports;
    const QString file = exports.filePath(QStringLiteral("confirmations.txt"));
    // Queued before the export, which takes its file name from the scripted dialogs.
    dialogs.files.push_back(file);
    w->Command6_Click();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("Trade Confirmation Successfully Exported")});
    EXPECT_FALSE(QFile::exists(report::pageFilePath()));
    QFile page(file);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString exported = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(exported.contains(QLatin1String("C1 name")));
    EXPECT_FALSE(exported.contains(QLatin1String("C3 name")));
    w->Command5_Click();
    // What is printed must be the same text as the export, character for character.
    EXPECT_EQ(print.printed(), exported);

    dialogs.messages.clear();
    // No mail server is stored yet, so the attempt must end in this one message.
    w->Command2_Click();
    EXPECT_EQ(dialogs.texts(), QStringList{QStringLiteral("SMTP Details are Incomplete!")});

    // The peer is given C2's address, and C2 is the client the window then has to report as not
    // sent.
    const test::SmtpPeer peer(test::SmtpPeer::Mode::Tls, true, QStringLiteral("c2@clients.test"));
    QTemporaryDir keys;
    // Both variables are set before the password is protected and the mails go out, and are
    // removed at the end so that later tests in the same process do not see them.
    qputenv("VELTO_SITE_KEY", keys.filePath(QStringLiteral("site.key")).toLocal8Bit());
    qputenv("VELTO_SMTP_CA_FILE", peer.account(mail::Security::Tls).caFile.toLocal8Bit());
    const mail::SmtpAccount account = peer.account(mail::Security::Tls);
    db().execute(
        QStringLiteral("UPDATE %1 SET SMTPSERVER = ?, SMTPUSERID = ?, SMTPASSWORD = ?").arg(table(tables::CUPARA)),
        {QStringLiteral("smtps://127.0.0.1:%1").arg(account.port), account.user,
         secrets::protect(account.password, QStringLiteral("CUPARA.SMTPASSWORD"))});
    // Cleared so that the count below covers the second attempt alone.
    dialogs.messages.clear();
    w->Command2_Click();
    // Older versions mailed every client with trades anywhere and claimed
    // success whatever happened.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(
        dialogs.last().text.startsWith(QStringLiteral("Trade Confirmation sent to 1 of 2 clients. Not sent:\nC2: ")))
        << dialogs.last().text.toStdString();
    const auto received = peer.received();
    // One mail arrives, for C1. The "1 of 2" above leaves out C3, whose trade is on NSE.
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0]["to"].toString(), "c1@clients.test");
    qunsetenv("VELTO_SITE_KEY");
    qunsetenv("VELTO_SMTP_CA_FILE");
}

}  // namespace
}  // namespace velto::contracts
