/*
 * Builds a book of accounts in three steps: the masters in multi-row INSERTs, one opening entry,
 * then one entry of bills per weekday, each entry committed in a transaction of its own. Client
 * lines add to running totals as they are made, and closing lines on CAPITAL, or on CLEARING and
 * BROK, take the other side, so each entry balances. Amounts follow from client numbers, line
 * counters and day indexes, which makes a repeated seed give the same book. Statistics are
 * refreshed last, once the rows they describe are in.
 */
#include "LedgerYear.h"

#include "common/LedgerPosting.h"
#include "platform/db/Dialect.h"
#include "schema/Tables.h"

namespace velto::bench {

namespace {

// Each trading day a fifth of the clients get a bill.
constexpr int kBilledShare = 5;

LedgerLine line(const QString& account, double debit, double credit, const QString& bill, const QString& narration,
                const QString& type = {}) {
    return ledgerLine(account, debit, credit, bill, narration, type);
}

}  // namespace

LedgerLine ledgerLine(const QString& account, double debit, double credit, const QString& bill,
                      const QString& narration, const QString& type) {
    LedgerLine l;
    l.account = account;
    l.exchange = QStringLiteral("NSE");
    l.segment = QStringLiteral("NSE-FO");
    l.debit = debit;
    l.credit = credit;
    l.billNo = bill;
    l.narration = narration;
    l.tranType = type;
    return l;
}

// Five digits are the least width, not a limit: 100000 gives C100000.
QString ledgerClientCode(int i) { return QStringLiteral("C%1").arg(i, 5, 10, QLatin1Char('0')); }

// `width` must equal both the number of names in `columns` and the length of each row, since
// placeholders and values are matched by position alone. 1,200 rows go out as statements of 500,
// 500 and 200; no rows send none.
void insertRows(db::Connection& c, const QString& table, const QString& columns, int width,
                const std::vector<QVariantList>& rows) {
    const QString one =
        QLatin1Char('(') + QStringList(width, QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')');
    for (size_t at = 0; at < rows.size(); at += 500) {
        const size_t n = std::min<size_t>(500, rows.size() - at);
        db::Params params;
        for (size_t r = at; r < at + n; ++r)
            for (const QVariant& v : rows[r])
                params.add(v);
        c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                      .arg(table, columns, QStringList(int(n), one).join(QLatin1Char(','))),
                  params);
    }
}

// The chart, the clients with their opening balances in the master and in
// the ledger, then a year of daily bills through the posting door.
void seedLedgerYear(Session& s, int clients, int bigLines) {
    db::Connection& c = s.db();
    std::vector<QVariantList> accounts, fixes;
    // Keeps the two masters in step: each account gets one row in both, with its group standing
    // for GROUPCODE and GROUPLEVEL1 alike.
    const auto account = [&](const QString& code, const QString& name, const QString& group, double opening) {
        accounts.push_back({code, name, group, group});
        fixes.push_back({code, QStringLiteral("NSE"), opening});
    };
    account(QStringLiteral("CAPITAL"), QStringLiteral("PROPRIETOR CAPITAL"), QStringLiteral("Capital"), 0);
    account(QStringLiteral("CLEARING"), QStringLiteral("CLEARING HOUSE"), QStringLiteral("Current Liabilities"), 0);
    account(QStringLiteral("BROK"), QStringLiteral("BROKERAGE INCOME"), QStringLiteral("Revenue"), 0);
    const QString debtors = QStringLiteral("Sundry Debtors/Creditors");
    QList<LedgerLine> openings;
    double capital = 0;
    const auto client = [&](const QString& code, int i) {
        // Client 0 opens at -1000.00 and client 1 at (7919 - 100000) / 100 = -920.81. A negative
        // opening becomes a debit line and a positive one a credit line.
        const double opening = ((i * 7919) % 200001 - 100000) / 100.0;
        account(code, QStringLiteral("CLIENT ") + code, debtors, opening);
        openings << line(code, opening < 0 ? -opening : 0, opening > 0 ? opening : 0, QStringLiteral("OPN"),
                         QStringLiteral("Op.Balance"), QStringLiteral("O"));
        capital += opening;
    };
    for (int i = 0; i < clients; ++i)
        client(ledgerClientCode(i), i);
    // BIG and MID take the two numbers after the ordinary clients, so the opening formula serves
    // them too without repeating a number.
    client(kBigClient, clients);
    client(kMidClient, clients + 1);
    // The total of the openings goes to the opposite side: clients in credit by 500 overall put a
    // debit of 500 on CAPITAL.
    openings << line(QStringLiteral("CAPITAL"), capital > 0 ? capital : 0, capital < 0 ? -capital : 0,
                     QStringLiteral("OPN"), QStringLiteral("Op.Balance"), QStringLiteral("O"));
    insertRows(c, s.table(tables::CUPARTYMST), QStringLiteral("PAR_CODE, PAR_NAME, GROUPCODE, GROUPLEVEL1"), 4,
               accounts);
    insertRows(c, s.table(tables::CUPARTYMST_FIXES), QStringLiteral("PARTY_CD, EXCHANGE, OPBAL"), 3, fixes);
    {
        db::Transaction work(c);
        LedgerJournal journal(s, work);
        LedgerEntry e;
        e.key = QStringLiteral("opening");
        // Dated 31 March 2024, the eve of the year, so the openings stand before the first bill.
        e.date = kLedgerYearFrom.addDays(-1);
        e.lines = openings;
        journal.add(e);
        journal.close();
        work.commit();
    }
    // Monday to Friday with both ends included, which gives 261 days; holidays are not left out.
    QList<QDate> days;
    for (QDate day = kLedgerYearFrom; day <= kLedgerYearTo; day = day.addDays(1))
        if (day.dayOfWeek() <= 5)
            days << day;
    // Both divisions round up, so that the daily shares reach the totals within the year. MID's
    // 1,000 lines over 261 days make 4 a day, used up after 250 days.
    const int bigPerDay = (bigLines + int(days.size()) - 1) / int(days.size());
    const int midPerDay = (1000 + int(days.size()) - 1) / int(days.size());
    // These run on across the days: they stop BIG and MID at their exact totals and number their
    // lines, so that the amounts vary.
    int posted = 0, postedMid = 0;
    for (int d = 0; d < days.size(); ++d) {
        const QDate day = days[d];
        // The first day gives DLYMTM010424. It serves both as the bill number on the lines and as
        // the entry's key, and differs for each day.
        const QString bill = QStringLiteral("DLYMTM") + day.toString(QStringLiteral("ddMMyy"));
        LedgerEntry e;
        e.key = bill;
        e.date = day;
        e.numbering = ControlNumbers::None;
        double clearing = 0, brokerage = 0;
        // Adds one client line and its share of the two totals. On day 0, n = 0 gives an mtm of
        // -5000.00 and brokerage of 1.00, hence a debit of 5001.00; n = 5 gives 236.45 and 1.05,
        // hence a debit of 1.05 and a credit of 236.45.
        const auto billed = [&](const QString& code, int n) {
            const double mtm = ((n * 104729 + d * 13) % 1000001 - 500000) / 100.0;
            const double brok = 1 + (n % 500) / 100.0;
            e.lines << line(code, mtm < 0 ? -mtm + brok : brok, mtm > 0 ? mtm : 0, bill, QStringLiteral("MTM Bill"));
            clearing += mtm;
            brokerage += brok;
        };
        // The starting client moves with the day: day 0 bills clients 0, 5, 10, day 1 bills 1, 6,
        // 11, so each ordinary client comes up every fifth trading day.
        for (int i = d % kBilledShare; i < clients; i += kBilledShare)
            billed(ledgerClientCode(i), i);
        for (int k = 0; k < bigPerDay && posted < bigLines; ++k, ++posted)
            billed(kBigClient, posted);
        for (int k = 0; k < midPerDay && postedMid < 1000; ++k, ++postedMid)
            billed(kMidClient, postedMid);
        // CLEARING takes the net of the mtm amounts on the opposite side and BROK is credited with
        // the brokerage the clients were debited, which brings the entry to zero.
        e.lines << line(QStringLiteral("CLEARING"), clearing > 0 ? clearing : 0, clearing < 0 ? -clearing : 0, bill,
                        QStringLiteral("MTM Bill"))
                << line(QStringLiteral("BROK"), 0, brokerage, bill, QStringLiteral("Brokerage"));
        // The journal works within this transaction, so it is closed before the commit.
        db::Transaction work(c);
        LedgerJournal journal(s, work);
        journal.add(e);
        journal.close();
        work.commit();
    }
    // A server that has kept a year of postings has its statistics; tables
    // filled a moment ago have none yet, and PostgreSQL would plan the
    // ledgers' joins blind until its autovacuum came round.
    c.dialect().refreshStatistics(c, s.owner(tables::PARTYTRN), schema::BooksUpkeep::table(tables::PARTYTRN).text());
    for (const schema::Table& table : {tables::CUPARTYMST, tables::CUPARTYMST_FIXES})
        c.dialect().refreshStatistics(c, s.owner(table), QString::fromLatin1(table.name));
}

}  // namespace velto::bench
