#include "FinancialLedger.h"

#include "EntryKinds.h"
#include "common/SettingsRows.h"
#include "platform/db/DayNumber.h"
#include "platform/db/Dialect.h"

#include <QHash>

namespace velto::accounts {

namespace {

BalanceOptions accountsOf(const FinLedgerRequest& r) {
    BalanceOptions o;
    o.exchange = r.exchange;
    leaveOutOpeningLines(o);
    o.margin = r.margin;
    o.masterOnly = true;
    o.mainGroup = r.mainGroup;
    o.branch = r.branch;
    o.groupClient = r.groupClient;
    o.firstCode = r.firstCode;
    o.lastCode = r.lastCode;
    o.narrationPrefix = r.narration;
    if (r.activeOnly) {
        o.activeFrom = r.from;
        o.activeTo = r.to;
    }
    return o;
}

BalanceOptions openingOf(const FinLedgerRequest& r) {
    BalanceOptions o = accountsOf(r);
    o.to = r.from.addDays(-1);
    o.openingFromMaster = true;
    o.keepZeroOpenings = true;
    return o;
}

BalanceOptions movementsOf(const FinLedgerRequest& r) {
    BalanceOptions o = accountsOf(r);
    o.from = r.from;
    o.to = r.to;
    o.noTrnFlagX = true;
    return o;
}

// The request's lines: PARTY_CD, WDATE, NARR, BILLNO, CHQNO, TRN_FLAG, DR_P,
// CR_P (paise), TR_DATE and ROW_ID.
Balances::Select linesOf(const Session& s, const FinLedgerRequest& r) {
    const auto lines = Balances(s, movementsOf(r)).lineSource();
    db::Params params = lines.params;
    QString sql = QStringLiteral(
                      "SELECT p.PARTY_CD, p.WDATE, p.NARR, p.BILLNO, p.CHQNO, p.TRN_FLAG, %1 AS DR_P, %2 AS CR_P, "
                      "p.TR_DATE, p.ROW_ID %3")
                      .arg(paiseSql(s.db().dialect(), QStringLiteral("p.DEBIT")),
                           paiseSql(s.db().dialect(), QStringLiteral("p.CREDIT")), lines.sql);
    const QString kind = reportCodeCondition(r.reportCode, params);
    if (!kind.isEmpty())
        sql += QStringLiteral(" AND ") + kind;
    return {sql, params};
}

// Lines of the same day (or narration) by entry, those without a trade date first.
constexpr auto kByEntry = "CASE WHEN u.TR_DATE IS NULL THEN 0 ELSE 1 END, u.TR_DATE, u.ROW_ID";

// Each account's opening, in paise, by account.
QHash<QString, std::pair<qint64, qint64>> openingsOf(const Session& s, const FinLedgerRequest& r) {
    QHash<QString, std::pair<qint64, qint64>> openings;
    if (r.ignoreOpening)
        return openings;
    const auto opening = Balances(s, openingOf(r)).perAccount();
    auto q = s.db().query(opening.sql, opening.params);
    while (q.next())
        openings.insert(q.text(0), {q.integer(1), q.integer(2)});
    return openings;
}

// The balance of each account's daily-margin accounts over the period, in
// paise, by account.
QHash<QString, qint64> marginBalances(const Session& s, const FinLedgerRequest& r) {
    // Said of the settings rows, not left to the join: a server that knows
    // how few clients have a margin account reads their lines through the
    // index, where it otherwise read the period's every line to match them.
    db::Params params{r.from, r.to.addDays(1)};
    QString sql =
        QStringLiteral(
            "SELECT f.PARTY_CD, %1 AS BAL_P FROM %2 f JOIN %3 p ON p.PARTY_CD = "
            "f.DAILYMARGINACCOUNTCODE AND p.EXCHANGE = f.EXCHANGE WHERE f.DAILYMARGINACCOUNTCODE IS NOT "
            "NULL AND p.WDATE >= ? AND p.WDATE < ?")
            .arg(balancePaiseSql(s.db().dialect(), QStringLiteral("p")), settingsJoinSql(s), s.table(tables::PARTYTRN));
    if (!isAllExchanges(r.exchange)) {
        sql += QStringLiteral(" AND f.EXCHANGE = ?");
        params.add(r.exchange);
    }
    // One client's ledger (each file of a run) sums his margin accounts alone.
    if (!r.firstCode.isEmpty()) {
        sql += QStringLiteral(" AND f.PARTY_CD >= ? AND f.PARTY_CD <= ?");
        params.add(r.firstCode).add(r.lastCode);
    }
    QHash<QString, qint64> balances;
    auto q = s.db().query(sql + QStringLiteral(" GROUP BY f.PARTY_CD"), params);
    while (q.next())
        balances.insert(q.text(0), q.integer(1));
    return balances;
}

QString joined(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty())
        return a + b;
    return a + QLatin1Char(' ') + b;
}

// What an account's rows carry from the client master.
struct AccountHeading {
    QString name, address1, address2, phones;
};

// The request's accounts in the master, in the order the database sorts
// their codes, each with its heading.
struct LedgerAccounts {
    QStringList codes;
    QHash<QString, AccountHeading> headings;
};

// Read apart from the lines: a server that sorts a selection's lines with
// the master's fields joined to each sorts many times the bytes, and a run
// waits for that sort before its first row.
LedgerAccounts ledgerAccounts(const Session& s, const FinLedgerRequest& r) {
    const auto master = Balances(s, accountsOf(r)).masterSource();
    LedgerAccounts accounts;
    auto q = s.db().query(QStringLiteral("SELECT m.PAR_CODE, m.PAR_NAME, m.PAR_ADD1, m.PAR_ADD2, m.PAR_ADD3, "
                                         "m.PAR_ADD4, m.PHNOS %1 ORDER BY m.PAR_CODE")
                              .arg(master.sql),
                          master.params);
    while (q.next()) {
        accounts.codes << q.text(0);
        accounts.headings.insert(q.text(0),
                                 {q.text(1), joined(q.text(2), q.text(3)), joined(q.text(4), q.text(5)), q.text(6)});
    }
    return accounts;
}

constexpr auto kOpeningNarration = "***Opening Balance";

// By date, the opening row on the first day, then by narration as the
// database compared text (byte by byte, an empty one last), the opening row
// under its own.
QString byNarrationOrder(const Session& s, const FinLedgerRequest& r, db::Params& params) {
    params.add(r.from).add(QString::fromLatin1(kOpeningNarration));
    return QStringLiteral(
               "CASE WHEN u.KIND = 0 THEN ? ELSE u.WDATE END, CASE WHEN u.KIND = 0 OR u.NARR IS NOT NULL "
               "THEN 0 ELSE 1 END, %1")
        .arg(s.db().dialect().binaryText(QStringLiteral("CASE WHEN u.KIND = 0 THEN ? ELSE u.NARR END")));
}

// The printed rows of the accounts as their lines come: the opening first,
// the running balance carried through the lines, the master's fields and the
// margin balance on each.
class LedgerRows {
public:
    LedgerRows(const FinLedgerRequest& r, QString footer, const LedgerAccounts& accounts,
               QHash<QString, qint64> margins, const report::RowSource::Sink& sink)
        : r_(r),
          ack_(r.acknowledgement ? QStringLiteral("N") : QStringLiteral("Y")),
          footer_(std::move(footer)),
          accounts_(accounts),
          margins_(std::move(margins)),
          sink_(sink) {}

    // Begins the rows of `code`; false for a code without a master row,
    // which has no ledger to go in.
    bool account(const QString& code) {
        const auto found = accounts_.headings.constFind(code);
        heading_ = found == accounts_.headings.cend() ? nullptr : &*found;
        account_ = code;
        marginBalance_ = Paise{margins_.value(code)}.amount();
        running_ = {};
        return heading_ != nullptr;
    }

    void opening(Paise debit, Paise credit) {
        const Paise total = credit - debit;
        if (r_.openingSides == OpeningSides::Net) {
            debit = total < Paise{} ? -total : Paise{};
            credit = total > Paise{} ? total : Paise{};
        }
        add(r_.from, QString::fromLatin1(kOpeningNarration), {}, {}, {}, debit, credit, total);
    }

    // The line of `q` whose WDATE, NARR, BILLNO, CHQNO, TRN_FLAG, DR_P and
    // CR_P begin at column `at`, the date as its day number (a result the
    // server streams gives the typed reads alone).
    void line(const db::Query& q, int at) {
        const Paise debit{q.integer(at + 5)}, credit{q.integer(at + 6)};
        add(db::dayFromNumber(q.integer(at)), q.text(at + 1), q.text(at + 2), q.text(at + 3), q.text(at + 4), debit,
            credit, credit - debit);
    }

private:
    void add(const QDate& date, QString narration, const QString& bill, const QString& cheque, const QString& flag,
             Paise debit, Paise credit, Paise total) {
        running_ += total;
        if (r_.mseiNarration)
            narration.replace(QStringLiteral("MCX"), QStringLiteral("MSEI"));
        sink_({ack_, footer_, r_.from, r_.to, date, narration, bill, cheque, flag, account_, debit.amount(),
               credit.amount(), total.amount(), heading_->name, heading_->address1, heading_->address2,
               heading_->phones, marginBalance_, running_.amount()});
    }

    const FinLedgerRequest& r_;
    const QString ack_, footer_;
    const LedgerAccounts& accounts_;
    const QHash<QString, qint64> margins_;
    const report::RowSource::Sink& sink_;
    QString account_;
    const AccountHeading* heading_ = nullptr;
    double marginBalance_ = 0;
    Paise running_;
};

// By narration the opening row takes its place among the first day's lines
// as the database compares their narrations: the server sorts it in with
// them. The ledger grid asks so, for one account.
void readByNarration(const Session& s, const FinLedgerRequest& r, LedgerRows& rows) {
    db::Params params;
    QStringList parts;
    if (!r.ignoreOpening) {
        const auto opening = Balances(s, openingOf(r)).perAccount();
        parts << QStringLiteral(
                     "SELECT b.PARTY_CD, 0 AS KIND, NULL AS WDATE, NULL AS NARR, NULL AS BILLNO, NULL AS CHQNO, "
                     "NULL AS TRN_FLAG, b.DR_P, b.CR_P, NULL AS TR_DATE, 0 AS ROW_ID FROM (%1) b")
                     .arg(opening.sql);
        params.append(opening.params);
    }
    const auto lines = linesOf(s, r);
    parts << QStringLiteral(
                 "SELECT l.PARTY_CD, 1 AS KIND, l.WDATE, l.NARR, l.BILLNO, l.CHQNO, l.TRN_FLAG, l.DR_P, l.CR_P, "
                 "l.TR_DATE, l.ROW_ID FROM (%1) l")
                 .arg(lines.sql);
    params.append(lines.params);
    const QString order = byNarrationOrder(s, r, params);
    auto q = s.db().queryTyped(
        QStringLiteral("SELECT u.PARTY_CD, u.KIND, %1 AS WDAY, u.NARR, u.BILLNO, u.CHQNO, u.TRN_FLAG, "
                       "u.DR_P, u.CR_P FROM (%2) u ORDER BY u.PARTY_CD, %3, %4")
            .arg(s.db().dialect().dayNumberSql(QStringLiteral("u.WDATE")), parts.join(QStringLiteral(" UNION ALL ")),
                 order, QLatin1String(kByEntry)),
        params);
    QString account;
    bool known = false;
    while (q.next()) {
        if (q.text(0) != account) {
            account = q.text(0);
            known = rows.account(account);
        }
        if (!known)
            continue;
        if (q.integer(1) == 0)
            rows.opening(Paise{q.integer(7)}, Paise{q.integer(8)});
        else
            rows.line(q, 2);
    }
}

// Each account's opening row, then its lines by date and entry. The lines
// come sorted by the index of the accounts' lines as the server reads them,
// from the first row on; the openings, one an account, are read before, and
// each goes in as the accounts pass in the master's order, which is the
// lines' own: every line's code is a master code.
void readByDate(const Session& s, const FinLedgerRequest& r, const LedgerAccounts& accounts, LedgerRows& rows) {
    if (accounts.codes.isEmpty())
        return;
    const auto openings = openingsOf(s, r);
    // Bounded by the first and the last account, which holds every line
    // already: SQLite, without statistics, otherwise read the period through
    // the index of dates and sorted it all before the first row.
    FinLedgerRequest bounded = r;
    if (bounded.firstCode.isEmpty()) {
        bounded.firstCode = accounts.codes.first();
        bounded.lastCode = accounts.codes.last();
    }
    const auto lines = linesOf(s, bounded);
    auto q = s.db().queryTyped(
        QStringLiteral("SELECT u.PARTY_CD, %1 AS WDAY, u.NARR, u.BILLNO, u.CHQNO, u.TRN_FLAG, u.DR_P, "
                       "u.CR_P FROM (%2) u ORDER BY u.PARTY_CD, u.WDATE, %3")
            .arg(s.db().dialect().dayNumberSql(QStringLiteral("u.WDATE")), lines.sql, QLatin1String(kByEntry)),
        lines.params);
    bool more = q.next();
    QString previous;
    for (const QString& code : accounts.codes) {
        if (code == previous)  // older data's twin master rows
            continue;
        previous = code;
        rows.account(code);
        if (const auto o = openings.constFind(code); o != openings.cend())
            rows.opening(Paise{o->first}, Paise{o->second});
        for (; more && q.text(0) == code; more = q.next())
            rows.line(q, 1);
    }
    if (more)
        throw std::runtime_error(
            ("the ledger's lines and its accounts are sorted apart, at " + q.text(0)).toStdString());
}

}  // namespace

QString financialLedgerFooter(const Session& s) {
    return s.db()
        .scalar(QStringLiteral("SELECT REPORTFOOTER FROM %1 WHERE REPORTTYPE = ? ORDER BY REPORTFOOTER")
                    .arg(s.table(tables::REPORTMSG)),
                {QStringLiteral("Financial Ledger")})
        .toString();
}

report::RowSource financialLedger(const Session& s, const FinLedgerRequest& r) {
    const QStringList fields{
        QStringLiteral("ACK"),      QStringLiteral("REPORTMSG"), QStringLiteral("FDATE"),  QStringLiteral("TDATE"),
        QStringLiteral("WDATE"),    QStringLiteral("NARR"),      QStringLiteral("BILLNO"), QStringLiteral("CHQNO"),
        QStringLiteral("TRN_FLAG"), QStringLiteral("PARTY_CD"),  QStringLiteral("DEBIT"),  QStringLiteral("CREDIT"),
        QStringLiteral("TOTAL"),    QStringLiteral("PAR_NAME"),  QStringLiteral("ADD1"),   QStringLiteral("ADD2"),
        QStringLiteral("PHNOS"),    QStringLiteral("MARGINBAL"), QStringLiteral("BALANCE")};
    return report::RowSource(fields, [&s, r](const report::RowSource::Sink& sink) {
        const db::ReadSnapshot moment(s.db(), ledgerOwners(s));
        // Read before the lines' query opens: one query streams at a time.
        const QString footer = financialLedgerFooter(s);
        const LedgerAccounts accounts = ledgerAccounts(s, r);
        LedgerRows rows(r, footer, accounts, marginBalances(s, r), sink);
        if (r.byNarration)
            readByNarration(s, r, rows);
        else
            readByDate(s, r, accounts, rows);
    });
}

QStringList financialLedgerAccounts(const Session& s, const FinLedgerRequest& r) {
    // By the lines alone: every account carries an opening row, a dormant
    // client's at 0, and such a client gets no file and no mail.
    const auto lines = Balances(s, movementsOf(r)).lineSource();
    db::Params params = lines.params;
    QString sql = QStringLiteral("SELECT DISTINCT p.PARTY_CD ") + lines.sql;
    const QString kind = reportCodeCondition(r.reportCode, params);
    if (!kind.isEmpty())
        sql += QStringLiteral(" AND ") + kind;
    QStringList codes;
    auto q = s.db().query(sql + QStringLiteral(" ORDER BY p.PARTY_CD"), params);
    while (q.next())
        codes << q.text(0);
    return codes;
}

}  // namespace velto::accounts
