/*
 * Seeds a test database with a small set of clients, contracts, contract numbers and trades, then
 * runs a TextNoteSource over it and turns what it hands out into short strings a test can compare.
 * The constructor writes the shared rows, so they stand before a test's body starts; a test can
 * add its own with registered, trade and bill before it calls select. The rows lean on each other
 * through client codes, days, exchange and contract names, so a change to one of them can shift
 * what several tests expect.
 */
#pragma once

#include "TestDatabase.h"
#include "contracts/textnotes/TextNoteSource.h"

namespace velto::contracts {

// Two days of NSE notes for the firms' text layouts: a client without a
// branch (so of "HO") with a short code, one of branch B1 without one, one
// of a branch the master lacks and without settings; contract numbers that
// sort byte-wise apart from their numeric order; the second day at a new
// service-tax rate. Quantities are units; a yen future's multiplier is 0.01.
class TextNoteFixture : public test::DatabaseTest {
protected:
    // kDay2 is also written as NEWSTAXDATE below, so the two days stand on either side of the
    // change of rate: 10 for the first, 12 for the second.
    static inline const QDate kDay1{2014, 3, 10}, kDay2{2014, 3, 11};
    static inline const QString kUsd = QStringLiteral("FUTCURUSDINR26MAR2014");
    static inline const QString kEurUsd = QStringLiteral("FUTCUREURUSD26MAR2014");
    static inline const QString kJpy = QStringLiteral("FUTCURJPYINR26MAR2014");

    TextNoteFixture() {
        session.currentExchange = QStringLiteral("NSE");
        // Without a WHERE the update reaches every row of the table, and does nothing where the
        // table is empty.
        db().execute(
            QStringLiteral("UPDATE %1 SET STAXPER_OLD = 10, STAXPER = 12, NEWSTAXDATE = ?").arg(table(tables::CUPARA)),
            {kDay2});
        // The branch may already be in the database; asking first avoids a second "HO" row.
        if (!value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CODE = 'HO'").arg(table(tables::BRANCHMST))).toInt())
            insert(tables::BRANCHMST, {{"CODE", "HO"}, {"ADD1", "Head Office"}});
        insert(tables::BRANCHMST, {{"CODE", "B1"}, {"ADD1", "Branch One"}});
        insert(tables::CUPARTYMST, {{"PAR_CODE", "C1"}, {"PAR_NAME", "CLIENT ONE"}, {"ITAXNO", "ABCDE1234F"}});
        insert(tables::CUPARTYMST, {{"PAR_CODE", "C2"}, {"PAR_NAME", "CLIENT TWO"}, {"BRANCHIND", "B1"}});
        insert(tables::CUPARTYMST, {{"PAR_CODE", "C3"}, {"PAR_NAME", "CLIENT THREE"}, {"BRANCHIND", "ZZ"}});
        // Three states of the short code: C1 has one, C2 has a settings row that lacks it, and C3
        // has no settings row at all.
        insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C1"}, {"EXCHANGE", "NSE"}, {"SHORTCODE", "UCC1"}});
        insert(tables::CUPARTYMST_FIXES, {{"PARTY_CD", "C2"}, {"EXCHANGE", "NSE"}});
        insert(tables::CUCONTRACTS, {{"EXCHANGE", "NSE"}, {"CONTNAME", kUsd}, {"MKTLOT", 1000}});
        // This contract leaves MKTLOT unset, where the other two have 1000.
        insert(tables::CUCONTRACTS, {{"EXCHANGE", "NSE"}, {"CONTNAME", kEurUsd}});
        insert(tables::CUCONTRACTS, {{"EXCHANGE", "NSE"}, {"CONTNAME", kJpy}, {"MKTLOT", 1000}});
        // On the first day the byte-wise order is 1000, 1002, 999, while by number 999 comes
        // first, so the order of the notes tells the two sorts apart.
        registered("C1", kDay1, "NSE/1000");
        registered("C2", kDay1, "NSE/999");
        registered("C3", kDay1, "NSE/1002");
        registered("C1", kDay2, "NSE/1001");
        trade("C1", kDay1, 1, kUsd, 2000, 60.5, 1);
        trade("C1", kDay1, 2, kUsd, -1000, 60.75, 1.25);
        // The BF and CF rows carry a status other than the default "11", no brokerage, and
        // quantities of 5000 and -5000 that cancel out.
        trade("C1", kDay1, 3, kUsd, 5000, 60, 0, "BF");
        trade("C1", kDay1, 4, kUsd, -5000, 61, 0, "CF");
        trade("C2", kDay1, 5, kEurUsd, 1000, 1.375, 2, "11", 60.1234);
        // With a MKTLOT of 1000, 1500 units are one and a half lots, so this row also covers a
        // fraction of a lot.
        trade("C2", kDay1, 10, kJpy, -1500, 55.5, 0.5, "11", {}, "NSE", 0.01);
        trade("C3", kDay1, 6, kUsd, 1000, 60, 1);
        trade("C1", kDay2, 7, kUsd, 1000, 61, 1);
        // Same client and day as serial 7 but on BSE, for which no contract number is registered;
        // a request for NSE should not pick it up.
        trade("C1", kDay2, 8, kUsd, 1000, 61, 1, "11", {}, "BSE");
    }

    void registered(const char* client, const QDate& day, const char* number, const char* exchange = "NSE") {
        insert(tables::CUPARTYCONT, {{"PARTY_CD", client}, {"PDATE", day}, {"EXCHANGE", exchange}, {"CONTNO", number}});
    }

    // A negative quantity is a sale. The serial spreads into the other fields: 7 gives ORDERNO
    // 1007, TRADENO 5007 and ORDER_TIME 10:07:00, so it must stay below 60 to make a valid time.
    void trade(const char* client, const QDate& day, int serial, const QString& contract, double qty, double price,
               double brokerage, const char* status = "11", const QVariant& refPrice = {}, const char* exchange = "NSE",
               double multiplier = 1) {
        insert(tables::CUTRNMAST, {{"CLIENTCODE", client},
                                   {"TRADE_DATE", day},
                                   {"EXCHANGE", exchange},
                                   {"TRADESTATUS", status},
                                   {"TRN_SLNO", serial},
                                   {"ORDERNO", 1000 + serial},
                                   {"ORDER_TIME", QStringLiteral("10:%1:00").arg(serial, 2, 10, QLatin1Char('0'))},
                                   {"TRADENO", 5000 + serial},
                                   {"TRADE_TIME", "10:00:00"},
                                   {"INSTRUMENT_TYPE", "FUTCUR"},
                                   {"SECURITYNAME", contract},
                                   {"TRN_QTY", qty},
                                   {"TRADEPRICE", price},
                                   {"REF_PRICE", refPrice},
                                   {"MULTIPLIER", multiplier},
                                   {"TRN_BROK", brokerage}});
    }

    // The constructor adds no bill, so a test that wants charges calls this itself. Brokerage and
    // service tax are variants so that a test can pass a null; the other amounts are fixed.
    void bill(const char* client, const QDate& day, const char* number, const QVariant& brokerage,
              const QVariant& serviceTax, const char* exchange = "NSE") {
        insert(tables::CUBILL, {{"CLIENTID", client},
                                {"BDATE", day},
                                {"EXCHANGE", exchange},
                                {"BILLNO", number},
                                {"BROK", brokerage},
                                {"STAX", serviceTax},
                                {"NSETAX", 5.5},
                                {"STAX_TURN", 0.68},
                                {"STAMP", 2},
                                {"NETAMT", -100}});
    }

    NoteReportRequest both() const {
        NoteReportRequest r;
        r.from = kDay1;
        r.to = kDay2;
        r.exchange = QStringLiteral("NSE");
        return r;
    }

    // The notes a layout's source hands out, "client day number", and what it leaves out.
    std::pair<QStringList, QStringList> select(const TextNoteLayout& layout, const NoteReportRequest& r,
                                               QList<TextNote>* notes = nullptr) {
        TextNoteSource source(session, layout, r);
        QStringList listed, leftOut;
        TextNote note;
        while (source.next(note)) {
            listed << QStringLiteral("%1 %2 %3").arg(note.client, note.day.toString(QStringLiteral("dd")), note.contNo);
            // Notes are appended to the caller's list, which is not cleared first.
            if (notes)
                *notes << note;
        }
        // Read only after next() has returned false, once the source has gone through the whole
        // request.
        for (const NoteProblem& p : source.leftOut())
            leftOut << QStringLiteral("%1 %2: %3").arg(p.client, p.day.toString(QStringLiteral("dd")), p.reason);
        return {listed, leftOut};
    }
};

}  // namespace velto::contracts
