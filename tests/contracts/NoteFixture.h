#pragma once

#include "TestDatabase.h"
#include "common/LedgerPosting.h"
#include "contracts/ContractNoteRun.h"
#include "contracts/ContractRegister.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace velto::contracts {

// The expected note of a case: byte for byte, Windows-1252 with CRLF. Run
// with VELTO_TEST_REWRITE=1 to write the file after a deliberate change.
inline void expectNote(const QString& expectedName, const QByteArray& actual) {
    const QString expected = test::dataFolder(QStringLiteral("contracts/notes/") + expectedName);
    if (qEnvironmentVariableIsSet("VELTO_TEST_REWRITE")) {
        QFile f(expected);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(actual);
        return;
    }
    QFile f(expected);
    const QByteArray want = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    if (want == actual)
        return;
    const QStringList wantLines = QString::fromLatin1(want).split(QStringLiteral("\r\n"));
    const QStringList actualLines = QString::fromLatin1(actual).split(QStringLiteral("\r\n"));
    ADD_FAILURE() << "The note differs from " << expected.toStdString() << ":\n"
                  << test::lineDifference(wantLines, actualLines).toStdString()
                  << "\nAfter a deliberate change: VELTO_TEST_REWRITE=1 "
                  << QCoreApplication::applicationFilePath().toStdString()
                  << " --gtest_filter=" << ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name()
                  << "." << ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

// A small day of notes on each of NSE, MCX, USE and BSE: the example of the
// notes' trades and charges for "A & B <Traders>", and a client of mixed
// case whose day holds contracts A, B, A, an option, a cross-currency
// future and brokerages that round half to even, with no bill.
class NoteFixture : public test::DatabaseTest {
protected:
    static inline const QDate kDay{2014, 3, 10};

    NoteFixture() {
        db().execute(QStringLiteral(
                         "UPDATE %1 SET COMPANY = ?, CONTADD1 = ?, CONTADD2 = ?, CONTADD3 = ?, PANNO = ?, "
                         "AUTHSIGN1 = NULL, AUTHSIGN2 = ?, AUTHSIGN3 = ?, PLACE = ?, GREV_EMAIL = ?, "
                         "COSEBIREGNNO = ?, NSETRDID = ?, COMP_OFF_NAME = ?, COMP_OFF_CONT_NO = ?, "
                         "STAMPDUTYNARR = ?, COCONTINITDATE = ?, PHNOS = ?, EMAIL = ?, STAXPER = 10, STAXPER_OLD = 10")
                         .arg(table(tables::CUPARA)),
                     {"Velto Broking & Co", "12 Dalal Street, ", "Fort", "Mumbai 400001", "AAACV1234K", "R. Mehta",
                      "S. Iyer", "Mumbai", "grievance@velto.example", "INE231234567", "12345", "K. Rao", "022-22000000",
                      "Stamp Duty", QDate(2014, 3, 1), "022-22001111", "desk@velto.example"});
        // A new company has its head office already.
        db().execute(QStringLiteral("DELETE FROM %1 WHERE CODE = 'HO'").arg(table(tables::BRANCHMST)));
        insert("BRANCHMST", {{"CODE", "HO"},
                             {"NAME", "HEAD OFFICE"},
                             {"ADD1", "Head Office"},
                             {"ADD2", "Nariman Point"},
                             {"PHNOS", "022-1111"},
                             {"FAX", "022-1112"}});
        insert(tables::CUPARTYMST, {{"PAR_CODE", "AB01"},
                                    {"PAR_NAME", "A & B <Traders>"},
                                    {"PAR_ADD1", "1 \"Shanti\" Nagar"},
                                    {"CITY", "Pune"},
                                    {"STATE", "Maharashtra"},
                                    {"PINCODE", "411001"},
                                    {"ITAXNO", "ABCDE1234F"}});
        insert(tables::CUPARTYMST,
               {{"PAR_CODE", "Ab02"}, {"PAR_NAME", QString::fromUtf8("R\u0101ma Exports")}, {"BRANCHIND", "ZZ"}});
        insert(tables::CUPARTYMST, {{"PAR_CODE", "NOTR"}, {"PAR_NAME", "NUMBERED WITHOUT TRADES"}});
        for (const char* exchange : {"NSE", "MCX", "USE", "BSE"}) {
            const QString ex = QString::fromLatin1(exchange);
            insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "AB01"}, {"EXCHANGE", ex}, {"SHORTCODE", "UCC-AB01"}});
            int serial = 0;
            for (const char* code : {"AB01", "Ab02", "NOTR"})
                insert(tables::CUPARTYCONT, {{"PARTY_CD", code},
                                             {"PDATE", kDay},
                                             {"EXCHANGE", ex},
                                             {"CONTSLNO", ++serial},
                                             {"CONTNO", QStringLiteral("%1/%2").arg(numberLabel(ex)).arg(serial)}});
            trade("AB01", ex, 1, "10:00:00", "FUTCUR", "USDINR", 5, 60, 10);
            trade("AB01", ex, 2, "10:05:00", "FUTCUR", "USDINR", -3, 61, 6);
            trade("Ab02", ex, 3, "09:00:00", "FUTCUR", "USDINR", 2, 60.5, 1.25);
            trade("Ab02", ex, 4, "09:10:00", "FUTCUR", "EURINR", -1, 82.1, 6.25);
            trade("Ab02", ex, 5, "09:20:00", "FUTCUR", "USDINR", -2, 60.75, 1.3);
            trade("Ab02", ex, 6, "09:30:00", "OPTCUR", "USDINR", 1, 0.5, 10, 62.5, "CE");
            trade("Ab02", ex, 7, "09:40:00", "FUTCUR", "EURUSD", 1, 1.375, 2, 0, {}, 60.1234);
            insert(tables::CUBILL, {{"CLIENTID", "AB01"},
                                    {"BDATE", kDay},
                                    {"EXCHANGE", ex},
                                    {"BILLTYPE", "CDLY"},
                                    {"BROK", 16},
                                    {"STAX", 1.98},
                                    {"NSETAX", 5.5},
                                    {"STAX_TURN", 0.68},
                                    {"STAMP", 2},
                                    {"STAX_STAMP", 0}});
        }
    }

    void trade(const char* client, const QString& exchange, int serial, const char* orderTime, const char* instrument,
               const char* symbol, int qty, double price, double brokerage, double strike = 0,
               const QString& optionType = {}, double refPrice = 0) {
        const QString name =
            QStringLiteral("%1%2%3").arg(QLatin1String(instrument), QLatin1String(symbol), QStringLiteral("26MAR2014"));
        insert(tables::CUTRNMAST, {{"CLIENTCODE", client},
                                   {"TRADE_DATE", kDay},
                                   {"EXCHANGE", exchange},
                                   {"TRADESTATUS", "11"},
                                   {"TRN_SLNO", serial},
                                   {"ORDERNO", 1000 + serial},
                                   {"ORDER_TIME", orderTime},
                                   {"TRADENO", 5000 + serial},
                                   {"TRADE_TIME", orderTime},
                                   {"INSTRUMENT_TYPE", instrument},
                                   {"SYMBOL", symbol},
                                   {"SECURITYNAME", name},
                                   {"STRIKEPRICE", strike == 0 ? QVariant() : QVariant(strike)},
                                   {"OPTIONTYPE", optionType},
                                   {"TRN_QTY", qty},
                                   {"TRADEPRICE", price},
                                   {"REF_PRICE", refPrice == 0 ? QVariant() : QVariant(refPrice)},
                                   {"MULTIPLIER", 1000},
                                   {"TRN_BROK", brokerage}});
    }

    NoteRunRequest request(const QString& exchange) {
        NoteRunRequest r;
        r.exchange = exchange;
        r.from = r.to = kDay;
        r.folder = out.filePath(QStringLiteral("notes"));
        r.applicationFolder = out.path();
        r.nseNew = false;
        r.options.ledgerNet = false;
        readNoteSettings(out.path(), r.options);
        r.staxRate = [](const QDate&, const QString&) { return 10.0; };
        return r;
    }

    QString notePath(const QString& client, const QString& exchange, const QString& subFolder = {}) const {
        QDir folder(out.filePath(QStringLiteral("notes/10032014")));
        if (!subFolder.isEmpty())
            folder.setPath(folder.filePath(subFolder));
        return folder.filePath(QStringLiteral("CUCN_%1_10032014_%2.html").arg(client, exchange));
    }

    static QByteArray bytesOf(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir out;
};

}  // namespace velto::contracts
