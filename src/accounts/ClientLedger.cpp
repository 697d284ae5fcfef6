/*
 * Reads one client's ledger for a period and passes it line by line to a callback with a running
 * balance. showClientLedger first works out the opening, margin and unreleased figures through
 * Balances and direct queries, then joins local, sibling and unreleased lines in one UNION ALL and
 * adds them up in the chosen order. All parts of the union share one column order, which the
 * reading loop relies on by index. Amounts are in paise, with credit positive.
 */
#include "ClientLedger.h"

#include "EntryKinds.h"

namespace velto::accounts {

namespace {

// The client's ledger, local or a sibling's, on the lines' date basis.
BalanceOptions ledgerOf(const ClientLedgerRequest& r, const QString& sibling) {
    // The request's exchange and margin choice apply to the local ledger alone; a sibling's lines
    // count for every exchange, margins included. The opening and the listed lines both start from
    // here, so they agree on these choices.
    BalanceOptions o;
    o.firstCode = o.lastCode = r.client;
    o.realDate = r.realDate;
    if (sibling.isEmpty()) {
        o.exchange = r.exchange;
        o.margin = r.showMargin ? MarginLines::Counted : MarginLines::LeftOut;
    } else {
        o.ledgerTable = sibling;
    }
    return o;
}

BalanceOptions linesOf(const ClientLedgerRequest& r, const QString& sibling) {
    BalanceOptions o = ledgerOf(r, sibling);
    o.from = r.from;
    o.to = r.to;
    o.opBalNarrations = false;
    o.narrationPrefix = r.narration;
    return o;
}

// The opening: every earlier line on the lines' own date basis, whatever
// the kind, narration or option-MTM choices narrow the lines to.
Paise openingOf(const Session& s, const ClientLedgerRequest& r, const QString& sibling) {
    BalanceOptions o = ledgerOf(r, sibling);
    // lineSource includes the whole of `to`, so the day before `from` ends the opening exactly
    // where the listed lines begin: no line is missed or counted twice.
    o.to = r.from.addDays(-1);
    Paise opening;
    Balances(s, o).forEach([&](const AccountBalance& b) { opening += b.balance(); });
    return opening;
}

// Counts everything up to `to` in the local ledger, by posting date even when the request asks for
// the real date.
Paise balanceOf(const Session& s, const QString& code, const QString& exchange, const QDate& to) {
    BalanceOptions o;
    o.firstCode = o.lastCode = code;
    o.to = to;
    o.exchange = exchange;
    Paise balance;
    Balances(s, o).forEach([&](const AccountBalance& b) { balance += b.balance(); });
    return balance;
}

// Appends its parameters to the caller's list in the order of its own text, so calls must follow
// the order of the union's parts. The columns must match those of the unreleased vouchers in
// showClientLedger.
QString selectLines(const Session& s, const ClientLedgerRequest& r, const QString& sibling, db::Params& params) {
    const auto source = Balances(s, linesOf(r, sibling)).lineSource();
    QString sql = QStringLiteral(
                      "SELECT p.WDATE AS SHOWN, p.NARR, p.BILLNO, p.CHQNO, p.VALUE_DATE, %1 AS DR_P, "
                      "%2 AS CR_P, p.ROW_ID, p.TRN_TYPE, p.WDATE, p.TR_DATE, p.EXCHANGE, p.USERID, "
                      "%3 AS SOURCE %4")
                      .arg(paiseSql(s.db().dialect(), QStringLiteral("p.DEBIT")),
                           paiseSql(s.db().dialect(), QStringLiteral("p.CREDIT")))
                      .arg(int(sibling.isEmpty() ? LineSource::Local : LineSource::Sibling))
                      .arg(source.sql);
    params.append(source.params);
    const QString kind =
        labelCondition(r.selection, sibling.isEmpty() ? LedgerSide::Local : LedgerSide::Sibling, params);
    if (!kind.isEmpty())
        sql += QStringLiteral(" AND ") + kind;
    if (sibling.isEmpty() && r.excludeOptMtm) {
        sql += QStringLiteral(" AND (p.BILLNO IS NULL OR SUBSTR(p.BILLNO, 1, 6) <> ?)");
        params.add(QStringLiteral("OPTMTM"));
    }
    return sql;
}

// The first placeholder, CLIENTCODE, is left to the caller, who must add the client to `params`
// before calling; the other two are added here. A voucher with a null status is kept.
QString unreleasedCondition(const Session& s, db::Params& params) {
    params.add(QStringLiteral("UnPosted")).add(QStringLiteral("Cancel"));
    return QStringLiteral("FROM %1 v WHERE v.CLIENTCODE = ? AND v.VOUNO = ? AND (v.STATUS IS NULL OR v.STATUS <> ?)")
        .arg(s.table(tables::VOUFILE));
}

// Source and row id break ties, so equal dates or narrations come out in the same order each time.
// The CASE puts lines without TR_DATE first within a day, wherever the database sorts nulls. An
// unknown order falls back to source and row id.
QString orderOf(const QString& order) {
    const QString last = QStringLiteral("u.SOURCE, u.ROW_ID");
    if (order == QLatin1String("Date"))
        return QStringLiteral("u.WDATE, CASE WHEN u.TR_DATE IS NULL THEN 0 ELSE 1 END, u.TR_DATE, ") + last;
    if (order == QLatin1String("Narration"))
        return QStringLiteral("u.NARR, ") + last;
    if (order == QLatin1String("Bill No"))
        return QStringLiteral("u.BILLNO, ") + last;
    if (order == QLatin1String("Value Date"))
        return QStringLiteral("u.VALUE_DATE, ") + last;
    return last;
}

}  // namespace

// Looks in the local ledger only, so a row id from a sibling or voucher line must not be passed;
// nothing is returned when no row has the id.
std::optional<LedgerLineDocument> readLedgerLine(const Session& s, qint64 rowId) {
    auto row = s.db().queryRow(QStringLiteral("SELECT BILLNO, EXCHANGE, USERID, CONTROLNO FROM %1 WHERE ROW_ID = ?")
                                   .arg(s.table(tables::PARTYTRN)),
                               {rowId});
    if (!row)
        return std::nullopt;
    return LedgerLineDocument{row->text(0), row->text(1), row->text(2), row->number(3)};
}

ClientLedgerSummary showClientLedger(const Session& s, const ClientLedgerRequest& r,
                                     const std::function<void(const ClientLedgerLine&)>& line) {
    ClientLedgerSummary sum;
    const QString sibling = r.includeSibling ? siblingLedgerTable(s) : QString();
    sum.siblingUsed = !sibling.isEmpty();
    // Held until the function returns, so the opening, the margins and the lines are read from the
    // same state of the ledger.
    const db::ReadSnapshot moment(s.db(), ledgerOwners(s));
    // Every figure is read before the lines' query opens.
    if (!r.ignoreOpening) {
        sum.opening = openingOf(s, r, {});
        if (sum.siblingUsed)
            sum.opening += openingOf(s, r, sibling);
    }
    // Margin account codes are kept per exchange; with "All" there is no single row to take them
    // from and the three margins stay zero.
    if (!isAllExchanges(r.exchange)) {
        if (auto fixes = s.db().queryRow(
                QStringLiteral("SELECT DAILYMARGINACCOUNTCODE, CASHMARGINACCOUNTCODE, MTMACCOUNTCODE FROM %1 "
                               "WHERE PARTY_CD = ? AND EXCHANGE = ?")
                    .arg(s.table(tables::CUPARTYMST_FIXES)),
                {r.client, r.exchange})) {
            const auto margin = [&](int column) {
                // A missing code must not reach balanceOf: an empty firstCode sets no code range,
                // and the sum would take in every account of the exchange.
                return fixes->isNull(column) ? Paise{} : balanceOf(s, fixes->text(column), r.exchange, r.to);
            };
            sum.dailyMargin = margin(0);
            sum.cashMargin = margin(1);
            sum.mtm = margin(2);
        }
    }
    {
        // This total covers the client's unreleased vouchers of every date and exchange, whether
        // or not they are listed below.
        db::Params params{r.client};
        const QString from = unreleasedCondition(s, params);
        sum.unreleased = {
            s.db()
                .scalar(
                    QStringLiteral("SELECT %1 %2").arg(balancePaiseSql(s.db().dialect(), QStringLiteral("v")), from),
                    params)
                .toLongLong()};
    }

    db::Params params;
    QStringList parts{selectLines(s, r, {}, params)};
    if (sum.siblingUsed)
        parts << selectLines(s, r, sibling, params);
    if (r.unreleasedVouchers) {
        params.add(r.client);
        // The client was added just before, unreleasedCondition adds its two values while this
        // text is built, and the dates follow: the order of the placeholders.
        QString sql = QStringLiteral(
                          "SELECT v.VOUDATE AS SHOWN, v.NARR, v.VOUTYPE AS BILLNO, NULL AS CHQNO, "
                          "v.ENTRYDATE AS VALUE_DATE, %1 AS DR_P, %2 AS CR_P, v.ROW_ID, 'A' AS TRN_TYPE, "
                          "v.ENTRYDATE AS WDATE, v.ENTRYDATE AS TR_DATE, v.EXCHANGE, v.USERID, %3 AS SOURCE ")
                          .arg(paiseSql(s.db().dialect(), QStringLiteral("v.DEBIT")),
                               paiseSql(s.db().dialect(), QStringLiteral("v.CREDIT")))
                          .arg(int(LineSource::Unreleased)) +
                      unreleasedCondition(s, params) + QStringLiteral(" AND v.VOUDATE >= ? AND v.VOUDATE < ?");
        params.add(r.from).add(r.to.addDays(1));
        if (!isAllExchanges(r.exchange)) {
            sql += QStringLiteral(" AND v.EXCHANGE = ?");
            params.add(r.exchange);
        }
        parts << sql;
    }
    // Wrapping the union as `u` lets ORDER BY use the column names of its first part.
    auto q = s.db().query(QStringLiteral("SELECT u.* FROM (%1) u ORDER BY %2")
                              .arg(parts.join(QStringLiteral(" UNION ALL ")), orderOf(r.order)),
                          params);
    // Starts at zero when the opening is ignored. From an opening of 1000, a debit of 300 and then
    // a credit of 50 give 700 and 750.
    Paise running = sum.opening;
    while (q.next()) {
        ClientLedgerLine l;
        l.date = q.date(0);
        l.narration = q.text(1);
        l.billNo = q.text(2);
        l.chequeNo = q.text(3);
        l.valueDate = q.date(4);
        l.debit = {q.integer(5)};
        l.credit = {q.integer(6)};
        l.rowId = q.integer(7);
        l.trnType = q.text(8);
        l.exchange = q.text(11);
        l.userId = q.text(12);
        l.source = LineSource(q.integer(13));
        running += l.credit - l.debit;
        l.balance = running;
        l.bold = l.source != LineSource::Unreleased && opensDocument(l.billNo, l.trnType);
        sum.debit += l.debit;
        sum.credit += l.credit;
        ++sum.lines;
        line(l);
    }
    // Without lines this equals the opening. Listed unreleased vouchers have moved it too. The MTM
    // balance is reported separately and is not part of withMargins.
    sum.closing = running;
    sum.withMargins = running + sum.cashMargin + sum.dailyMargin;
    return sum;
}

}  // namespace velto::accounts
