#include "Html5.h"
#include "TestDatabase.h"
#include "billing/BillRun.h"
#include "common/AmountWords.h"
#include "demo/DayRoad.h"
#include "demo/DemoCompany.h"
#include "demo/DemoDay.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

// The day's contract notes at the end of its road: two generated NSE days
// into a fresh company, their bills posted, numbered and written as the
// daily batch does; each note checked against the books as read here, not as the note
// code reads them.
namespace velto::test {
namespace {

qint64 paise(double rupees) { return std::llround(rupees * 100); }

// The figure in a note's cell that follows `caption`: its text, or null
// when the note has no such row.
QString cellAfter(const QString& note, const QString& caption) {
    const QRegularExpression row(QRegularExpression::escape(caption) +
                                 QStringLiteral("</[^<]*<TD>(?:<b>)?Rs\\.(?:</b>)?</TD><td[^>]*>(?:<B>)?([^<]*)"));
    const QRegularExpressionMatch m = row.match(note);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The note's net, credit less debit: what is due to us (the client owes it)
// counts against him. Null when the note has no net.
QString signedNet(const QString& note) {
    if (const QString us = cellAfter(note, QStringLiteral("Net Amount Due to Us </B>")); !us.isNull())
        return QLatin1Char('-') + us;
    return cellAfter(note, QStringLiteral("Net Amount Due to You </B>"));
}

class ContractNotesStageTest : public DatabaseTest {
protected:
    ContractNotesStageTest() {
        session.vars.loginUserId = QStringLiteral("ADMIN");
        session.vars.batchMode = true;
        demo::seedCompany(session, demo::DemoDay(21, kTrades));
        // The demo company's financial year is its days': the bills fall in
        // it, and the notes are numbered on from its first day.
        db().execute(QStringLiteral("UPDATE %1 SET FINYRFROM = ?, FINYRTO = ?").arg(table(tables::CUPARA)),
                     {QDate(2011, 4, 1), QDate(2012, 3, 31)});
    }

    static constexpr qint64 kTrades = 600;

    // The day up to its bills, through the road's own steps.
    demo::DayRoad billedDay(const demo::DemoDay& day) {
        const demo::DayFiles files = day.writeFiles(folder.filePath(day.day().toString(Qt::ISODate)));
        demo::DayRoad road(session, day, files, work());
        for (const auto step : {&demo::DayRoad::importContracts, &demo::DayRoad::importClosingPrices,
                                &demo::DayRoad::importReferenceRates})
            EXPECT_EQ((road.*step)().outcome, Outcome::Done);
        EXPECT_EQ(road.importTrades().outcome, Outcome::Done);
        EXPECT_EQ(road.recalculateBrokerage().outcome, Outcome::Done);
        road.schemeBrokerage();
        const billing::BillRunResult posted = road.postBills();
        EXPECT_EQ(posted.end, billing::BillRunEnd::Committed)
            << posted.message.text.toStdString() << posted.error.toStdString();
        return road;
    }

    QString work() const { return folder.filePath(QStringLiteral("work")); }
    QString notePath(const QDate& day, const QString& client) const {
        const QString date = day.toString(QStringLiteral("ddMMyyyy"));
        return QDir(work()).filePath(QStringLiteral("notes/%1/CUCN_%2_%1_NSE.html").arg(date, client.toUpper()));
    }
    static QByteArray bytesOf(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The clients with trades of the day that need a note, in code order.
    QStringList eligible(const QDate& day) {
        QStringList codes;
        db::Query q = db().query(
            // A client without settings on the exchange reads as a new client's
            // settings, which generate his notes; the broker code's mirror
            // trades are no client's.
            QStringLiteral("SELECT DISTINCT t.CLIENTCODE FROM %1 t LEFT JOIN %2 f ON f.PARTY_CD = t.CLIENTCODE AND "
                           "f.EXCHANGE = t.EXCHANGE WHERE (f.CONTRACTGENERATE = 'Y' OR (f.PARTY_CD IS NULL AND "
                           "t.CLIENTCODE <> ?)) AND "
                           "t.TRADE_DATE = ? AND "
                           "t.EXCHANGE = 'NSE' AND COALESCE(t.TRADESTATUS, ' ') NOT IN ('BF', 'CF', 'CL')")
                .arg(table(tables::CUTRNMAST), table(tables::CUPARTYMST_FIXES)),
            {demo::DemoDay::kBroker, day});
        while (q.next())
            codes << q.text(0);
        std::sort(codes.begin(), codes.end(),
                  [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
        return codes;
    }

    // The register's rows of the day in serial order: code, number, serial.
    QList<std::tuple<QString, QString, qint64>> registered(const QDate& day) {
        QList<std::tuple<QString, QString, qint64>> rows;
        db::Query q = db().query(QStringLiteral("SELECT PARTY_CD, CONTNO, CONTSLNO FROM %1 WHERE PDATE = ? AND "
                                                "EXCHANGE = 'NSE' ORDER BY CONTSLNO")
                                     .arg(table(tables::CUPARTYCONT)),
                                 {day});
        while (q.next())
            rows << std::tuple{q.text(0), q.text(1), q.integer(2)};
        return rows;
    }

    // The client's bills of the day, a column summed; null without a bill.
    QVariant billSum(const QString& client, const QDate& day, const char* column) {
        return value(QStringLiteral("SELECT SUM(%1) FROM %2 WHERE CLIENTID = ? AND BDATE = ? AND EXCHANGE = 'NSE'")
                         .arg(QLatin1String(column), table(tables::CUBILL)),
                     {client, day});
    }

    // The client's trades of the day less their brokerage, in paise, the
    // brought- and carried-forward rows left out as the note leaves them: a
    // cross pair's amount in rupees at its reference rate.
    qint64 tradesNetPaise(const QString& client, const QDate& day) {
        db::Query q = db().query(
            QStringLiteral("SELECT TRN_QTY, TRADEPRICE, REF_PRICE, MULTIPLIER, TRN_BROK FROM %1 WHERE CLIENTCODE = ? "
                           "AND TRADE_DATE = ? AND EXCHANGE = 'NSE' AND COALESCE(TRADESTATUS, ' ') NOT IN ('BF', 'CF')")
                .arg(table(tables::CUTRNMAST)),
            {client, day});
        double net = 0;
        while (q.next()) {
            const double price = q.isNull(2) ? q.number(1) : std::round(q.number(1) * q.number(2) * 1e4) / 1e4;
            net += -q.number(0) * price * q.number(3) - q.number(4);
        }
        return paise(net);
    }

    QTemporaryDir folder;
};

TEST_F(ContractNotesStageTest, EachClientsNoteOfTheDaySaysWhatTheBooksSay) {
    const QList<QDate> days = demo::tradingDays(2, demo::DemoDay::kFirstDay);
    qint64 lastSerial = 0;
    for (const QDate& date : days) {
        SCOPED_TRACE(date.toString(Qt::ISODate).toStdString());
        const demo::DemoDay day(21, kTrades, date);
        demo::DayRoad road = billedDay(day);
        const contracts::NoteRunResult written = road.contractNotes();
        ASSERT_FALSE(written.failed()) << written.message.text.toStdString();
        QMap<QString, qint64> chargesOf;  // the bills' charges but brokerage, in paise

        // One note for each client whose day needs one, numbered in code
        // order on from the day before; no note for anyone else.
        const QStringList clients = eligible(date);
        ASSERT_GT(clients.size(), 10);
        const auto rows = registered(date);
        ASSERT_EQ(rows.size(), clients.size());
        EXPECT_EQ(written.generated, clients.size());
        const QStringList files =
            QDir(QFileInfo(notePath(date, clients[0])).absolutePath()).entryList(QDir::Files, QDir::Name);
        EXPECT_EQ(files.size(), clients.size());
        // Each parses as a browser parses it, without an error.
        QStringList paths;
        for (const QString& code : clients)
            paths << notePath(date, code);
        EXPECT_EQ(test::html5Errors(paths), QStringList());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const auto& [code, number, serial] = rows[i];
            EXPECT_EQ(code, clients[i]);
            EXPECT_EQ(serial, lastSerial + 1 + i);
            EXPECT_EQ(number, QStringLiteral("NSE/%1").arg(serial));
            const QString note = QString::fromLatin1(bytesOf(notePath(date, code)));
            EXPECT_TRUE(note.contains(QStringLiteral("CONTRACT NOTE NO.  ") + number + QStringLiteral("<br>")))
                << code.toStdString();
            // The member's compliance officer, company number and signatories
            // follow their captions: no caption over nothing.
            for (const char* filled : {"Compliance Officer Name : Anil Deshpande", "Contact No : 022-22661234",
                                       "CIN No.: U67120MH2005PLC123456", "Rajesh Mehta"})
                EXPECT_TRUE(note.contains(QLatin1String(filled))) << code.toStdString() << ": " << filled;
            // Sums of many amounts print as the amounts' decimals, never with binary noise.
            static const QRegularExpression noise(QStringLiteral("\\d\\.\\d{5,}"));
            EXPECT_FALSE(note.contains(noise))
                << code.toStdString() << ": " << noise.match(note).captured().toStdString();

            // The charges are the client's bills of the day, summed.
            const QVariant brokerage = billSum(code, date, "BROK");
            ASSERT_FALSE(brokerage.isNull()) << code.toStdString();
            EXPECT_EQ(cellAfter(note, QStringLiteral("Total Brokerage")),
                      QString::number(brokerage.toDouble(), 'f', 2));
            qint64 charges = 0;
            for (const auto& [caption, column] :
                 {std::pair{"Service Tax On Brok.", "STAX"}, std::pair{"Transaction Tax", "NSETAX"},
                  std::pair{"Service Tax on Transaction Tax", "STAX_TURN"}}) {
                const qint64 billed = paise(billSum(code, date, column).toDouble());
                EXPECT_EQ(paise(cellAfter(note, QString::fromLatin1(caption)).toDouble()), billed)
                    << code.toStdString() << " " << caption;
                charges += billed;
            }
            for (const char* column :
                 {"STAMP", "STAX_STAMP", "TAX1", "STAX_TAX1", "TAX2", "STAX_TAX2", "TAX3", "STAX_TAX3", "TAX4", "CGST",
                  "SGST", "IGST", "UTT", "SBC_STAX", "KKC_STAX", "TOT"})
                charges += paise(billSum(code, date, column).toDouble());

            // The net amount is the ledger's bill lines of the day, the words spell it.
            const QVariant ledger =
                value(QStringLiteral("SELECT SUM(COALESCE(CREDIT, 0) - COALESCE(DEBIT, 0)) FROM %1 WHERE PARTY_CD = ? "
                                     "AND COALESCE(TR_DATE, WDATE) = ? AND EXCHANGE = 'NSE' AND TRN_TYPE = 'F' AND "
                                     "TRN_FLAG = 'S'")
                          .arg(table(tables::PARTYTRN)),
                      {code, date});
            const QString net = signedNet(note);
            ASSERT_FALSE(ledger.isNull()) << code.toStdString();
            EXPECT_EQ(paise(net.toDouble()), paise(ledger.toDouble())) << code.toStdString();
            EXPECT_EQ(paise(net.toDouble()), paise(billSum(code, date, "NETAMT").toDouble())) << code.toStdString();
            const QString words = amountInWords(paise(net.toDouble()));
            EXPECT_TRUE(note.contains(QStringLiteral("colspan=3><B>") + words + QStringLiteral("</B>")))
                << code.toStdString();

            chargesOf.insert(code, charges);
        }
        lastSerial = std::get<2>(rows.last());

        // Without the ledger's figure, the day's own trades less brokerage
        // less the charges give the note's net; for a client who carries no
        // position, that is his bill's.
        contracts::NoteRunRequest computed;
        computed.exchange = QStringLiteral("NSE");
        computed.from = computed.to = date;
        computed.folder = folder.filePath(QStringLiteral("computed"));
        computed.applicationFolder = work();
        computed.options.ledgerNet = false;
        ASSERT_EQ(contracts::ContractNoteRun(session).run(computed).generated, clients.size());
        for (const QString& code : clients) {
            const QString path = QDir(computed.folder)
                                     .filePath(QStringLiteral("%1/CUCN_%2_%1_NSE.html")
                                                   .arg(date.toString(QStringLiteral("ddMMyyyy")), code.toUpper()));
            const qint64 net = paise(signedNet(QString::fromLatin1(bytesOf(path))).toDouble());
            EXPECT_EQ(net, tradesNetPaise(code, date) - chargesOf.value(code)) << code.toStdString();
            if (count(tables::CUTRNMAST,
                      QStringLiteral("CLIENTCODE = ? AND TRADE_DATE = ? AND TRADESTATUS IN ('BF', 'CF')"),
                      {code, date}) == 0) {
                EXPECT_EQ(net, paise(billSum(code, date, "NETAMT").toDouble())) << code.toStdString();
            }
        }

        // Numbered and written again: nothing added, every file the same bytes.
        QMap<QString, QByteArray> before;
        for (const QString& code : clients)
            before.insert(code, bytesOf(notePath(date, code)));
        const contracts::NoteRunResult again = road.contractNotes();
        ASSERT_FALSE(again.failed()) << again.message.text.toStdString();
        EXPECT_EQ(registered(date), rows);
        for (const QString& code : clients)
            EXPECT_EQ(bytesOf(notePath(date, code)), before.value(code)) << code.toStdString();
    }
}

}  // namespace
}  // namespace velto::test
