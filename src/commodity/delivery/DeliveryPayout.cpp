/*
 * Posts the payout of an exchange's delivery allocations for a report date, and takes it back.
 * Both directions check the accounts and dates, open a transaction, take the exchange's lock and
 * only then look in the ledger for an existing payout. Posting groups the allocations by
 * settlement for the journal and by symbol for the bank's bills, then marks the trades. Cancelling
 * works back from the bank lines to the control numbers of the entries, so the bill number, value
 * date and bill prefix written by the one are what the other searches by.
 */
#include "DeliveryPayout.h"

#include "DeliveryResults.h"
#include "common/ContractMultiplier.h"
#include "common/LedgerPosting.h"
#include "common/LikePattern.h"
#include "common/ParameterRow.h"
#include "common/Rounding.h"
#include "platform/db/Dialect.h"

#include <QMap>

namespace velto::commodity {

namespace {

// Stands on the bank lines alone; the stock lines carry their allocation's own number. Payouts
// already stored are found by this text, so changing it would hide them from posted, post and
// cancel.
const QString kPayoutBill = QStringLiteral("DELVOBIL");

RunResult message(Outcome outcome, const QString& title, const QString& text, ui::Icon icon) {
    return resultWith(outcome, title, text, icon);
}

RunResult refused(const QString& text) { return refusal(text); }

struct Accounts {
    QString bank;    // COMCLGBANK
    QString member;  // COMCMID
};

// Trimming makes a column of blanks count as missing. Without a parameters row both accounts come
// back empty, and the refusal then names COMCLGBANK, the first one checked.
Accounts accountsOf(const Session& s, const QString& exchange) {
    const auto row = ParameterRow::of(s, exchange, {QStringLiteral("COMCLGBANK"), QStringLiteral("COMCMID")});
    if (!row)
        return {};
    return {row->text(QStringLiteral("COMCLGBANK")).trimmed(), row->text(QStringLiteral("COMCMID")).trimmed()};
}

// Why the day cannot be posted or cancelled before anything is read: a
// date that is none, an account the exchange's parameters lack; or empty.
QString refusalBefore(const Accounts& a, bool datesValid) {
    if (!datesValid)
        return QStringLiteral("Invalid Date");
    for (const auto& [account, column] : {std::pair{a.bank, "COMCLGBANK"}, std::pair{a.member, "COMCMID"}})
        if (account.isEmpty())
            return QStringLiteral("Control A/c for %1 is Missing in Parameters!").arg(QLatin1String(column));
    return {};
}

// One name per exchange, so work on one exchange does not hold up another. The exclusive and the
// shared lock must both use it, or they would not exclude each other.
QString lockName(const QString& exchange) { return QStringLiteral("delivery:") + exchange; }

// Not a mere test: the call tries to take the exclusive lock, and true means that it was not
// obtained.
bool locked(const Session& s, const QString& exchange) { return !s.db().dialect().tryLock(s.db(), lockName(exchange)); }

// The allocations of the day whose trades the payout marks.
QString allocationsOfDay(const Session& s) {
    // Leaves two placeholders, the report date and then the exchange, for the caller to bind.
    return QStringLiteral("SELECT CONTROLNO FROM %1 WHERE RECORDTYPE = '2' AND REPORTDATE = ? AND EXCHANGE = ?")
        .arg(s.table(tables::CODELIVERY));
}

// The day and exchange are bound twice: first for the trades themselves, then for the subquery of
// allocations, whose CONTROLNO is matched to the trade's TRN_SLNO.
void markTrades(const Session& s, const QString& exchange, const QDate& day, const char* flag) {
    s.db().execute(QStringLiteral("UPDATE %1 SET POSTINGFLAG = ? WHERE TRADE_DATE = ? AND EXCHANGE = ? AND "
                                  "BOOKTYPE = 'DL' AND TRADESTATUS = 'CL' AND TRN_SLNO IN (%2)")
                       .arg(s.table(tables::COTRNMAST), allocationsOfDay(s)),
                   {QString::fromLatin1(flag), day, exchange, day, exchange});
}

// The payout's ledger lines of the day.
const char* kPayoutLines = "PARTY_CD = ? AND TRN_TYPE = 'P' AND BILLNO = ? AND VALUE_DATE = ? AND EXCHANGE = ?";

}  // namespace

// Asks by bill number, day and exchange without the bank account, so no parameters are read. It
// takes no lock of its own.
bool DeliveryPayout::posted(const Session& s, const QString& exchange, const QDate& reportDate) {
    return s.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE BILLNO = ? AND TRN_TYPE = 'P' AND VALUE_DATE = ? AND "
                                        "EXCHANGE = ?")
                             .arg(s.table(tables::PARTYTRN)),
                         {kPayoutBill, reportDate, exchange});
}

bool DeliveryPayout::shareLock(const Session& s, const QString& exchange) {
    return s.db().dialect().tryLockShared(s.db(), lockName(exchange));
}

QString DeliveryPayout::lockedText(const QString& exchange) {
    return QStringLiteral("Delivery Posting of %1 is in progress on another workstation!").arg(exchange);
}

RunResult DeliveryPayout::post(const Session& s, const QString& exchange, const QDate& reportDate,
                               const QDate& postingDate) {
    const Accounts accounts = accountsOf(s, exchange);
    if (const QString why = refusalBefore(accounts, reportDate.isValid() && postingDate.isValid()); !why.isEmpty())
        return refused(why);
    try {
        auto& c = s.db();
        db::Transaction work(c);
        // The lock comes before the search for an earlier payout; the other way round, two
        // workstations could both find none and both post.
        if (locked(s, exchange))
            return refused(lockedText(exchange));
        if (c.exists(
                QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(s.table(tables::PARTYTRN), QLatin1String(kPayoutLines)),
                {accounts.bank, kPayoutBill, reportDate, exchange}))
            return refused(QStringLiteral("Delivery For This Date Previously Posted"));

        // A day's allocations of one exchange: a few hundred rows at most.
        QMap<QString, LedgerEntry> settlements;
        // The same delivered less received values as in the entries, summed a second time across
        // settlements, since a bill is per symbol.
        QMap<QString, double> bySymbol;
        auto q = c.query(QStringLiteral("SELECT SETTLETYPE, SETTNO, SYMBOL, DELVRECVNO, EXPDATE, DELV_VALUE, "
                                        "RECV_VALUE, DELVQTY, RECVQTY, MULTIPLIER FROM %1 WHERE RECORDTYPE = '2' AND "
                                        "REPORTDATE = ? AND EXCHANGE = ? ORDER BY SETTLETYPE, SETTNO, CONTROLNO")
                             .arg(s.table(tables::CODELIVERY)),
                         {reportDate, exchange});
        while (q.next()) {
            // Type and number run together: type "N" with number "12" gives "N12", which ends up
            // in the entry's key and in the narrations.
            const QString settlement = q.text(0) + q.text(1);
            // The lookup creates an empty entry at a settlement's first row. The empty key marks
            // that case, so the heading is filled once and later rows only add stock.
            LedgerEntry& e = settlements[settlement];
            if (e.key.isEmpty()) {
                e.key = QStringLiteral("DELV PAYOUT ") + settlement;
                e.date = postingDate;
                e.numbering = ControlNumbers::PerEntry;
            }
            StockLine goods;
            goods.client = accounts.member;
            goods.exchange = exchange;
            goods.symbol = q.text(2);
            goods.expiry = q.date(4);
            goods.instrumentType = QStringLiteral("FUTCOM");
            goods.trxType = QStringLiteral("P");
            goods.narration = QStringLiteral("DELV :%1:%2").arg(q.text(3), settlement);
            goods.billNo = q.text(3);
            goods.valueDate = reportDate;
            goods.credit = q.number(5);
            goods.debit = q.number(6);
            goods.delivered = q.number(7);
            goods.received = q.number(8);
            goods.multiplier = multiplierOf(q.value(9));
            goods.brokerage = 0;
            e.stock << goods;
            bySymbol[q.text(2)] += q.number(5) - q.number(6);
        }
        // Besides having nothing to post, an empty day must leave here because the bill INSERT
        // below would have no VALUES group.
        if (settlements.isEmpty()) {
            work.commit();
            return message(Outcome::NotRun, ui::applicationTitle(), QStringLiteral("Posting completed Successfully"),
                           ui::Icon::Information);
        }
        LedgerJournal journal(s, work);
        for (auto it = settlements.begin(); it != settlements.end(); ++it) {
            double net = 0;
            for (const StockLine& goods : it->stock)
                net += goods.credit - goods.debit;
            // Rounded once, after the sum, so fractions of a paisa are not lost line by line. An
            // exact half goes to the even digit: 0.125 becomes 0.12.
            net = roundDecimal(net, 2, RoundingRule::HalfEven);
            // With 1500 delivered and 400 received the net is 1100, a debit; the reverse gives a
            // credit of 1100. A net of 0 still writes the line, because posted and cancel
            // recognise a payout by it.
            LedgerLine bank;
            bank.account = accounts.bank;
            bank.exchange = exchange;
            bank.narration = QStringLiteral("DELV PAYOUT : ") + it.key();
            bank.billNo = kPayoutBill;
            bank.valueDate = reportDate;
            bank.tranType = QStringLiteral("P");
            // The exchange pays the net of what was delivered to it: the bank
            // is debited, as the clients were credited for their goods.
            bank.debit = net > 0 ? net : 0;
            bank.credit = net < 0 ? -net : 0;
            bank.turnoverTax = 0;
            bank.stamp = 0;
            it->lines << bank;
            journal.add(*it);
        }
        journal.close();
        QStringList values;
        db::Params params;
        for (auto it = bySymbol.cbegin(); it != bySymbol.cend(); ++it) {
            const double net = roundDecimal(it.value(), 2, RoundingRule::HalfEven);
            // Seven placeholders, bound below in column order; the net goes in twice, as gross and
            // as net amount. CONTROLNO is not among the columns and stays null, which cancel
            // relies on.
            values << QStringLiteral("(?, ?, ?, ?, 'DELV', ?, 0, ?, ?, 0)");
            params.add(reportDate)
                .add(accounts.bank)
                .add(QStringLiteral("DELV:%1 ").arg(it.key()))
                .add(exchange)
                .add(postingDate)
                .add(net)
                .add(net);
        }
        c.execute(QStringLiteral("INSERT INTO %1 (BDATE, CLIENTID, BILLNO, EXCHANGE, BILLTYPE, BILLDATE, BROK, "
                                 "GROSSAMT, NETAMT, STAX) VALUES %2")
                      .arg(s.table(tables::CUBILL), values.join(QStringLiteral(", "))),
                  params);
        markTrades(s, exchange, reportDate, "Y");
        work.commit();
        RunResult done = message(Outcome::Done, ui::applicationTitle(),
                                 QStringLiteral("Posting completed Successfully"), ui::Icon::Information);
        // Counts settlements, not allocations: forty allocations in three settlements report 3.
        done.rows = settlements.size();
        return done;
    } catch (const std::exception& e) {
        return stoppedBy(e);
    }
}

// Needs no posting date: the ledger lines are found by their value date and the bills by BDATE,
// both of which post sets to the report date.
RunResult DeliveryPayout::cancel(const Session& s, const QString& exchange, const QDate& reportDate) {
    const Accounts accounts = accountsOf(s, exchange);
    if (const QString why = refusalBefore(accounts, reportDate.isValid()); !why.isEmpty())
        return refused(why);
    try {
        auto& c = s.db();
        db::Transaction work(c);
        if (locked(s, exchange))
            return refused(lockedText(exchange));
        // The values follow the order of the placeholders in kPayoutLines: account, bill number,
        // value date, exchange.
        const db::Params payout{accounts.bank, kPayoutBill, reportDate, exchange};
        db::Params numbers;
        // The control numbers are read before anything is removed, as the bank lines that hold
        // them go too.
        auto q = c.query(QStringLiteral("SELECT DISTINCT CONTROLNO FROM %1 WHERE %2")
                             .arg(s.table(tables::PARTYTRN), QLatin1String(kPayoutLines)),
                         payout);
        while (q.next())
            numbers.add(q.value(0));
        // This return also keeps the IN list below from being empty.
        if (numbers.items().empty())
            return message(Outcome::NotRun, QStringLiteral("Message"),
                           QStringLiteral("No Delivery Posting Found For This Date"), ui::Icon::Information);
        LedgerJournal journal(s, work);
        // The first condition picks the bank lines; the second reaches the stock lines by control
        // number, as they lack the payout's bill number.
        journal.remove({QLatin1String(kPayoutLines), payout,
                        QStringLiteral("TRXTYPE = 'P' AND CONTROLNO IN (%1)")
                            .arg(db::placeholders(qsizetype(numbers.items().size()))),
                        numbers});
        // The null CONTROLNO spares bills written by an allocation, which carry its number. The
        // prefix matches every symbol, "DELV:GOLD " for one.
        c.execute(QStringLiteral("DELETE FROM %1 WHERE BDATE = ? AND EXCHANGE = ? AND CLIENTID = ? AND "
                                 "BILLTYPE = 'DELV' AND CONTROLNO IS NULL AND BILLNO LIKE ? ESCAPE '\\'")
                      .arg(s.table(tables::CUBILL)),
                  {reportDate, exchange, accounts.bank, beginsWith(QStringLiteral("DELV:"))});
        markTrades(s, exchange, reportDate, "N");
        work.commit();
        return message(Outcome::Done, ui::applicationTitle(), QStringLiteral("Delivery Posting Successfully Deleted"),
                       ui::Icon::Information);
    } catch (const std::exception& e) {
        return stoppedBy(e);
    }
}

}  // namespace velto::commodity
