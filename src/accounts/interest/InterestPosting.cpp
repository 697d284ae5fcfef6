#include "InterestPosting.h"

#include "ClientDays.h"
#include "InterestCalculation.h"
#include "InterestDeletion.h"
#include "InterestWorkTables.h"
#include "common/Counters.h"
#include "common/DataLock.h"
#include "common/DateText.h"
#include "common/LedgerPosting.h"
#include "common/Lookups.h"
#include "common/ParameterRow.h"
#include "platform/db/Dialect.h"
#include "schema/Tables.h"

#include <QLocale>

namespace velto::accounts {

using namespace interest;

namespace {

const QStringList kGstHeads{QStringLiteral("CGST"), QStringLiteral("SGST"), QStringLiteral("IGST"),
                            QStringLiteral("UTT")};
const QString kText = QStringLiteral("CAST(? AS VARCHAR(200))");
const QStringList kMore{
    QStringLiteral("TRN_FLAG"),       QStringLiteral("QTY"),         QStringLiteral("RATE"),
    QStringLiteral("MKT_RATE"),       QStringLiteral("BROK"),        QStringLiteral("STAX"),
    QStringLiteral("SETTNO"),         QStringLiteral("TRNSLNO"),     QStringLiteral("POSTED"),
    QStringLiteral("SBILLNO"),        QStringLiteral("ETAX_CLIENT"), QStringLiteral("DEALING_STATECD"),
    QStringLiteral("CLIENT_STATECD"), QStringLiteral("GSTNO"),       QStringLiteral("GSTBILLNO")};

InterestPostingResult refused(const QString& title, const QString& text, ui::Icon icon, const QString& focus = {},
                              bool empty = false) {
    InterestPostingResult out;
    out.outcome = Outcome::Refused;
    out.message = {title, text, icon};
    out.focus = focus;
    out.emptyFocus = empty;
    return out;
}

// The checks of the posting values, in the order the screen has always
// made them; a locked date outside the year shows the lock.
std::optional<InterestPostingResult> checkPosting(Session& s, const InterestRequest& r, const InterestPostingRequest& p,
                                                  const QDate& date) {
    const QString validate = QStringLiteral("Validate");
    if (!date.isValid())
        return refused({}, QStringLiteral("Invalid Or Blank Posting Date"), ui::Icon::None, QStringLiteral("Text7"),
                       true);
    if (p.narration.trimmed().isEmpty())
        return refused({}, QStringLiteral("Narration should not Balank."), ui::Icon::None, QStringLiteral("Text8"),
                       true);
    if (p.controlAccount.isEmpty())
        return refused({}, QStringLiteral("Invalid Or Blank Contra Code"), ui::Icon::None, QStringLiteral("Text6"),
                       true);
    if (!PartyExists(s, p.controlAccount))
        return refused(validate, QStringLiteral("Invalid Code!"), ui::Icon::Information, QStringLiteral("Text6"));
    if (IsDateLocked(s, date, s.vars.loginUserId.toUpper(), r.exchange))
        return refused(validate, QStringLiteral("Data is Locked for this date! Contact ADMIN to Release Lock "),
                       ui::Icon::Critical);
    if (!s.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE EXCHANGE = ? AND FINYRFROM <= ? AND FINYRTO >= ?")
                           .arg(s.table(tables::CUPARA)),
                       {r.exchange, date, date}))
        return refused(validate, QStringLiteral("Posting Date should be in Financial Year!"), ui::Icon::Information);
    if (r.cycleNo.isEmpty())
        return refused({}, QStringLiteral("No Interest Cycle Selected."), ui::Icon::None);
    return std::nullopt;
}

// The clients to post: each one's sums rounded to the paisa, his total, a
// control number drawn in the statement and his place among the clients of
// his dealing state (an empty state a group of its own) for the GST serial.
int gatherClients(const Session& s, const InterestRequest& r, double minimum) {
    db::Connection& c = s.db();
    const db::Dialect& d = c.dialect();
    c.execute(QStringLiteral("DELETE FROM %1").arg(kPosted));
    // Without collateral every day of a span between two of a client's
    // movements carries the span's interest and taxes, each rounded as
    // stored: the sums of the client-days are the spans' amounts times
    // their days, read from a row a movement. Collateral changes the
    // interest from day to day, and its sums are the client-days' own.
    const QString days = QStringLiteral("(%1 - %2)")
                             .arg(d.dayNumberSql(QStringLiteral("I.UNTIL")), d.dayNumberSql(QStringLiteral("I.BDATE")));
    const QString each =
        r.collateral ? QStringLiteral("COALESCE(I.%1, 0)") : QStringLiteral("COALESCE(I.%1, 0) * ") + days;
    // Without the taxes the work rows hold none.
    QStringList sums{d.roundSql(QStringLiteral("SUM(%1)").arg(each.arg(QStringLiteral("INTT"))), 2) +
                     QStringLiteral(" AS INTT")};
    for (const QString& tax : kTaxColumns)
        sums << (r.taxes ? d.roundSql(QStringLiteral("SUM(%1)").arg(each.arg(tax)), 2) : QStringLiteral("0")) +
                    QStringLiteral(" AS ") + tax;
    // Grouped before the client master is read: a year holds 365 rows a
    // client. A client's days carry the states worked out once for him, so
    // his code alone groups them.
    QString clients =
        QStringLiteral(
            "SELECT g.*, (SELECT MAX(M.PAR_NAME) FROM %3 M WHERE M.PAR_CODE = g.CODE) AS NAME FROM "
            "(SELECT I.CODE, MAX(I.CLIENT_STATECD) AS CLIENT_STATECD, "
            "MAX(I.DEALING_STATECD) AS DEALING_STATECD, %1 FROM %2 I GROUP BY I.CODE) g "
            "WHERE INTT <> 0")
            .arg(sums.join(QStringLiteral(", ")), r.collateral ? clientDays(s) : kSpans, s.table(tables::CUPARTYMST));
    db::Params params;
    if (minimum != 0) {
        clients += QStringLiteral(" AND (g.INTT >= ? OR g.INTT <= ?)");
        params.add(minimum).add(-minimum);
    }
    QString total = QStringLiteral("X.INTT");
    for (const QString& tax : kTaxColumns)
        total += QStringLiteral(" + X.") + tax;
    const QString columns = QStringLiteral(
        "CODE, CLIENT_STATECD, DEALING_STATECD, NAME, INTT, STAX, SBC, KKC, CGST, SGST, IGST, UTT, TOTAL");
    // The year's rows are grouped once; the clients are then numbered from
    // the small table, the sequence's block drawn for as many as there are.
    c.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT X.CODE, X.CLIENT_STATECD, X.DEALING_STATECD, X.NAME, "
                             "X.INTT, X.STAX, X.SBC, X.KKC, X.CGST, X.SGST, X.IGST, X.UTT, %3 FROM (%4) X")
                  .arg(kPosted, columns, d.roundSql(total, 2), clients),
              params);
    const qint64 count = c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(kPosted)).toLongLong();
    if (count == 0)
        return 0;
    c.execute(QStringLiteral("INSERT INTO %1 (%2, CONTROLNO, SERIAL) SELECT %2, %3, "
                             "ROW_NUMBER() OVER (PARTITION BY DEALING_STATECD ORDER BY %4) FROM %1 "
                             "WHERE CONTROLNO IS NULL")
                  .arg(kPosted, columns, d.nextValuesSql(c, s.user, QStringLiteral("SYSDBSEQUENCE"), count),
                       d.binaryText(QStringLiteral("CODE"))));
    c.execute(QStringLiteral("DELETE FROM %1 WHERE CONTROLNO IS NULL").arg(kPosted));
    return int(count);
}

// Every tax an amount is posted to needs its account: older versions wrote
// such lines to no account at all.
std::optional<InterestPostingResult> checkAccounts(const Session& s, const QStringList& accounts) {
    db::Connection& c = s.db();
    const QString validate = QStringLiteral("Validate");
    for (int i = 0; i < 3; ++i)
        if (accounts[i].isEmpty() &&
            c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE %2 <> 0").arg(kPosted, kTaxColumns[i])))
            return refused(validate, QStringLiteral("Control A/c for %1 is Missing in Parameters!").arg(kTaxColumns[i]),
                           ui::Icon::Information);
    for (const QString& head : kGstHeads) {
        const auto missing = c.queryRow(
            QStringLiteral("SELECT MIN(P.DEALING_STATECD) FROM %1 P WHERE P.%2 <> 0 AND NOT EXISTS "
                           "(SELECT 1 FROM %3 M WHERE M.PAR_CODE = CAST(? AS VARCHAR(10)) || P.DEALING_STATECD) "
                           "HAVING COUNT(*) > 0")
                .arg(kPosted, head, s.table(tables::CUPARTYMST)),
            {head + QLatin1Char('-')});
        if (missing)
            return refused(validate,
                           QStringLiteral("Account %1-%2 is not in the client master").arg(head, missing->text(0)),
                           ui::Icon::Information);
    }
    return std::nullopt;
}

// GST serials after the deletion, so that a re-post reuses its own: the
// next serial of each dealing state, then one each by client code.
void numberInvoices(Session& s, const QString& dateText) {
    db::Connection& c = s.db();
    QList<QVariant> states;
    {
        auto q = c.query(QStringLiteral("SELECT DISTINCT DEALING_STATECD FROM %1").arg(kPosted));
        while (q.next())
            states << q.value(0);
    }
    QString base = QStringLiteral("CASE");
    db::Params params;
    for (const QVariant& state : states) {
        const qint64 first = qint64(NextGstBillNo(s, QStringLiteral("PED"), state.toString(), dateText));
        if (state.isNull() || state.toString().isEmpty()) {
            base += QStringLiteral(" WHEN DEALING_STATECD IS NULL THEN CAST(? AS NUMERIC)");
            params.add(first);
        } else {
            base += QStringLiteral(" WHEN DEALING_STATECD = ? THEN CAST(? AS NUMERIC)");
            params.add(state).add(first);
        }
    }
    c.execute(QStringLiteral("UPDATE %1 SET GSTNO = SERIAL - 1 + %2 END").arg(kPosted, base), params);
}

// APR19: the month in English capitals whatever the locale, and the year.
QString invoiceMonth(const QDate& date) {
    return QLocale::c().monthName(date.month(), QLocale::ShortFormat).toUpper() + date.toString(QStringLiteral("yy"));
}

InterestPostingResult postCycle(Session& s, const InterestRequest& r, const InterestPostingRequest& p,
                                const QDate& date, double minimum, bool number, const QStringList& accounts,
                                ClientDayRows days);

}  // namespace

InterestPostingResult postInterest(Session& s, const InterestRequest& r, const InterestPostingRequest& p) {
    const QDate date = readDateText(normaliseDateText(p.postingDate));
    if (auto bad = checkPosting(s, r, p, date))
        return *bad;
    bool number = false;
    double minimum = p.minimum.trimmed().toDouble(&number);
    if (!number)
        minimum = 0;
    InterestCalculation::prepare(s);
    InterestCalculation calculation(s);
    if (const auto no = calculation.refusal(r)) {
        InterestPostingResult out = refused(no->title, no->text, no->icon);
        return out;
    }
    const auto parameters = ParameterRow::of(
        s, r.exchange, {QStringLiteral("STAXCD"), QStringLiteral("SBCCONTROLCODE"), QStringLiteral("KKCCONTROLCODE")});
    const QStringList accounts = parameters ? QStringList{parameters->text(QStringLiteral("STAXCD")),
                                                          parameters->text(QStringLiteral("SBCCONTROLCODE")),
                                                          parameters->text(QStringLiteral("KKCCONTROLCODE"))}
                                            : QStringList{QString(), QString(), QString()};
    // The posting works the cycle out again, so the last calculation's rows
    // need not survive a refused or failed posting. Without collateral it
    // sums its clients from the spans and leaves the year of client-days
    // to them.
    const ClientDayRows days = r.collateral ? ClientDayRows::Written : ClientDayRows::LeftToSpans;
    InterestCalculation::emptyBefore(s, days);
    try {
        return postCycle(s, r, p, date, minimum, number, accounts, days);
    } catch (const db::DbError& e) {
        // An embedded database's writer holds every lock: another
        // workstation's posting meets this one's begin as ORA-00054.
        if (!e.is(db::ora::ResourceBusy))
            throw;
        const ui::Message busy = busyCycle(r.cycleNo);
        return refused(busy.title, busy.text, busy.icon);
    }
}

namespace {

InterestPostingResult postCycle(Session& s, const InterestRequest& r, const InterestPostingRequest& p,
                                const QDate& date, double minimum, bool number, const QStringList& accounts,
                                ClientDayRows days) {
    InterestCalculation calculation(s);
    db::Transaction work(s.db());
    if (const auto busy = lockCycle(s, r.cycleNo))
        return refused(busy->title, busy->text, busy->icon);
    calculation.run(r, days);
    InterestPostingResult out;
    out.minimum = number ? p.minimum : QStringLiteral("0");
    const int clients = gatherClients(s, r, minimum);
    if (r.taxes)
        if (auto bad = checkAccounts(s, accounts)) {
            bad->minimum = out.minimum;
            return *bad;
        }
    LedgerJournal journal(s, work);
    removeCyclePosting(s, journal, r);
    const QString dateText = date.toString(QStringLiteral("dd-MM-yyyy"));
    if (clients > 0) {
        numberInvoices(s, dateText);
        const QString period =
            QStringLiteral("%1 To %2)")
                .arg(r.from.toString(QStringLiteral("dd-MM-yyyy")), r.to.toString(QStringLiteral("dd-MM-yyyy")));
        const QString narration = p.narration + QStringLiteral("( From ") + period;
        const QString segment = r.exchange + QStringLiteral("-SX");
        const QString bill = QStringLiteral("%1 || P.CODE").arg(kText);
        const QString invoice =
            QStringLiteral(
                "%1 || COALESCE(P.DEALING_STATECD, '') || %1 || CAST(CAST(P.GSTNO AS INTEGER) AS VARCHAR(10))")
                .arg(kText);
        // Each line on the side its own amount's sign gives: the client's
        // total debited when negative, the interest and each tax credited
        // when negative. Taxes rounded day by day can sum to the other sign
        // than the interest; older versions then sent them the interest's
        // way and the posting missed balance by a paisa.
        const auto post = [&](const QString& account, const db::Params& accountParams, const QString& amount,
                              bool clientLine, const QString& narr, const db::Params& narrParams, const QString& brok,
                              const QString& when) {
            const QString debit = clientLine ? QStringLiteral("CASE WHEN %1 < 0 THEN -%1 ELSE 0 END").arg(amount)
                                             : QStringLiteral("CASE WHEN %1 > 0 THEN %1 ELSE 0 END").arg(amount);
            const QString credit = clientLine ? QStringLiteral("CASE WHEN %1 > 0 THEN %1 ELSE 0 END").arg(amount)
                                              : QStringLiteral("CASE WHEN %1 < 0 THEN -%1 ELSE 0 END").arg(amount);
            db::Params params{date};
            params.append(accountParams)
                .add(r.exchange)
                .add(segment)
                .append(narrParams)
                .add(cycleBillPrefix(r.cycleNo))
                .add(date)
                .add(cycleBillPrefix(r.cycleNo))
                .add(QStringLiteral("PED"))
                .add(invoiceMonth(date) + QLatin1Char('/'));
            journal.addSelected(
                QStringLiteral("SELECT P.CODE, ?, %1, ?, ?, %2, %3, ?, %4, %5, 'V', P.CONTROLNO, "
                               "'V', 0, 0, 0, %6, 0, 'N', %7, 'Y', %3, %8, P.DEALING_STATECD, P.CLIENT_STATECD, "
                               "P.GSTNO, %9 FROM %10 P WHERE %11")
                    .arg(account, narr, bill, debit, credit, brok,
                         clientLine ? QStringLiteral("1") : QStringLiteral("2"),
                         clientLine ? QStringLiteral("CAST(NULL AS VARCHAR(10))") : QStringLiteral("P.CODE"), invoice,
                         kPosted, when),
                params, kMore);
        };
        const QString ledgerNarr = kText;
        const db::Params ledgerNarrParams{narration};
        post(QStringLiteral("P.CODE"), {}, QStringLiteral("P.TOTAL"), true, ledgerNarr, ledgerNarrParams,
             QStringLiteral("0"), QStringLiteral("1 = 1"));
        post(kText, {p.controlAccount}, QStringLiteral("P.INTT"), false, ledgerNarr, ledgerNarrParams,
             QStringLiteral("0"), QStringLiteral("1 = 1"));
        if (r.taxes) {
            for (int i = 0; i < 3; ++i)
                post(kText, {accounts[i]}, QStringLiteral("P.") + kTaxColumns[i], false, ledgerNarr, ledgerNarrParams,
                     QStringLiteral("0"), QStringLiteral("P.%1 <> 0").arg(kTaxColumns[i]));
            const QString gstNarr = QStringLiteral("P.CODE || '-' || COALESCE(P.NAME, '') || %1").arg(kText);
            for (const QString& head : kGstHeads)
                post(QStringLiteral("%1 || P.DEALING_STATECD").arg(kText), {head + QLatin1Char('-')},
                     QStringLiteral("P.") + head, false, gstNarr, {QStringLiteral("(") + period},
                     QStringLiteral("CASE WHEN P.INTT < 0 THEN -P.INTT ELSE P.INTT END"),
                     QStringLiteral("P.%1 <> 0").arg(head));
        }
    }
    journal.close();
    work.commit();
    out.outcome = Outcome::Done;
    out.rows = clients;
    out.message = {{}, QStringLiteral("Interest Posted Successfully.")};
    return out;
}

}  // namespace

}  // namespace velto::accounts
