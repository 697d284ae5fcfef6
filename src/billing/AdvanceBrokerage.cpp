/*
 * Charges clients' brokerage of a day against money they paid ahead, as a balanced ledger entry
 * per client. One scheme selection feeds three reads: the scheme that counts for each client, what
 * is left of his advance over that scheme's period, and the day's brokerage; the smaller of the
 * last two is booked. Posting and removal both turn an exception into false plus an error text and
 * leave the transaction to the caller. Posting does not look for a charge already booked for the
 * day, so a rerun relies on the removal having been called before.
 */
#include "AdvanceBrokerage.h"

#include "common/LedgerPosting.h"
#include "common/LikePattern.h"
#include "common/Rounding.h"

#include <QHash>
#include <stdexcept>

namespace velto::billing {

namespace {

// With an empty client this gives the bare prefix, "ADV-NSE-" for NSE, which the removal of all
// clients' charges matches against.
QString billNo(const QString& exchange, const QString& client) {
    return QStringLiteral("ADV-%1-%2").arg(exchange, client);
}

// The schemes covering the day; for the exchanges the master has a column
// for, only those marked "Y" for it.
struct Select {
    QString sql;
    db::Params params;
};

Select covering(const Session& s, const QString& exchange, const QDate& day, const QString& client) {
    // The statement is nested as a subquery by the balance and brokerage reads, so its parameters
    // must be bound exactly where its text is placed.
    Select out{QStringLiteral("SELECT CODE, FROM_DT, TO_DT FROM %1 WHERE FROM_DT <= ? AND TO_DT >= ?")
                   .arg(s.table(tables::ADV_BROK_MST)),
               {day, day}};
    // A column name cannot be bound as a parameter, so it comes from this fixed list; an exchange
    // outside it adds no condition.
    for (const char* column : {"NSE", "MCX", "USE"})
        if (exchange == QLatin1String(column))
            out.sql += QStringLiteral(" AND COALESCE(%1, 'N') = 'Y'").arg(QLatin1String(column));
    if (!client.isEmpty()) {
        out.sql += QStringLiteral(" AND CODE = ?");
        out.params.add(client);
    }
    return out;
}

}  // namespace

AdvanceBrokerage::AdvanceBrokerage(const Session& s, db::Transaction& transaction) : s_(s), transaction_(transaction) {
    if (!transaction.isOpen() || !s.db().inTransaction())
        throw std::logic_error("advance brokerage is posted inside the caller's transaction");
}

bool AdvanceBrokerage::PostAdvBrokCharge(const QString& exchange, const QDate& tradeDate, const QDate& entryDate,
                                         const QString& client) {
    lastError_.clear();
    try {
        post(exchange, tradeDate, entryDate, client);
        return true;
    } catch (const std::exception& e) {
        lastError_ = QString::fromUtf8(e.what());
        return false;
    }
}

void AdvanceBrokerage::post(const QString& exchange, const QDate& tradeDate, const QDate& entryDate,
                            const QString& client) {
    auto& c = s_.db();
    const Select schemes = covering(s_, exchange, tradeDate, client);

    // The scheme of each client: the one starting first, then ending first.
    struct Scheme {
        QDate from, to;
    };
    QHash<QString, Scheme> schemeOf;
    {
        // The order decides the scheme: only a client's first row is kept, so of periods 1 to 30
        // and 10 to 20 the former counts.
        auto q = c.query(schemes.sql + QStringLiteral(" ORDER BY CODE, FROM_DT, TO_DT"), schemes.params);
        while (q.next())
            if (!schemeOf.contains(q.text(0)))
                schemeOf.insert(q.text(0), {q.date(1), q.date(2)});
    }
    if (schemeOf.isEmpty())
        return;

    // What is left of each client's advance over his scheme's period.
    QHash<QString, double> balance;
    {
        // The subquery's question marks come first in the text, so its parameters precede the
        // exchange.
        db::Params params = schemes.params;
        params.add(exchange);
        auto q = c.query(QStringLiteral("SELECT A.CODE, A.FROM_DT, A.TO_DT, SUM(COALESCE(P.CREDIT, 0) - "
                                        "COALESCE(P.DEBIT, 0)) FROM (%1) A JOIN %2 P ON P.PARTY_CD = 'X' || A.CODE "
                                        "AND P.WDATE >= A.FROM_DT AND P.WDATE <= A.TO_DT AND P.EXCHANGE = ? "
                                        "GROUP BY A.CODE, A.FROM_DT, A.TO_DT")
                             .arg(schemes.sql, s_.table(tables::PARTYTRN)),
                         params);
        // Two covering schemes with different periods give the client two sums; only the one whose
        // dates match his chosen scheme is stored. Sums run to the scheme's last day, so entries
        // dated after the trade day count as well.
        while (q.next()) {
            const Scheme scheme = schemeOf.value(q.text(0));
            if (scheme.from == q.date(1) && scheme.to == q.date(2))
                balance.insert(q.text(0), q.number(3));
        }
    }

    QList<LedgerEntry> entries;
    {
        // The day's brokerage of every trade of the clients, whatever its status.
        db::Params params{tradeDate, exchange};
        // Here the outer conditions precede the subquery, the reverse of the balance query's
        // binding order.
        params.append(schemes.params);
        auto q = c.query(QStringLiteral("SELECT CLIENTCODE, SUM(COALESCE(TRN_BROK, 0)) FROM %1 WHERE TRADE_DATE = ? "
                                        "AND EXCHANGE = ? AND CLIENTCODE IN (SELECT CODE FROM (%2) A) "
                                        "GROUP BY CLIENTCODE ORDER BY CLIENTCODE")
                             .arg(s_.table(tables::CUTRNMAST), schemes.sql),
                         params);
        while (q.next()) {
            const QString code = q.text(0);
            const double brokerage = decimalValue(q.number(1));
            const double left = decimalValue(balance.value(code));
            // Brokerage of 120 against 100 left charges 100; brokerage of 80 charges 80.
            const double charge = brokerage <= left ? brokerage : left;
            // A client without entries on his advance account reads as 0 left and is passed over,
            // so no zero or negative charge is posted.
            if (left <= 0 || charge <= 0)
                continue;
            const auto line = [&](const QString& account, const QString& narration, double debit, double credit) {
                LedgerLine l;
                l.account = account;
                l.exchange = exchange;
                l.narration = narration;
                l.billNo = billNo(exchange, code);
                // The removal finds the charge by this trade day, not by the booking date held in
                // the entry's date.
                l.valueDate = tradeDate;
                l.debit = debit;
                l.credit = credit;
                l.tranType = QStringLiteral("V");
                l.userId = s_.vars.loginName;
                return l;
            };
            LedgerEntry e;
            e.key = billNo(exchange, code);
            e.date = entryDate;
            e.lines = {line(QStringLiteral("X") + code, QStringLiteral("Advance Brok. Chrg."), charge, 0),
                       line(code, QStringLiteral("Advance Brok. Chrg. (%1)").arg(code), 0, charge)};
            entries.append(e);
        }
    }
    if (entries.isEmpty())
        return;
    LedgerJournal journal(s_, transaction_);
    for (LedgerEntry& e : entries)
        journal.add(std::move(e));
    journal.close();
}

bool AdvanceBrokerage::DeleteAdvBrokCharge(const QString& exchange, const QDate& tradeDate, const QDate& entryDate,
                                           const QString& client) {
    Q_UNUSED(entryDate);
    lastError_.clear();
    if (exchange.isEmpty())
        return true;
    try {
        LedgerJournal journal(s_, transaction_);
        if (client.isEmpty())
            journal.remove({QStringLiteral("BILLNO LIKE ? ESCAPE '\\' AND EXCHANGE = ? AND VALUE_DATE = ?"),
                            {beginsWith(billNo(exchange, QString())), exchange, tradeDate}});
        else
            journal.remove({QStringLiteral("BILLNO = ? AND EXCHANGE = ? AND VALUE_DATE = ?"),
                            {billNo(exchange, client), exchange, tradeDate}});
        return true;
    } catch (const std::exception& e) {
        lastError_ = QString::fromUtf8(e.what());
        return false;
    }
}

}  // namespace velto::billing
