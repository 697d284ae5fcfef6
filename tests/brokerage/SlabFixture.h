/*
 * Gives the slab tests a session on NSE, ways to store clients and slabs directly in the tables,
 * and ways to read slabs and their log back as text. Tests write rows with party() and slab(), run
 * the code under test on the shared session, then compare the lines of slabsOf() or logRows().
 * expectNoOverlapOrInversion() checks the stored ranges of an owner whatever rows a test expects.
 */
#pragma once

#include "TestDatabase.h"
#include "brokerage/SlabQueries.h"
#include "platform/files/Files.h"

namespace velto::test {

// A company whose main window lists four exchanges with NSE current, a
// logged-in user at a named workstation, and helpers over the slab table.
class SlabTest : public DatabaseTest {
protected:
    // The user and workstation set here are what a test can look for in the user and machine parts
    // of a logRows() line.
    SlabTest() {
        session.exchanges = {QStringLiteral("NSE"), QStringLiteral("BSE"), QStringLiteral("MCX"),
                             QStringLiteral("USE")};
        session.currentExchange = QStringLiteral("NSE");
        session.vars.loginUserId = QStringLiteral("ADMIN");
        session.vars.machineIp = QStringLiteral("10.0.0.7");
        session.vars.machineName = QStringLiteral("DESK7");
    }

    void party(const char* code, const char* name) {
        insert(tables::CUPARTYMST, {{"PAR_CODE", code}, {"PAR_NAME", name}});
    }

    // A stored slab, as older versions or the master left it.
    void slab(const QString& owner, const char* instrument, const QDate& from, const QDate& to, double rate,
              const char* symbol = nullptr, const char* type = "NN", const char* codeType = nullptr) {
        // A null symbol or codeType is stored as NULL, not as an empty string. SLB_BROKTYPE takes
        // the type argument such as "NN", while BROKTYPE is the basis and is "Value" in each row
        // stored here. Columns not named are left to the table, so a test that needs one, such as
        // FIXMIN, sets it with its own UPDATE.
        insert(tables::CUBROKSLAB, {{"EXCHANGE", QStringLiteral("NSE")},
                                    {"SLB_CLIENTCD", owner},
                                    {"SLBFROM", from},
                                    {"SLBTO", to},
                                    {"SLB_BROKTYPE", type},
                                    {"SLB_INSTRUMENT", instrument},
                                    {"SLB_SYMBOL", symbol ? QVariant(QString::fromLatin1(symbol)) : QVariant()},
                                    {"BROKTYPE", QStringLiteral("Value")},
                                    {"FIXEDBROK", rate},
                                    {"CODETYPE", codeType ? QVariant(QString::fromLatin1(codeType)) : QVariant()}});
    }

    // Expected and stored dates both pass through here in the copy tests, so a difference in a
    // compared line is one of dates and not of format.
    static QString day(const QDate& d) { return files::writeDdMmYyyy(d); }

    // The owner's slabs: "instrument|symbol|from|to|rate|codetype", sorted.
    QStringList slabsOf(const QString& owner) {
        QStringList list;
        auto q = db().query(QStringLiteral("SELECT SLB_INSTRUMENT, SLB_SYMBOL, SLBFROM, SLBTO, FIXEDBROK, CODETYPE, "
                                           "SLB_BROKTYPE FROM %1 WHERE SLB_CLIENTCD = ?")
                                .arg(table(tables::CUBROKSLAB)),
                            {owner});
        // SLB_BROKTYPE is selected last but written first, which is why column 6 leads. The join
        // binds before the append, so a row adds one string to the list and not seven.
        while (q.next())
            list << QStringList{q.text(6), q.text(0), q.text(1), day(q.date(2)), day(q.date(3)), q.text(4), q.text(5)}
                        .join(QLatin1Char('|'));
        // The query sets no order, so the lines are sorted to make the comparison repeatable.
        list.sort();
        return list;
    }

    // The log: "status|owner|type|instrument|symbol|side|from|to|basis|rate|user|machine", in order written.
    QStringList logRows() {
        QStringList list;
        auto q = db().query(QStringLiteral("SELECT STATUS, SLB_CLIENTCD, SLB_BROKTYPE, SLB_INSTRUMENT, SLB_SYMBOL, "
                                           "SLB_SIDEFLAG, SLBFROM, SLBTO, BROKTYPE, FIXEDBROK, LOGIN_USERID, "
                                           "MACHINEIP FROM %1")
                                .arg(table(tables::CUBROKSLAB_LOG)));
        // Unlike slabsOf(), the lines are left unsorted, and the status comes first so that a test
        // can pick out ADD, UPDATE or DELETE by the start of a line.
        while (q.next())
            list << QStringList{q.text(0),      q.text(1),      q.text(2), q.text(3), q.text(4),  q.text(5),
                                day(q.date(6)), day(q.date(7)), q.text(8), q.text(9), q.text(10), q.text(11)}
                        .join(QLatin1Char('|'));
        return list;
    }

    // Every owner's rows of one exchange, type, instrument and symbol follow
    // each other: none ends before it starts, none overlaps another.
    void expectNoOverlapOrInversion(const QString& owner) {
        // key is what two rows must share before their ranges may be held against each other.
        struct R {
            QString key;
            QDate from, to;
        };
        QList<R> ranges;
        auto q = db().query(QStringLiteral("SELECT EXCHANGE, SLB_BROKTYPE, SLB_INSTRUMENT, SLB_SYMBOL, SLBFROM, SLBTO "
                                           "FROM %1 WHERE SLB_CLIENTCD = ?")
                                .arg(table(tables::CUBROKSLAB)),
                            {owner});
        // A futures row for USDINR gets the key "NSENNFUTCUR/USDINR" and one without a symbol
        // "NSENNFUTCUR/", so a slab for one symbol may run beside the general one.
        while (q.next())
            ranges.append({q.text(0) + q.text(1) + q.text(2) + QLatin1Char('/') + q.text(3), q.date(4), q.date(5)});
        for (int i = 0; i < ranges.size(); ++i) {
            // A range of a single day, with from equal to to, is allowed.
            EXPECT_LE(ranges[i].from, ranges[i].to) << ranges[i].key.toStdString() << " inverted";
            // Starting at i + 1 compares a pair once and never a row with itself.
            for (int j = i + 1; j < ranges.size(); ++j)
                if (ranges[i].key == ranges[j].key) {
                    // Both ends belong to the range, so the comparison is strict: a row to
                    // 31-12-2020 and one from 01-01-2021 pass, while two rows sharing a single day
                    // fail. Either row may be the earlier one, as the query sets no order.
                    EXPECT_TRUE(ranges[i].to < ranges[j].from || ranges[j].to < ranges[i].from)
                        << ranges[i].key.toStdString() << " overlaps";
                }
        }
    }
};

}  // namespace velto::test
