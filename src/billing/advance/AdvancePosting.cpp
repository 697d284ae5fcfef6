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

// A link account to forfeit, with its scheme client's branch and states.
struct Forfeiture {
    QString link, client, branch, clientState, dealingState, ut, dealingBranch;
    double balance = 0;
};

// The running-scheme test over alias a, binding the day three times.
const QString kRunning = QStringLiteral(
    "a.ADVBROKSTARTDATE <= ? AND a.ADVBROKENDDATE >= ? AND (a.PRECLOSUREDATE IS NULL OR a.PRECLOSUREDATE >= ?)");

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
    auto& c = s_.db();
    const bool byBill = basis_ == AdvanceBasis::BillDate;
    const bool gstPeriod = day_ >= kGstFrom;
    const AdvanceNarrations narrations = AdvanceNarrations::read(s_);
    const QString suffix =
        byBill ? QStringLiteral(" for Trade Date ") + day_.toString(QStringLiteral("dd-MM-yyyy")) : QString();
    const auto narrated = [&](const QString& narration) { return byBill ? narration + suffix : narration; };
    const QString schemes = s_.table(tables::ADVANCEBROKMST);
    const QString ledger = s_.table(tables::PARTYTRN);
    const QString balanceDate = byBill ? QStringLiteral("VALUE_DATE") : QStringLiteral("WDATE");

    // The day's amounts, grouped by the database, taxed here.
    QList<DayAmount> amounts;
    {
        const QString running =
            QStringLiteral("EXISTS (SELECT 1 FROM %1 a WHERE a.EXCHANGE = ? AND a.ADVCLIENTCD = d.CLIENT AND %2)")
                .arg(schemes, kRunning);
        // A bill of the GST period holds the brokerage's tax among the GST of
        // its taxable charges (TOTAL_CHRG): the brokerage moves with its share
        // of every part, as the trade basis moves it with its GST.
        const QString brokerageShare =
            QStringLiteral("CASE WHEN COALESCE(TOTAL_CHRG, 0) = 0 THEN 0 ELSE %1 * COALESCE(BROK, 0) / TOTAL_CHRG END");
        const QString sql =
            byBill ? QStringLiteral(
                         "SELECT d.CLIENT, c.FDMARGINCODE, d.BILLDATE, d.AMOUNT FROM "
                         "(SELECT CLIENTID AS CLIENT, BILLDATE, SUM(%4) AS AMOUNT FROM %1 "
                         "WHERE BDATE = ? AND EXCHANGE = ? GROUP BY CLIENTID, BILLDATE) d "
                         "JOIN %2 c ON c.PAR_CODE = d.CLIENT WHERE %3")
                         .arg(s_.table(tables::CUBILL), s_.table(tables::CUPARTYMST), running,
                              withGstSql(QStringLiteral("COALESCE(BROK, 0) + COALESCE(STAX, 0)"), {brokerageShare}))
                   : QStringLiteral(
                         "SELECT d.CLIENT, c.FDMARGINCODE, NULL, d.AMOUNT FROM "
                         "(SELECT CLIENTCODE AS CLIENT, SUM(COALESCE(TRN_BROK, 0)) AS AMOUNT FROM %1 "
                         "WHERE TRADE_DATE = ? AND EXCHANGE = ? GROUP BY CLIENTCODE) d "
                         "JOIN %2 c ON c.PAR_CODE = d.CLIENT WHERE %3")
                         .arg(s_.table(tables::CUTRNMAST), s_.table(tables::CUPARTYMST), running);
        const double rate = byBill ? 0 : (gstPeriod ? kGstOnBrokerage : GetStaxRate(s_, day_, exchange_));
        auto q = c.query(sql, {day_, exchange_, exchange_, day_, day_, day_});
        while (q.next()) {
            const double brok = q.number(3);
            amounts << DayAmount{q.text(0), q.text(1), byBill ? q.date(2) : day_,
                                 byBill ? brok : brok + brok * rate / 100};
        }
    }
    std::sort(amounts.begin(), amounts.end(), [](const DayAmount& a, const DayAmount& b) {
        return std::tie(a.client, a.billDate) < std::tie(b.client, b.billDate);
    });

    // Every scheme running on the day, and what is left in its window.
    const QList<AdvanceScheme> running = schemesWhere(s_, exchange_, kRunning, {day_, day_, day_});
    QHash<QString, const AdvanceScheme*> windowOf;  // the client's first running scheme
    for (const AdvanceScheme& a : running)
        if (!windowOf.contains(a.client))
            windowOf.insert(a.client, &a);
    QHash<QString, qint64> left;  // paise, by client
    {
        auto q =
            c.query(QStringLiteral(
                        "SELECT a.ADVCLIENTCD, a.ADVBROKSTARTDATE, SUM(COALESCE(p.CREDIT, 0) - COALESCE(p.DEBIT, 0)) "
                        "FROM %1 a JOIN %2 c ON c.PAR_CODE = a.ADVCLIENTCD JOIN %3 p ON p.PARTY_CD = c.FDMARGINCODE "
                        "AND p.EXCHANGE = a.EXCHANGE AND p.POSTED = 'A' AND p.%4 >= a.ADVBROKSTARTDATE AND "
                        "p.%4 <= COALESCE(a.PRECLOSUREDATE, a.ADVBROKENDDATE) WHERE a.EXCHANGE = ? AND %5 "
                        "GROUP BY a.ADVCLIENTCD, a.ADVBROKSTARTDATE")
                        .arg(schemes, s_.table(tables::CUPARTYMST), ledger, balanceDate, kRunning),
                    {exchange_, day_, day_, day_});
        while (q.next()) {
            const AdvanceScheme* window = windowOf.value(q.text(0));
            if (window && window->start == q.date(1))
                left.insert(q.text(0), paise(q.number(2)));
        }
    }

    // The transfers, capped in paise at what is left; a second bill date
    // sees the first's move.
    struct Transfer {
        DayAmount day;
        double amount = 0;
    };
    QList<Transfer> transfers;
    QStringList usedUp;
    for (const DayAmount& d : amounts) {
        if (d.link.isEmpty() || !left.contains(d.client))
            continue;
        qint64& balance = left[d.client];
        if (balance <= 0)
            continue;
        const qint64 wanted = paise(d.amount);
        qint64 moved = wanted;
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

    int written = 0;
    const auto line = [&](const QString& account, const QString& narration, double debit, double credit,
                          const QString& number) {
        return advanceLine(s_, exchange_, number, day_, QStringLiteral("G"), account, narration, debit, credit);
    };
    const auto voucher = [&](const QString& number) { return advanceVoucher(s_, number); };

    // The transfers, and the renewals of the schemes whose advance ran out.
    {
        LedgerJournal journal(s_, transaction_);
        int number = transfers.isEmpty() ? 0 : NextBillNos(s_, kJournal, day_, int(transfers.size()));
        for (const Transfer& t : transfers) {
            const QString v = journalNumberText(kJournal, number++, day_);
            LedgerEntry e;
            e.key = QStringLiteral("T|") + v;
            e.date = t.day.billDate;
            LedgerLine debit = line(t.day.link, narrated(narrations.transferDebit), t.amount, 0, v);
            debit.counterAccount = t.day.client;
            e.lines = {debit, line(t.day.client, narrated(narrations.transferCredit), 0, t.amount, v)};
            e.voucher = voucher(v);
            journal.add(std::move(e));
        }
        QList<AdvanceScheme> successors;
        for (const AdvanceScheme& a : running)
            if (a.renews(kEndOfBrokerage) && usedUp.contains(a.client))
                successors << successorUsedUp(a, day_);
        stageRenewals(s_, journal, successors, narrations);
        written += int(journal.close().size());
        // The cut keeps the former end, so that undoing the day gives it back.
        QStringList clients;
        for (const AdvanceScheme& a : successors)
            if (!clients.contains(a.client))
                clients << a.client;
        inChunks(clients, {day_, exchange_, QString::fromLatin1(kEndOfBrokerage), day_, day_},
                 [&](const QString& marks, const db::Params& params) {
                     c.execute(
                         QStringLiteral("UPDATE %1 SET ADVBROKENDDATE_OLD = ADVBROKENDDATE, ADVBROKENDDATE = ? "
                                        "WHERE EXCHANGE = ? AND AUTORENEW = 'Y' AND AUTORENEW_TYPE = ? AND "
                                        "PRECLOSUREDATE IS NULL AND ADVBROKSTARTDATE <= ? AND ADVBROKENDDATE >= ? "
                                        "AND ADVCLIENTCD IN (%2)")
                             .arg(schemes, marks),
                         params);
                 });
        for (AdvanceScheme& a : successors)
            a.preClosure = QDate();
        insertSchemes(s_, successors);
    }

    // What is left in the link accounts of the schemes that end or close
    // early today, after the day's transfers: of the scheme's exchange only.
    const QString ending =
        byBill ? QStringLiteral("(a.ADVBROKSTARTDATE <= ? AND a.ADVBROKENDDATE = ?) OR a.PRECLOSUREDATE = ?")
               : QStringLiteral(
                     "a.ADVBROKSTARTDATE <= ? AND a.ADVBROKENDDATE >= ? AND "
                     "(a.ADVBROKENDDATE = ? OR a.PRECLOSUREDATE = ?)");
    const db::Params endingDays = byBill ? db::Params{day_, day_, day_} : db::Params{day_, day_, day_, day_};
    QList<Forfeiture> forfeitures;
    {
        const auto parameters = ParameterRow::of(s_, exchange_, {QStringLiteral("DEF_STCODE")});
        const QString defaultState = parameters ? parameters->text("DEF_STCODE") : QString();
        db::Params params{exchange_};
        for (const auto& [name, value] : endingDays.items())
            params.add(value);
        auto q =
            c.query(QStringLiteral("SELECT a.ADVLINKCD, a.ADVCLIENTCD, c.BRANCHIND, c.GSTSTATECODE, b.STCODE, st.UT "
                                   "FROM %1 a LEFT JOIN %2 c ON c.PAR_CODE = a.ADVCLIENTCD "
                                   "LEFT JOIN %3 b ON b.CODE = COALESCE(c.BRANCHIND, 'HO') "
                                   "LEFT JOIN %4 st ON st.STATEID = c.GSTSTATECODE "
                                   "WHERE a.EXCHANGE = ? AND a.ADVLINKCD IS NOT NULL AND (%5) "
                                   "ORDER BY a.ADVLINKCD, a.ADVCLIENTCD, a.ADVBROKSTARTDATE")
                        .arg(schemes, s_.table(tables::CUPARTYMST), s_.table(tables::BRANCHMST),
                             s_.table(tables::STATEMST), ending),
                    params);
        QString last;
        while (q.next()) {
            if (q.text(0) == last)
                continue;  // one forfeiture per link account
            last = q.text(0);
            const QString dealing = q.text(4).isEmpty() ? defaultState : q.text(4);
            forfeitures << Forfeiture{q.text(0),
                                      q.text(1),
                                      q.text(2),
                                      q.text(3),
                                      dealing,
                                      q.text(5).isEmpty() ? QStringLiteral("N") : q.text(5),
                                      q.text(4).isEmpty() ? QStringLiteral("DEF") : q.text(4)};
        }
    }
    {
        QHash<QString, qint64> balances;
        db::Params params{exchange_, day_, exchange_};
        for (const auto& [name, value] : endingDays.items())
            params.add(value);
        auto q = c.query(QStringLiteral("SELECT p.PARTY_CD, SUM(COALESCE(p.CREDIT, 0) - COALESCE(p.DEBIT, 0)) "
                                        "FROM %1 p WHERE p.EXCHANGE = ? AND p.%2 <= ? AND p.PARTY_CD IN "
                                        "(SELECT a.ADVLINKCD FROM %3 a WHERE a.EXCHANGE = ? AND (%4)) "
                                        "GROUP BY p.PARTY_CD")
                             .arg(ledger, balanceDate, schemes, ending),
                         params);
        while (q.next())
            balances.insert(q.text(0), paise(q.number(1)));
        QList<Forfeiture> kept;
        for (Forfeiture& f : forfeitures)
            if (balances.value(f.link) != 0) {
                f.balance = double(balances.value(f.link)) / 100;
                kept << f;
            }
        forfeitures = kept;
    }

    // The forfeitures, with the tax the balance holds carved out, and the
    // renewals of the schemes that end today.
    {
        LedgerJournal journal(s_, transaction_);
        const auto cess = ParameterRow::of(
            s_, exchange_,
            {QStringLiteral("STAXCD"), QStringLiteral("SBCCONTROLCODE"), QStringLiteral("KKCCONTROLCODE")});
        const QString staxAccount = cess ? cess->text("STAXCD") : QString();
        const QString sbcAccount = cess ? cess->text("SBCCONTROLCODE") : QString();
        const QString kkcAccount = cess ? cess->text("KKCCONTROLCODE") : QString();
        const double staxRate = forfeitures.isEmpty() || gstPeriod ? 0 : GetStaxRate(s_, day_, exchange_);
        const double sbcRate = forfeitures.isEmpty() || !cess ? 0 : GetSbcRate(s_, day_, exchange_);
        const double kkcRate = forfeitures.isEmpty() || !cess ? 0 : GetKkcRate(s_, day_, exchange_);
        const GstRates gst = GstRates::of(StaxRates::of(s_, day_, exchange_));
        // The tax would otherwise go to no account at all.
        if (staxRate != 0 && staxAccount.isEmpty())
            throw std::runtime_error(
                QStringLiteral("Service Tax Account not defined for %1").arg(exchange_).toStdString());
        int number = forfeitures.isEmpty() ? 0 : NextBillNos(s_, kJournal, day_, int(forfeitures.size()));
        for (const Forfeiture& f : forfeitures) {
            const QString v = journalNumberText(kJournal, number++, day_);
            const GstSplit split = gstSplit(f.clientState, f.dealingState, f.ut, gst);
            const double r1 = split.first.isEmpty() ? 0 : split.firstRate;
            const double r2 = split.second.isEmpty() ? 0 : split.secondRate;
            const double taxable = f.balance / (1 + (staxRate + sbcRate + kkcRate + r1 + r2) / 100);
            const double stax = taxOn(taxable, staxRate), sbc = taxOn(taxable, sbcRate), kkc = taxOn(taxable, kkcRate),
                         gst1 = taxOn(taxable, r1), gst2 = taxOn(taxable, r2);
            const double net = f.balance - (stax + sbc + kkc + gst1 + gst2);
            const QString narration = narrations.forfeited;
            const auto forfeitLine = [&](const QString& account, double debit, double credit) {
                LedgerLine l = line(account, narration, debit, credit, v);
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
            e.date = day_;
            e.lines << taxLine(forfeitAccount_, net);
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
                    l.brokerage = net;
                    e.lines << l;
                }
            e.lines << forfeitLine(f.link, f.balance, 0);
            e.voucher = voucher(v);
            journal.add(std::move(e));
        }
        QList<AdvanceScheme> successors;
        for (const AdvanceScheme& a :
             schemesWhere(s_, exchange_,
                          QStringLiteral("a.AUTORENEW = 'Y' AND a.AUTORENEW_TYPE = ? AND a.PRECLOSUREDATE IS NULL "
                                         "AND a.ADVBROKENDDATE = ?"),
                          {QString::fromLatin1(kEndOfScheme), day_}))
            successors << successorAtEnd(a);
        stageRenewals(s_, journal, successors, narrations);
        written += int(journal.close().size());
        insertSchemes(s_, successors);
    }
    return written;
}

}  // namespace velto::billing
