/*
 * Takes a seeded company through two generated trading days, from written files to posted bills
 * and numbered contract notes, then has the text note run write one file per layout. The first
 * test parses each file back into notes and checks them, by contract number, against the contract
 * note source and the bill table. The second compares the raw pages of two clients with stored
 * texts. Both need the days billed and numbered before a layout is run. Charges travel as maps
 * keyed by bill column name, so the two sources of expected sums are interchangeable.
 */
#include "DataCase.h"
#include "TestDatabase.h"
#include "billing/BillRun.h"
#include "common/Parameters.h"
#include "contracts/ContractNoteSource.h"
#include "contracts/NoteNumbers.h"
#include "contracts/textnotes/TextNoteLayout.h"
#include "contracts/textnotes/TextNoteRun.h"
#include "demo/Calendar.h"
#include "demo/DayRoad.h"
#include "demo/DemoCompany.h"
#include "demo/DemoDay.h"
#include "platform/reports/ReportSite.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

// The firms' text notes of two generated NSE days, billed and numbered as
// the daily batch leaves them, read back line by line: every figure they
// print is the client's bills' or the HTML note's for the same day.
namespace velto::test {
namespace {

using contracts::NoteTrade;
using contracts::zeroPointForm;

// A note as its lines say it: the contract number of its header, its trade
// lines' side, quantity, price and value, and each captioned figure.
struct PrintedNote {
    QString contNo;
    QStringList trades;              // "BUY 2 60.5000 121000.00"
    // A caption printed twice in one note keeps its last amount, since insert replaces the earlier
    // one.
    QMap<QString, QString> figures;  // caption -> its amount as printed
    QString bought, sold;            // the quantity line's two numbers
};

// Walks the pages as a small state machine: a new contract number opens a note, a run of dashes
// ends its trade lines, and whatever follows is searched for quantities and captioned amounts.
// Text without a contract number gives an empty list.
QList<PrintedNote> readBack(const QString& pages) {
    static const QRegularExpression number(QStringLiteral("NSE/\\d+"));
    // The leftmost match wins, so "Stax on Turnsaction Chrg. 1.20" is taken whole and not as
    // "Turnsaction Chrg.". Only blanks may stand between a caption and its amount, and the amount
    // must have two decimals.
    static const QRegularExpression caption(QStringLiteral(
        "(Stax on Turnsaction Chrg\\.|Stax on Other Charges|Turnsaction Chrg\\.|\\(-\\)Service Tax On Brok|"
        "\\(-\\)Service Tax|Service Tax|Brokerage|StampDuty|Stamp Duty|Other Charges|Net Ammount|Total Purchase|"
        "Total Sale|Net Total)\\s+(-?\\d+\\.\\d\\d)"));
    static const QRegularExpression quantities(
        QStringLiteral("Client Net  Buy Qty\\s+(\\d+)\\s+Sale Qty\\.\\s+(\\d+)"));
    QList<PrintedNote> notes;
    PrintedNote note;
    bool trades = true;
    for (const QString& line : pages.split(QStringLiteral("\r\n"))) {
        if (line == QLatin1String("\f")) {
            continue;
        }
        // The number of the note being read, met again further down, does not open a second note;
        // that line is read on like any other and the trade state stays as it was.
        if (const auto m = number.match(line); m.hasMatch() && m.captured() != note.contNo) {
            if (!note.contNo.isEmpty())
                notes << note;
            note = {m.captured(), {}, {}, {}, {}};
            trades = true;
            continue;
        }
        // From here to the next new number no line counts as a trade, even if it holds the word
        // BUY or SELL.
        if (line.contains(QStringLiteral("-----------")))
            trades = false;
        const QStringList tokens = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // indexOf gives -1 for a missing word, so the larger index is the side that is there, or
        // -1 for neither. The side must have a token before it and at least five after it.
        const qsizetype side = std::max(tokens.indexOf(QStringLiteral("BUY")), tokens.indexOf(QStringLiteral("SELL")));
        if (trades && side > 0 && tokens.size() - side >= 6) {
            // Five figures end a trade line; its quantity stands before or after the side.
            const bool after = tokens.size() - side == 7;
            // With "2 BUY" and five figures, six tokens count from the side and the quantity is
            // the one before it; with "BUY 2" and five figures there are seven. Price and value
            // are the first two of the five, counted from the end, so a contract name of several
            // words does not shift them.
            note.trades << QStringList{tokens[side], tokens[after ? side + 1 : side - 1], tokens[tokens.size() - 5],
                                       tokens[tokens.size() - 4]}
                               .join(QLatin1Char(' '));
            continue;
        }
        if (const auto m = quantities.match(line); m.hasMatch()) {
            note.bought = m.captured(1);
            note.sold = m.captured(2);
        }
        // One line may carry several captions side by side, hence the global match.
        for (auto it = caption.globalMatch(line); it.hasNext();) {
            const auto m = it.next();
            note.figures.insert(m.captured(1), m.captured(2));
        }
    }
    // A note is stored only when the next one begins, so the last has to be added here.
    if (!note.contNo.isEmpty())
        notes << note;
    return notes;
}

class TextNotesDayTest : public DatabaseTest {
protected:
    // The company is seeded with the same seed and trade count as the days billed later. The
    // financial year is set after the seeding, on every parameter row, and spans the generated
    // days.
    TextNotesDayTest() {
        session.vars.loginUserId = QStringLiteral("ADMIN");
        session.vars.batchMode = true;
        session.currentExchange = QStringLiteral("NSE");
        demo::seedCompany(session, demo::DemoDay(21, kTrades));
        db().execute(QStringLiteral("UPDATE %1 SET FINYRFROM = ?, FINYRTO = ?").arg(table(tables::CUPARA)),
                     {QDate(2011, 4, 1), QDate(2012, 3, 31)});
        // Sends the reports into the temporary folder.
        report::setSite(
            {folder.path(), folder.filePath(QStringLiteral("print")), folder.filePath(QStringLiteral("print.bat"))});
    }
    // The report site is set through a free function and outlives the fixture; left alone, it
    // would point later tests to a folder that is removed with this one.
    ~TextNotesDayTest() override { report::setSite({}); }

    static constexpr qint64 kTrades = 300;

    // The steps build on each other: contracts, closing prices and reference rates, then trades,
    // brokerage, bills and last the note numbers. A failed ASSERT leaves only this function, so
    // callers have to look at HasFatalFailure.
    void billedAndNumbered(const demo::DemoDay& day) {
        const demo::DayFiles files = day.writeFiles(folder.filePath(day.day().toString(Qt::ISODate)));
        demo::DayRoad road(session, day, files, folder.filePath(QStringLiteral("work")));
        for (const auto step : {&demo::DayRoad::importContracts, &demo::DayRoad::importClosingPrices,
                                &demo::DayRoad::importReferenceRates})
            ASSERT_EQ((road.*step)().outcome, Outcome::Done);
        ASSERT_EQ(road.importTrades().outcome, Outcome::Done);
        ASSERT_EQ(road.recalculateBrokerage().outcome, Outcome::Done);
        road.schemeBrokerage();
        ASSERT_EQ(road.postBills().end, billing::BillRunEnd::Committed);
        ASSERT_FALSE(road.contractNotes().failed());
    }

    // The client's daily MTM bill sums of the day on NSE, which two firms print
    // alone; the other firms print the HTML note's sums of every bill.
    QMap<QString, double> dailyMtmSums(const QString& client, const QDate& day) {
        // The sums stand in the order of kBillColumns, because the loop below pairs them by
        // position. Without a GROUP BY the query yields one row even for a client who has no such
        // bill.
        const auto row = db().queryRow(
            QStringLiteral("SELECT SUM(BROK), SUM(STAX), SUM(NSETAX), SUM(STAX_TURN), SUM(STAMP), SUM(STAX_STAMP), "
                           "SUM(NETAMT) FROM %1 WHERE CLIENTID = ? AND BDATE = ? AND EXCHANGE = 'NSE' AND "
                           "SUBSTR(BILLNO, 1, 6) = 'DLYMTM'")
                .arg(table(tables::CUBILL)),
            {client, day});
        QMap<QString, double> sums;
        int i = 0;
        for (const char* column : kBillColumns)
            sums.insert(QLatin1String(column), row->number(i++));
        return sums;
    }
    static QMap<QString, double> sumsOf(const contracts::NoteBills& bills) {
        QMap<QString, double> sums;
        for (const char* column : kBillColumns)
            sums.insert(QLatin1String(column), bills.sum(column).toDouble());
        return sums;
    }
    // Change the order or the number of these together with the SELECT in dailyMtmSums; sumsOf
    // goes by name and does not depend on the order.
    static constexpr const char* kBillColumns[] = {"BROK",  "STAX",       "NSETAX", "STAX_TURN",
                                                   "STAMP", "STAX_STAMP", "NETAMT"};

    // The generated NSE days, each through the batch's road to its numbered notes.
    QList<QDate> twoBilledDays() {
        // Returns a list and so cannot ASSERT itself: a day that failed to bill shows only in
        // HasFatalFailure, which both tests check next.
        const QList<QDate> days = demo::tradingDays(2, demo::DemoDay::kFirstDay);
        for (const QDate& date : days)
            billedAndNumbered(demo::DemoDay(21, kTrades, date));
        return days;
    }

    contracts::TextNoteResult run(const QString& layout, const QList<QDate>& days, bool withoutTaxes = false,
                                  const QString& fromClient = {}, const QString& toClient = {}) {
        // One run covers the whole span from the first to the last day; the list must not be
        // empty.
        contracts::NoteReportRequest r;
        r.from = days.first();
        r.to = days.last();
        r.exchange = QStringLiteral("NSE");
        r.fromClient = fromClient;
        r.toClient = toClient;
        return contracts::TextNoteRun(session).run({layout, r, withoutTaxes});
    }

    QTemporaryDir folder;
};

TEST_F(TextNotesDayTest, EveryLayoutsFiguresAreTheBillsAndTheHtmlNotes) {
    const QList<QDate> days = twoBilledDays();
    ASSERT_FALSE(HasFatalFailure());

    // The HTML note of each register row: its client, day, trades and lots.
    struct Expected {
        QString client;
        QDate day;
        QList<NoteTrade> trades;
        QMap<QString, double> bills;
    };
    // Keyed by contract number: two notes with the same number would collapse into one entry, and
    // the count compared below would no longer agree.
    QMap<QString, Expected> byNumber;
    const QVariantMap para = contracts::noteParameterRow(session, QStringLiteral("NSE"));
    for (const QDate& date : days) {
        contracts::NoteDaySelection sel;
        sel.exchange = QStringLiteral("NSE");
        sel.day = date;
        // A source serves one day, with the service tax rate of that day.
        contracts::ContractNoteSource source(session, sel, para, GetStaxRate(session, date, QStringLiteral("NSE")));
        contracts::ContractNoteData note;
        while (source.next(note))
            byNumber.insert(note.contNo, {note.client, date, note.trades, sumsOf(note.bills)});
    }
    // Guards against a near-empty day, on which the comparisons below would prove little.
    ASSERT_GT(byNumber.size(), 10);
    // Each row comes as "name|lot"; a contract without a market lot counts as lot 1.
    QHash<QString, double> lots;
    for (const QString& row : rows(QStringLiteral("SELECT CONTNAME, COALESCE(MKTLOT, 1) FROM %1 WHERE EXCHANGE = 'NSE'")
                                       .arg(table(tables::CUCONTRACTS))))
        lots.insert(row.section(QLatin1Char('|'), 0, 0), row.section(QLatin1Char('|'), 1).toDouble());

    for (const char* name : {"YIBU", "FUXAN", "WOZALI", "EKVOLA", "OQUELTA", "HBQ", "QJ", "QVJ"}) {
        SCOPED_TRACE(name);
        const contracts::TextNoteLayout& layout = *contracts::textNoteLayout(QLatin1String(name));
        const contracts::TextNoteResult run = this->run(layout.name, days);
        ASSERT_EQ(run.outcome, Outcome::Done) << run.message.text.toStdString();
        QFile file(run.path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QList<PrintedNote> printed = readBack(QString::fromLatin1(file.readAll()));
        // Each numbered note is either printed or reported as not written, so none may vanish
        // unnoticed.
        ASSERT_EQ(printed.size() + run.notWritten.size(), byNumber.size());
        for (const PrintedNote& p : printed) {
            SCOPED_TRACE(p.contNo.toStdString());
            ASSERT_TRUE(byNumber.contains(p.contNo));
            const Expected& e = byNumber[p.contNo];
            QStringList trades;
            double purchases = 0, sales = 0, boughtLots = 0, soldLots = 0;
            qint64 bought = 0, sold = 0;
            for (const NoteTrade& t : e.trades) {
                // The contract name is the part of the security name before the first dash; one
                // not found in the lot table gets lot 1.
                const QString contract = t.secName.section(QLatin1Char('-'), 0, 0);
                const double lot = lots.value(contract, 1);
                const double quantity = std::abs(t.quantity);
                // A purchase of 2000 at 60.5 with a lot of 1000 reads "BUY 2 60.5000 121000.00" in
                // a layout that prints lots, and "BUY 2000 60.5000 121000.00" in one that prints
                // units. The word comes from the trade's side, while the totals below are split by
                // the quantity's sign.
                trades << QStringList{t.buySale, contracts::plainForm(layout.lots ? quantity / lot : quantity),
                                      zeroPointForm(t.price, 4), zeroPointForm(std::abs(t.total), 2)}
                              .join(QLatin1Char(' '));
                (t.quantity > 0 ? purchases : sales) += std::abs(t.total);
                (t.quantity > 0 ? boughtLots : soldLots) += quantity / lot;
                (t.quantity > 0 ? bought : sold) += qint64(quantity);
            }
            // Compares the order and number of the trade lines as well as their text.
            EXPECT_EQ(p.trades, trades);
            // Lots are added up with their fractions and made whole once, on the sum, not trade by
            // trade.
            EXPECT_EQ(p.bought, QString::number(layout.lots ? contracts::textnote::wholeLots(boughtLots) : bought));
            EXPECT_EQ(p.sold, QString::number(layout.lots ? contracts::textnote::wholeLots(soldLots) : sold));
            const QMap<QString, double> bills = layout.dailyMtmBillsOnly ? dailyMtmSums(e.client, e.day) : e.bills;
            // Several captions stand for one column, as the firms word them differently: stamp
            // duty appears under three, "Other Charges" among them.
            const std::pair<const char*, const char*> charges[] = {
                {"Brokerage", "BROK"},           {"Service Tax", "STAX"},
                {"(-)Service Tax", "STAX"},      {"(-)Service Tax On Brok", "STAX"},
                {"Turnsaction Chrg.", "NSETAX"}, {"Stax on Turnsaction Chrg.", "STAX_TURN"},
                {"StampDuty", "STAMP"},          {"Stamp Duty", "STAMP"},
                {"Other Charges", "STAMP"},      {"Stax on Other Charges", "STAX_STAMP"},
                {"Net Ammount", "NETAMT"},
            };
            // No layout has to print every caption, so one that is absent is passed over. Amounts
            // are compared as text, which checks the two decimals too.
            for (const auto& [label, column] : charges) {
                if (p.figures.contains(QLatin1String(label))) {
                    EXPECT_EQ(p.figures.value(QLatin1String(label)),
                              zeroPointForm(bills.value(QLatin1String(column)), 2))
                        << label;
                }
            }
            // Once the purchase total is printed, the other two must be there as well. Net Total
            // takes off service tax and brokerage only: sales 500, purchases 300, tax 2 and
            // brokerage 10 give 188.
            if (p.figures.contains(QStringLiteral("Total Purchase"))) {
                EXPECT_EQ(p.figures.value(QStringLiteral("Total Purchase")), zeroPointForm(purchases, 2));
                EXPECT_EQ(p.figures.value(QStringLiteral("Total Sale")), zeroPointForm(sales, 2));
                EXPECT_EQ(p.figures.value(QStringLiteral("Net Total")),
                          zeroPointForm(sales - purchases - bills.value(QStringLiteral("STAX")) -
                                            bills.value(QStringLiteral("BROK")),
                                        2));
            }
        }
        // Removed before the next layout runs, so that a leftover file cannot be read as its
        // result.
        ASSERT_TRUE(QFile::remove(run.path));
    }
}

// Two clients' notes of the two days in every firm's layout, byte for byte
// on both engines: the second client has no settings for NSE, so the firms
// whose stationery needs them leave him out.
TEST_F(TextNotesDayTest, TwoClientsNotesOfTheGeneratedDaysAreEachFirmsExpectedPages) {
    const QList<QDate> days = twoBilledDays();
    ASSERT_FALSE(HasFatalFailure());
    const test::DataCase expected(QStringLiteral("contracts/text-notes/generated-days"));
    for (const char* name : {"YIBU", "FUXAN", "WOZALI", "EKVOLA", "OQUELTA", "HBQ", "QJ", "QVJ"}) {
        SCOPED_TRACE(name);
        // Only this layout is run a second time without taxes, which makes nine expected files for
        // eight layouts.
        const bool ekvola = QLatin1String(name) == QLatin1String("EKVOLA");
        for (const bool withoutTaxes : {false, true}) {
            if (withoutTaxes && !ekvola)
                continue;
            const contracts::TextNoteResult r =
                run(QLatin1String(name), days, withoutTaxes, QStringLiteral("C0004"), QStringLiteral("C0005"));
            ASSERT_EQ(r.outcome, Outcome::Done) << r.message.text.toStdString();
            QFile file(r.path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray pages = file.readAll();
            // Equal counts mean that no line feed stands without its carriage return.
            EXPECT_EQ(pages.count("\n"), pages.count("\r\n")) << "CR LF ends every line";
            // The file is named after the layout, for instance EKVOLA.txt and
            // EKVOLA-without-taxes.txt.
            expected.expectText(
                QLatin1String(name) + (withoutTaxes ? QStringLiteral("-without-taxes.txt") : QStringLiteral(".txt")),
                QString::fromLatin1(pages));
        }
    }
}

}  // namespace
}  // namespace velto::test
