#pragma once

#include "DataCase.h"
#include "Modal.h"
#include "PrintPipe.h"
#include "common/screens/FrmMG13.h"
#include "netposition/NetPositionFixture.h"
#include "platform/reports/ReportSite.h"
#include "reports/positions/PositionQuery.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>

// The net position's company with what the position reports read besides:
// futures whose prices carry "FF" or no type at all, the service-tax and
// transaction-charge accounts, and fee rates.
namespace velto::test {

const Contract kEuro{"FUTCUR EURINR", "FUTCUR", "EURINR", 0, "FX", 1000, 1};
const Contract kGoldFF{"FUTCUR XAUINR", "FUTCUR", "XAUINR", 0, "FF", 1000, 1};

class PositionFixture : public NetPositionFixture {
public:
    // The cases of a table seed through these.
    using DatabaseTest::db;
    using DatabaseTest::insert;
    using DatabaseTest::table;
    using DatabaseTest::twinSettingsRow;
    using NetPositionFixture::add;

protected:
    PositionFixture() {
        db().execute(QStringLiteral("UPDATE %1 SET STAXCD = 'STAX', NSETAXCD = 'NSETAX' WHERE EXCHANGE = 'NSE'")
                         .arg(table(tables::CUPARA)));
        insert(tables::CUCONTRACTS, {{"EXCHANGE", "NSE"},
                                     {"CONTNAME", kEuro.name},
                                     {"INSTRUMENT_TYPE", "FUTCUR"},
                                     {"SYMBOL", "EURINR"},
                                     {"EXPIRYDATE", kExpiry},
                                     {"MKTLOT", 1000}});
        session.exchanges = {"NSE"};
        session.currentExchange = QStringLiteral("NSE");
        session.applicationFolder = site.path();
        session.vars.companyName = QStringLiteral("Kaveri Forex");
        report::setSite({site.path(), site.filePath(QStringLiteral("clerk")), print.command});
        // A commodity-style price row: the future typed "FF".
        insert(tables::CUDAILYPRICE, {{"WDATE", kDay},
                                      {"CONTNAME", kEuro.name},
                                      {"CLOSPRICE", 90.0},
                                      {"EXCHANGE", "NSE"},
                                      {"OPTIONTYPE", "FF"}});
    }

    ~PositionFixture() override { report::setSite({}); }

public:
    // A trade as a reader that leaves the brokerage empty writes it.
    void addWithoutBrokerage(const Trade& t) {
        add(t);
        db().execute(QStringLiteral("UPDATE %1 SET TRN_BROK = NULL WHERE TRN_SLNO = ?").arg(table(tables::CUTRNMAST)),
                     {static_cast<qint64>(trades_.size())});
    }

    // A ledger line of the day on `exchange`, as the bills and notes post it.
    void ledgerLine(const char* exchange, const char* party, const char* client, const char* scrip, const char* bill,
                    double debit, double credit) {
        insert(tables::PARTYTRN, {{"PARTY_CD", party},
                                  {"ETAX_CLIENT", client},
                                  {"EXCHANGE", exchange},
                                  {"TR_DATE", kDay},
                                  {"TRN_TYPE", "F"},
                                  {"SCRIPCD", scrip},
                                  {"BILLNO", bill},
                                  {"DEBIT", debit},
                                  {"CREDIT", credit}});
    }

protected:
    // A window's View, Export and Dos Print over one report: the viewer opens
    // under `caption`, Export says `exported` (title, text) and writes what was
    // viewed, Dos Print prints it; the text is the case file `expected` under
    // tests/data/reports/positions.
    void expectOneReport(const std::function<std::shared_ptr<report::Report>()>& shown, QPushButton* view,
                         QPushButton* exportButton, QPushButton* dosPrint, const QString& caption,
                         const std::pair<QString, QString>& exported, const report::TextExport& form,
                         const QString& expected) {
        QString viewed;
        auto viewer = onModal<FrmMG13>([&](FrmMG13& window) {
            viewed = window.windowTitle();
            window.accept();
        });
        view->click();
        EXPECT_EQ(viewed, caption);
        ASSERT_TRUE(shown());
        const QString text = shown()->text(form);
        DataCase(QStringLiteral("reports/positions/") + expected).expectText(QStringLiteral("expected.txt"), text);
        // Export writes the file asked for, never the print folder's page file.
        const QString exportFile = site.filePath(QStringLiteral("exported.txt"));
        dialogs.files.push_back(exportFile);
        QFile::remove(site.filePath(QStringLiteral("clerk/report.txt")));
        exportButton->click();
        EXPECT_EQ(dialogs.last().title, exported.first);
        EXPECT_EQ(dialogs.last().text, exported.second);
        EXPECT_FALSE(QFile::exists(site.filePath(QStringLiteral("clerk/report.txt"))));
        QFile file(exportFile);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(file.readAll()), text);
        dosPrint->click();
        EXPECT_EQ(print.printed(), text);
    }

    QTemporaryDir site;
    const PrintPipe print{site.path()};

    // Each row's fields asked, numbers to two places.
    std::vector<std::string> lines(const reports::positions::PositionQuery& q, const QStringList& fields) {
        std::vector<std::string> out;
        q.rows(session).open([&](const QVariantList& row) {
            QStringList cells;
            for (const QString& f : fields) {
                const QVariant v = row.value(q.columns.indexOf(f));
                const double n = v.toDouble();
                cells << (q.textColumns.contains(f) ? v.toString()
                                                    : QString::number(qAbs(n) < 0.005 ? 0.0 : n, 'f', 2));
            }
            out.push_back(cells.join(QLatin1Char(' ')).toStdString());
        });
        return out;
    }
};

}  // namespace velto::test
