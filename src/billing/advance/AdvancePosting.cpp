/*
 * Posts one exchange's day of advance brokerage: money paid in advance sits in a client's link
 * account and moves to the client as brokerage falls due. The day's amounts are capped at what the
 * running scheme has left and posted as journal vouchers; a scheme whose advance runs out is cut
 * short and renewed. What then remains in the link accounts of schemes ending that day is
 * forfeited, with tax carved out, and those due for it are renewed. The transfers must be in the
 * ledger before the forfeitures read their balances. Everything is written in the caller's
 * transaction, so a failure part way is the caller's to roll back.
 */
#include "AdvancePosting.h"

#include "AdvanceRenewal.h"
#include "billing/GstSplit.h"
#include "common/Counters.h"
#include "common/LedgerPosting.h"
#include "common/ParameterRow.h"
#include "common/Parameters.h"
#include "common/Rounding.h"
#include "common/TaxRates.h"
#include "common/VoucherNumbers.h"

#include <QHash>
#include <cmath>

namespace velto::billing {

namespace {

// The deletion of a day looks for BILLNO LIKE 'JV%', so vouchers numbered with another prefix
// would no longer be undone.
const QString kJournal = QStringLiteral("JV");
// From this day brokerage bears GST at 18 per cent, and forfeitures GST by state.
const QDate kGstFrom(2017, 7, 1);
constexpr double kGstOnBrokerage = 18;

// One client's brokerage of the day with its tax (of one bill date on the bill basis).
struct DayAmount {
    QString client, link;
    QDate billDate;  // the entry date of the transfer
    double amount = 0;
};

// A client's day amount as it moves, capped at what is left.
struct Transfer {
    DayAmount day;
    double amount = 0;
};

// A link account to forfeit, with its scheme client's branch and states.
struct Forfeiture {
    QString link, client, branch, clientState, dealingState, ut, dealingBranch;
    double balance = 0;
};

// The running-scheme test over alias a, binding the day three times.
const QString kRunning = QStringLiteral(
    "a.ADVBROKSTARTDATE <= ? AND a.ADVBROKENDDATE >= ? AND (a.PRECLOSUREDATE IS NULL OR a.PRECLOSUREDATE >= ?)");

// What every step of one exchange's day reads.
struct AdvanceDay {
    const Session& s;
    db::Transaction& transaction;
    const QString& exchange;
    const QDate& day;
    // On the bill basis the amounts come from the bills with their tax already in them and
    // balances are read by VALUE_DATE. On the trade basis they come from the trades, tax is added
    // here and balances are read by WDATE.
    bool byBill;
    bool gstPeriod;
    AdvanceNarrations narrations;
    QString schemes;      // ADVANCEBROKMST
    QString ledger;       // PARTYTRN
    QString balanceDate;  // the ledger's date a link account's balance is read by

    // A line of the day's journal vouchers.
    LedgerLine line(const QString& account, const QString& narration, double debit, double credit,
                    const QString& number) const {
        // TRN_FLAG "G" marks transfers and forfeitures, and the deletion of a day selects them by
        // it; renewal lines carry "V" and are removed separately.
        return advanceLine(s, exchange, number, day, QStringLiteral("G"), account, narration, debit, credit);
    }
    // A transfer's narration: on the bill basis it names the trade date.
    QString narrated(const QString& narration) const {
        return byBill ? narration + QStringLiteral(" for Trade Date ") + day.toString(QStringLiteral("dd-MM-yyyy"))
                      : narration;
    }
};

// The day's amounts, grouped by the database, taxed here.
QList<DayAmount> dayAmounts(const AdvanceDay& d) {
    QList<DayAmount> amounts;
    // An EXISTS test rather than a join, so that a client with two schemes running on the day
    // still gives one amount a bill date and is not charged twice.
    const QString running =
        QStringLiteral("EXISTS (SELECT 1 FROM %1 a WHERE a.EXCHANGE = ? AND a.ADVCLIENTCD = d.CLIENT AND %2)")
            .arg(d.schemes, kRunning);
    // A bill of the GST period holds the brokerage's tax among the GST of
    // its taxable charges (TOTAL_CHRG): the brokerage moves with its share
    // of every part, as the trade basis moves it with its GST.
    const QString brokerageShare =
        QStringLiteral("CASE WHEN COALESCE(TOTAL_CHRG, 0) = 0 THEN 0 ELSE %1 * COALESCE(BROK, 0) / TOTAL_CHRG END");
    // Both statements return the same four columns and take their parameters in the same order:
    // the day and exchange of the inner grouping, the exchange of the scheme test, then the day
    // three times for kRunning. A change to one has to keep the other in step, as a single query
    // call serves both.
    const QString sql =
        d.byBill ? QStringLiteral(
                       "SELECT d.CLIENT, c.FDMARGINCODE, d.BILLDATE, d.AMOUNT FROM "
                       "(SELECT CLIENTID AS CLIENT, BILLDATE, SUM(%4) AS AMOUNT FROM %1 "
                       "WHERE BDATE = ? AND EXCHANGE = ? GROUP BY CLIENTID, BILLDATE) d "
                       "JOIN %2 c ON c.PAR_CODE = d.CLIENT WHERE %3")
                       .arg(d.s.table(tables::CUBILL), d.s.table(tables::CUPARTYMST), running,
                            withGstSql(QStringLiteral("COALESCE(BROK, 0) + COALESCE(STAX, 0)"), {brokerageShare}))
                 : QStringLiteral(
                       "SELECT d.CLIENT, c.FDMARGINCODE, NULL, d.AMOUNT FROM "
                       "(SELECT CLIENTCODE AS CLIENT, SUM(COALESCE(TRN_BROK, 0)) AS AMOUNT FROM %1 "
                       "WHERE TRADE_DATE = ? AND EXCHANGE = ? GROUP BY CLIENTCODE) d "
                       "JOIN %2 c ON c.PAR_CODE = d.CLIENT WHERE %3")
                       .arg(d.s.table(tables::CUTRNMAST), d.s.table(tables::CUPARTYMST), running);
    // On the trade basis, brokerage of 1000 in the GST period becomes 1000 + 1000 * 18 / 100 =
    // 1180; before it, the day's service tax rate is used instead. On the bill basis the rate is
    // 0, since the bill's sum already holds the tax and adding it again would move too much.
    const double rate = d.byBill ? 0 : (d.gstPeriod ? kGstOnBrokerage : GetStaxRate(d.s, d.day, d.exchange));
    auto q = d.s.db().query(sql, {d.day, d.exchange, d.exchange, d.day, d.day, d.day});
    while (q.next()) {
        const double brok = q.number(3);
        amounts << DayAmount{q.text(0), q.text(1), d.byBill ? q.date(2) : d.day,
                             d.byBill ? brok : brok + brok * rate / 100};
    }
    // The order matters: vouchers are numbered in it, and when the advance runs low the earlier
    // bill date is served first. Sorting here also keeps the result independent of the order the
    // database returns its groups in.
    std::sort(amounts.begin(), amounts.end(), [](const DayAmount& a, const DayAmount& b) {
        return std::tie(a.client, a.billDate) < std::tie(b.client, b.billDate);
    });
    return amounts;
}

// What is left in the window of each client's first running scheme, in paise.
QHash<QString, qint64> advanceLeft(const AdvanceDay& d, const QList<AdvanceScheme>& running) {
    // The pointers refer into the caller's list, which must stay unchanged while they are used.
    // With several schemes running for one client, the first in the list's order sets the window.
    QHash<QString, const AdvanceScheme*> windowOf;  // the client's first running scheme
    for (const AdvanceScheme& a : running)
        if (!windowOf.contains(a.client))
            windowOf.insert(a.client, &a);
    QHash<QString, qint64> left;  // paise, by client
    // Credits less debits on the link account, from the scheme's start to its early closure or
    // else its end. Grouping by start date gives each running scheme of a client its own sum, and
    // the loop keeps the one belonging to the chosen window. A client without posted lines in that
    // window gets no entry, so nothing is transferred for him.
    auto q = d.s.db().query(
        QStringLiteral("SELECT a.ADVCLIENTCD, a.ADVBROKSTARTDATE, SUM(COALESCE(p.CREDIT, 0) - COALESCE(p.DEBIT, 0)) "
                       "FROM %1 a JOIN %2 c ON c.PAR_CODE = a.ADVCLIENTCD JOIN %3 p ON p.PARTY_CD = c.FDMARGINCODE "
                       "AND p.EXCHANGE = a.EXCHANGE AND p.POSTED = 'A' AND p.%4 >= a.ADVBROKSTARTDATE AND "
                       "p.%4 <= COALESCE(a.PRECLOSUREDATE, a.ADVBROKENDDATE) WHERE a.EXCHANGE = ? AND %5 "
                       "GROUP BY a.ADVCLIENTCD, a.ADVBROKSTARTDATE")
            .arg(d.schemes, d.s.table(tables::CUPARTYMST), d.ledger, d.balanceDate, kRunning),
        {d.exchange, d.day, d.day, d.day});
    while (q.next()) {
        const AdvanceScheme* window = windowOf.value(q.text(0));
        if (window && window->start == q.date(1))
            left.insert(q.text(0), paise(q.number(2)));
    }
    return left;
}

// The transfers, capped in paise at what is left; a second bill date
// sees the first's move. `usedUp` gets the clients whose advance ran out.
QList<Transfer> cappedTransfers(const QList<DayAmount>& amounts, QHash<QString, qint64> left, QStringList& usedUp) {
    // With 500.00 left and bills of 300.00 and 250.00, the first moves 30000 paise and leaves
    // 20000; the second wants 25000, moves the remaining 20000 and marks the client as used up.
    // The last 50.00 is not transferred. Whole paise keep the comparisons exact.
    QList<Transfer> transfers;
    for (const DayAmount& d : amounts) {
        if (d.link.isEmpty() || !left.contains(d.client))
            continue;
        qint64& balance = left[d.client];
        // An advance that was already empty before the day is passed over without being marked as
        // used up, so it does not set off a renewal again.
        if (balance <= 0)
            continue;
        const qint64 wanted = paise(d.amount);
        qint64 moved = wanted;
        // Equality counts as used up too: an amount that takes exactly what is left empties the
        // advance, and the renewal is due the same day.
        if (wanted >= balance) {
            moved = balance;
            if (!usedUp.contains(d.client))
                usedUp << d.client;
        }
        if (moved <= 0)
            continue;
        balance -= moved;
        transfers << Transfer{d, double(moved) / 100};
    }
    return transfers;
}

// The transfers, and the renewals of the schemes whose advance ran out.
// Answers the entries written.
int postTransfers(const AdvanceDay& d, const QList<Transfer>& transfers, const QList<AdvanceScheme>& running,
                  const QStringList& usedUp) {
    LedgerJournal journal(d.s, d.transaction);
    // The numbers are taken as one block and handed out in sequence, one a transfer. With nothing
    // to transfer the counter is not touched, so no numbers are lost.
    int number = transfers.isEmpty() ? 0 : NextBillNos(d.s, kJournal, d.day, int(transfers.size()));
    for (const Transfer& t : transfers) {
        const QString v = journalNumberText(kJournal, number++, d.day);
        LedgerEntry e;
        e.key = QStringLiteral("T|") + v;
        // The entry carries the bill date while its lines are made for the day being posted. On
        // the trade basis the two are the same.
        e.date = t.day.billDate;
        LedgerLine debit = d.line(t.day.link, d.narrated(d.narrations.transferDebit), t.amount, 0, v);
        debit.counterAccount = t.day.client;
        e.lines = {debit, d.line(t.day.client, d.narrated(d.narrations.transferCredit), 0, t.amount, v)};
        e.voucher = advanceVoucher(d.s, v);
        journal.add(std::move(e));
    }
    QList<AdvanceScheme> successors;
    for (const AdvanceScheme& a : running)
        if (a.renews(kEndOfBrokerage) && usedUp.contains(a.client))
            successors << successorUsedUp(a, d.day);
    stageRenewals(d.s, journal, successors, d.narrations);
    // Closing the journal gives the entries written, renewals included, which is why the renewals
    // are staged before this and the count is taken here.
    const int written = int(journal.close().size());
    // The cut keeps the former end, so that undoing the day gives it back.
    QStringList clients;
    for (const AdvanceScheme& a : successors)
        if (!clients.contains(a.client))
            clients << a.client;
    // The leading parameters follow the statement: new end date, exchange, renewal type, then the
    // day twice for the running test, with the clients last. A scheme ending 31 March whose
    // advance runs out on 10 March gets 10 March as its end and 31 March in ADVBROKENDDATE_OLD,
    // from which the deletion restores it.
    inChunks(clients, {d.day, d.exchange, QString::fromLatin1(kEndOfBrokerage), d.day, d.day},
             [&](const QString& marks, const db::Params& params) {
                 d.s.db().execute(
                     QStringLiteral("UPDATE %1 SET ADVBROKENDDATE_OLD = ADVBROKENDDATE, ADVBROKENDDATE = ? "
                                    "WHERE EXCHANGE = ? AND AUTORENEW = 'Y' AND AUTORENEW_TYPE = ? AND "
                                    "PRECLOSUREDATE IS NULL AND ADVBROKSTARTDATE <= ? AND ADVBROKENDDATE >= ? "
                                    "AND ADVCLIENTCD IN (%2)")
                         .arg(d.schemes, marks),
                     params);
             });
    // A successor is stored without an early closure date, so that one set on the scheme it
    // follows cannot close the new one.
    for (AdvanceScheme& a : successors)
        a.preClosure = QDate();
    insertSchemes(d.s, successors);
    return written;
}

// What is left in the link accounts of the schemes that end or close
// early today, after the day's transfers: of the scheme's exchange only.
QList<Forfeiture> forfeitures(const AdvanceDay& d) {
    auto& c = d.s.db();
    // On the bill basis an early closure on the day counts by itself; on the trade basis the
    // scheme must also be within its start and end dates. The two tests hold three and four
    // placeholders, which endingDays has to match. The bill test contains an OR at its top level,
    // so both queries put it in brackets to keep the exchange condition in force.
    const QString ending =
        d.byBill ? QStringLiteral("(a.ADVBROKSTARTDATE <= ? AND a.ADVBROKENDDATE = ?) OR a.PRECLOSUREDATE = ?")
                 : QStringLiteral(
                       "a.ADVBROKSTARTDATE <= ? AND a.ADVBROKENDDATE >= ? AND "
                       "(a.ADVBROKENDDATE = ? OR a.PRECLOSUREDATE = ?)");
    const db::Params endingDays = d.byBill ? db::Params{d.day, d.day, d.day} : db::Params{d.day, d.day, d.day, d.day};
    QList<Forfeiture> found;
    {
        const auto parameters = ParameterRow::of(d.s, d.exchange, {QStringLiteral("DEF_STCODE")});
        const QString defaultState = parameters ? parameters->text("DEF_STCODE") : QString();
        db::Params params{d.exchange};
        for (const auto& [name, value] : endingDays.items())
            params.add(value);
        auto q =
            c.query(QStringLiteral("SELECT a.ADVLINKCD, a.ADVCLIENTCD, c.BRANCHIND, c.GSTSTATECODE, b.STCODE, st.UT "
                                   "FROM %1 a LEFT JOIN %2 c ON c.PAR_CODE = a.ADVCLIENTCD "
                                   "LEFT JOIN %3 b ON b.CODE = COALESCE(c.BRANCHIND, 'HO') "
                                   "LEFT JOIN %4 st ON st.STATEID = c.GSTSTATECODE "
                                   "WHERE a.EXCHANGE = ? AND a.ADVLINKCD IS NOT NULL AND (%5) "
                                   "ORDER BY a.ADVLINKCD, a.ADVCLIENTCD, a.ADVBROKSTARTDATE")
                        .arg(d.schemes, d.s.table(tables::CUPARTYMST), d.s.table(tables::BRANCHMST),
                             d.s.table(tables::STATEMST), ending),
                    params);
        // The rows are sorted by link account, so comparing with the previous one is enough to
        // drop repeats. The first row's client supplies the branch and states for the forfeiture;
        // a second row would otherwise forfeit the same balance twice.
        QString last;
        while (q.next()) {
            if (q.text(0) == last)
                continue;  // one forfeiture per link account
            last = q.text(0);
            // Without a state on the branch, the dealing state falls back to the exchange's
            // DEF_STCODE, since the GST split needs it to compare with the client's state.
            const QString dealing = q.text(4).isEmpty() ? defaultState : q.text(4);
            found << Forfeiture{q.text(0),
                                q.text(1),
                                q.text(2),
                                q.text(3),
                                dealing,
                                q.text(5).isEmpty() ? QStringLiteral("N") : q.text(5),
                                q.text(4).isEmpty() ? QStringLiteral("DEF") : q.text(4)};
        }
    }
    QHash<QString, qint64> balances;
    // The parameters run in the order of the text: exchange and day for the ledger, exchange again
    // for the scheme test, then the ending days. The sum has no lower date, so it takes in
    // whatever earlier schemes left in the account, unlike advanceLeft.
    db::Params params{d.exchange, d.day, d.exchange};
    for (const auto& [name, value] : endingDays.items())
        params.add(value);
    auto q = c.query(QStringLiteral("SELECT p.PARTY_CD, SUM(COALESCE(p.CREDIT, 0) - COALESCE(p.DEBIT, 0)) "
                                    "FROM %1 p WHERE p.EXCHANGE = ? AND p.%2 <= ? AND p.PARTY_CD IN "
                                    "(SELECT a.ADVLINKCD FROM %3 a WHERE a.EXCHANGE = ? AND (%4)) "
                                    "GROUP BY p.PARTY_CD")
                         .arg(d.ledger, d.balanceDate, d.schemes, ending),
                     params);
    while (q.next())
        balances.insert(q.text(0), paise(q.number(1)));
    QList<Forfeiture> kept;
    // A link account without ledger lines reads as 0 here and is dropped along with those that
    // come to nought, so no empty voucher is numbered.
    for (Forfeiture& f : found)
        if (balances.value(f.link) != 0) {
            f.balance = double(balances.value(f.link)) / 100;
            kept << f;
        }
    return kept;
}

// The forfeitures, with the tax the balance holds carved out, and the
// renewals of the schemes that end today. Answers the entries written.
int postForfeitures(const AdvanceDay& d, const QList<Forfeiture>& forfeitures, const QString& forfeitAccount) {
    LedgerJournal journal(d.s, d.transaction);
    const auto cess = ParameterRow::of(
        d.s, d.exchange,
        {QStringLiteral("STAXCD"), QStringLiteral("SBCCONTROLCODE"), QStringLiteral("KKCCONTROLCODE")});
    const QString staxAccount = cess ? cess->text("STAXCD") : QString();
    const QString sbcAccount = cess ? cess->text("SBCCONTROLCODE") : QString();
    const QString kkcAccount = cess ? cess->text("KKCCONTROLCODE") : QString();
    const double staxRate = forfeitures.isEmpty() || d.gstPeriod ? 0 : GetStaxRate(d.s, d.day, d.exchange);
    const double sbcRate = forfeitures.isEmpty() || !cess ? 0 : GetSbcRate(d.s, d.day, d.exchange);
    const double kkcRate = forfeitures.isEmpty() || !cess ? 0 : GetKkcRate(d.s, d.day, d.exchange);
    const GstRates gst = GstRates::of(StaxRates::of(d.s, d.day, d.exchange));
    // The tax would otherwise go to no account at all.
    if (staxRate != 0 && staxAccount.isEmpty())
        throw std::runtime_error(
            QStringLiteral("Service Tax Account not defined for %1").arg(d.exchange).toStdString());
    int number = forfeitures.isEmpty() ? 0 : NextBillNos(d.s, kJournal, d.day, int(forfeitures.size()));
    for (const Forfeiture& f : forfeitures) {
        const QString v = journalNumberText(kJournal, number++, d.day);
        const GstSplit split = gstSplit(f.clientState, f.dealingState, f.ut, gst);
        // A half of the split without an account gets rate 0. Its tax then stays in the net
        // amount, rather than being taken off with no line to credit it.
        const double r1 = split.first.isEmpty() ? 0 : split.firstRate;
        const double r2 = split.second.isEmpty() ? 0 : split.secondRate;
        // The balance includes its tax, so it is divided, not multiplied. At 9 and 9 per cent,
        // 1180 / 1.18 gives 1000 taxable and 90 for each half, and the net is 1180 - 180 = 1000.
        // The net is what remains after the taxes rather than the taxable figure itself, so any
        // paise lost or gained in rounding them fall into it.
        const double taxable = f.balance / (1 + (staxRate + sbcRate + kkcRate + r1 + r2) / 100);
        const double stax = taxOn(taxable, staxRate), sbc = taxOn(taxable, sbcRate), kkc = taxOn(taxable, kkcRate),
                     gst1 = taxOn(taxable, r1), gst2 = taxOn(taxable, r2);
        const double net = f.balance - (stax + sbc + kkc + gst1 + gst2);
        const QString narration = d.narrations.forfeited;
        const auto forfeitLine = [&](const QString& account, double debit, double credit) {
            LedgerLine l = d.line(account, narration, debit, credit, v);
            l.secondBillNo = QStringLiteral("FORFEIT");
            l.clientBranch = f.branch;
            l.clientState = f.clientState;
            l.dealingState = f.dealingState;
            l.dealingBranch = f.dealingBranch;
            return l;
        };
        const auto taxLine = [&](const QString& account, double amount) {
            LedgerLine l = forfeitLine(account, 0, amount);
            l.counterAccount = f.link;
            return l;
        };
        LedgerEntry e;
        e.key = QStringLiteral("F|") + v;
        e.date = d.day;
        e.lines << taxLine(forfeitAccount, net);
        if (staxRate != 0)
            e.lines << taxLine(staxAccount, stax);
        if (!sbcAccount.isEmpty() && sbcRate != 0)
            e.lines << taxLine(sbcAccount, sbc);
        if (!kkcAccount.isEmpty() && kkcRate != 0)
            e.lines << taxLine(kkcAccount, kkc);
        for (const auto& [account, rate, amount] :
             {std::tuple{split.first, r1, gst1}, std::tuple{split.second, r2, gst2}})
            if (!account.isEmpty() && rate != 0) {
                LedgerLine l = taxLine(account, amount);
                // The GST lines also record the net forfeited amount beside the tax, 1000 against
                // 90 in the example above.
                l.brokerage = net;
                e.lines << l;
            }
        // The debit is for the whole balance, tax included, which brings the link account to
        // nought.
        e.lines << forfeitLine(f.link, f.balance, 0);
        e.voucher = advanceVoucher(d.s, v);
        journal.add(std::move(e));
    }
    // Schemes cut short by the transfers also end on this day now, but they are of the other
    // renewal type and already have successors, so the type test keeps them from being renewed
    // twice. One closed early is not renewed.
    QList<AdvanceScheme> successors;
    for (const AdvanceScheme& a :
         schemesWhere(d.s, d.exchange,
                      QStringLiteral("a.AUTORENEW = 'Y' AND a.AUTORENEW_TYPE = ? AND a.PRECLOSUREDATE IS NULL "
                                     "AND a.ADVBROKENDDATE = ?"),
                      {QString::fromLatin1(kEndOfScheme), d.day}))
        successors << successorAtEnd(a);
    stageRenewals(d.s, journal, successors, d.narrations);
    const int written = int(journal.close().size());
    insertSchemes(d.s, successors);
    return written;
}

}  // namespace

AdvancePosting::AdvancePosting(const Session& s, db::Transaction& transaction, QString exchange, QDate day,
                               QString forfeitAccount, AdvanceBasis basis)
    : s_(s),
      transaction_(transaction),
      exchange_(std::move(exchange)),
      day_(day),
      forfeitAccount_(std::move(forfeitAccount)),
      basis_(basis) {}

int AdvancePosting::post() {
    const bool byBill = basis_ == AdvanceBasis::BillDate;
    // The values are matched to the fields by position, so a field added or moved in AdvanceDay
    // has to be added or moved here as well.
    const AdvanceDay d{s_,
                       transaction_,
                       exchange_,
                       day_,
                       byBill,
                       day_ >= kGstFrom,
                       AdvanceNarrations::read(s_),
                       s_.table(tables::ADVANCEBROKMST),
                       s_.table(tables::PARTYTRN),
                       byBill ? QStringLiteral("VALUE_DATE") : QStringLiteral("WDATE")};
    const QList<DayAmount> amounts = dayAmounts(d);
    // Every scheme running on the day, and what is left in its window.
    const QList<AdvanceScheme> running = schemesWhere(s_, exchange_, kRunning, {day_, day_, day_});
    QStringList usedUp;
    const QList<Transfer> transfers = cappedTransfers(amounts, advanceLeft(d, running), usedUp);
    int written = postTransfers(d, transfers, running, usedUp);
    // The balances are read in this call, after postTransfers has closed its journal and set the
    // new end dates. Read earlier, they would still hold the brokerage just transferred and
    // forfeit it as well.
    written += postForfeitures(d, forfeitures(d), forfeitAccount_);
    return written;
}

}  // namespace velto::billing
