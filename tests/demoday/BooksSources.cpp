/*
 * Checks the posted ledger against the records it was made from and returns each difference as a
 * line of text, so an empty list means agreement. The bill check works out from a bill's columns
 * which account should hold how much and has compareAccounts set that against the ledger's sums.
 * The voucher check counts identical lines on both sides, and the account check looks for posted
 * accounts that the master lacks. The three checks only read through the session and share no
 * results, so they can run in any order. Amounts are compared as Paise, which keeps a difference
 * of one paisa visible.
 */
#include "BooksSources.h"

#include "common/LedgerAmounts.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <functional>

namespace velto::test {

namespace {

using ByAccount = QMap<QString, Paise>;

// The accounts of an exchange's parameter row that the bill postings name.
using Parameters = QHash<QString, QString>;

// These names are both the SELECT list and the keys of Parameters. A column that accountOf names
// must stand here too, or its lookup comes back empty and a bill with that charge is reported as
// having no account for it.
const QStringList kParameterColumns{QStringLiteral("STAXCD"),
                                    QStringLiteral("STAXPAY"),
                                    QStringLiteral("NSETAXCD"),
                                    QStringLiteral("STAXTURN_CONTROL"),
                                    QStringLiteral("STAXTURN_ACTIVATE"),
                                    QStringLiteral("SBCCONTROLCODE"),
                                    QStringLiteral("KKCCONTROLCODE"),
                                    QStringLiteral("TOT_CONTROLAC"),
                                    QStringLiteral("STAMPDUTYCONTROL"),
                                    QStringLiteral("STAXSTAMP_CONTROL"),
                                    QStringLiteral("TAX1CONTROL"),
                                    QStringLiteral("STAX_TAX1"),
                                    QStringLiteral("TAX2CONTROL"),
                                    QStringLiteral("STAX_TAX2"),
                                    QStringLiteral("TAX3CONTROL"),
                                    QStringLiteral("STAX_TAX3"),
                                    QStringLiteral("TAX4CONTROL"),
                                    QStringLiteral("COMCMID"),
                                    QStringLiteral("COMCLGBANK"),
                                    QStringLiteral("BROKACCOUNT"),
                                    QStringLiteral("COMBROKCODE")};

// Filled by position in billLineFaults: four strings, then two dates. Swapping fields of the same
// type would still compile and would put values in the wrong place.
struct Bill {
    QString number, exchange, client, dealingState;
    QDate billDate, tradeDate;
    QHash<QString, Paise> columns;  // every charge column, NETAMT and BROK
};

// Each charge column of a bill and the account its posting goes to, as the
// charge postings of the bill runs name them; empty where the posting is
// not made.
struct Charge {
    // Also goes into the SELECT on the bill table, so it must be a column there.
    const char* column;
    // Asked only for amounts other than zero. An empty answer therefore means the bill carries
    // money that no account takes, and it becomes a fault.
    std::function<QString(const Parameters&, const Bill&, Paise)> account;
};

// A column that is absent and one that is blank both give an empty string, so callers need only
// test for empty.
QString parameter(const Parameters& p, const char* column) { return p.value(QString::fromLatin1(column)); }

// The lambda keeps the pointer, not a copy of the text, so the name must live as long as the
// static list; string literals do.
std::function<QString(const Parameters&, const Bill&, Paise)> accountOf(const char* column) {
    return [column](const Parameters& p, const Bill&, Paise) { return parameter(p, column); };
}

// The account is built from the tax and the bill's dealing state, not read from the parameters:
// "CGST" with state "27" gives "CGST-27". The result is never empty, so a wrong state shows up as
// a difference between accounts, not as a missing account.
std::function<QString(const Parameters&, const Bill&, Paise)> gstAccount(const char* tax) {
    return [tax](const Parameters&, const Bill& b, Paise) {
        return QString::fromLatin1(tax) + QLatin1Char('-') + b.dealingState;
    };
}

// Built on the first call and walked twice by billLineFaults, once to name the columns to read and
// once to work out the amounts due. Two charges may share an account, as STAMP and CONTROL_STAMP
// do, so amounts have to be added up by account before comparing.
const QList<Charge>& charges() {
    static const QList<Charge> list{
        // Service tax to the payable account where the bill gives it back.
        {"STAX",
         [](const Parameters& p, const Bill&, Paise amount) {
             // A STAX of -5.00 goes to STAXPAY if that is filled and to STAXCD if not; a STAX of
             // 5.00 goes to STAXCD either way.
             const QString pay = parameter(p, "STAXPAY");
             return amount.value < 0 && !pay.isEmpty() ? pay : parameter(p, "STAXCD");
         }},
        {"NSETAX", accountOf("NSETAXCD")},
        {"STAX_TURN",
         [](const Parameters& p, const Bill&, Paise) {
             // Without the "Y" the control account is ignored even when it is filled, and a
             // STAX_TURN on the bill is then a fault.
             return parameter(p, "STAXTURN_ACTIVATE") == QLatin1String("Y") ? parameter(p, "STAXTURN_CONTROL")
                                                                            : QString();
         }},
        {"SBC_STAX", accountOf("SBCCONTROLCODE")},
        {"KKC_STAX", accountOf("KKCCONTROLCODE")},
        {"TOT", accountOf("TOT_CONTROLAC")},
        {"CGST", gstAccount("CGST")},
        {"SGST", gstAccount("SGST")},
        {"IGST", gstAccount("IGST")},
        {"UTT", gstAccount("UTT")},
        {"STAMP", accountOf("STAMPDUTYCONTROL")},
        {"STAX_STAMP", accountOf("STAXSTAMP_CONTROL")},
        {"TAX1", accountOf("TAX1CONTROL")},
        {"STAX_TAX1", accountOf("STAX_TAX1")},
        {"TAX2", accountOf("TAX2CONTROL")},
        {"STAX_TAX2", accountOf("STAX_TAX2")},
        {"TAX3", accountOf("TAX3CONTROL")},
        {"STAX_TAX3",
         [](const Parameters& p, const Bill&, Paise) {
             // This tax hangs on TAX3's own account as well as its own, unlike STAX_TAX1 and
             // STAX_TAX2, which look only at their own column.
             return parameter(p, "TAX3CONTROL").isEmpty() ? QString() : parameter(p, "STAX_TAX3");
         }},
        // The parts of an all-in TAX4 charge, each to its own charge's account.
        {"CONTROL_STAMP", accountOf("STAMPDUTYCONTROL")},
        {"CONTROL_TRNX", accountOf("NSETAXCD")},
        {"CONTROL_TAX1", accountOf("TAX1CONTROL")},
        {"CONTROL_STAX_TAX4", accountOf("STAXCD")},
        {"CONTROL_TAX4", accountOf("TAX4CONTROL")},
    };
    return list;
}

// The bill types of the bill runs.
const char* const kRunBills = "BILLTYPE IN ('DLYMTM', 'DLYEXP', 'OPTDLY', 'OPTEXP')";

// Takes the same four fields that join ledger lines to bills. Both queries of billLineFaults must
// build their keys here, or the lines of a bill would not be found under it; the text also names
// the bill in the faults.
QString billKey(const QString& number, const QString& exchange, const QDate& billDate, const QDate& tradeDate) {
    return QStringLiteral("%1 (%2, %3, traded %4)")
        .arg(number, exchange, billDate.toString(QStringLiteral("dd-MM-yyyy")),
             tradeDate.toString(QStringLiteral("dd-MM-yyyy")));
}

}  // namespace

// Adds to `faults` without clearing it. An account missing on one side counts as zero there, so a
// zero entry against no entry is no difference.
void compareAccounts(QStringList& faults, const QString& what, const QMap<QString, Paise>& books,
                     const QMap<QString, Paise>& source, const char* booksName, const char* sourceName) {
    // Accounts of both sides are needed: one found only in the books is as much a difference as
    // one found only in the source.
    QStringList accounts = books.keys() + source.keys();
    // An account on both sides would otherwise be reported twice.
    accounts.removeDuplicates();
    for (const QString& account : accounts)
        if (books.value(account) != source.value(account))
            faults << QStringLiteral("%1 %2: %3 %4, %5 %6")
                          .arg(what, account.isEmpty() ? QStringLiteral("(no account)") : account,
                               QLatin1String(booksName), books.value(account).text(), QLatin1String(sourceName),
                               source.value(account).text());
}

// Three comparisons: the client's line against NETAMT, the lines posted on his behalf against the
// charge columns, and the brokerage transfers against BROK. A bill with no ledger lines is
// compared with nothing and so is reported unless its amounts are zero.
QStringList billLineFaults(const Session& s) {
    db::Connection& c = s.db();
    QHash<QString, Parameters> parameters;
    for (auto q = c.query(QStringLiteral("SELECT EXCHANGE, %1 FROM %2")
                              .arg(kParameterColumns.join(QStringLiteral(", ")), s.table(tables::CUPARA)));
         q.next();) {
        Parameters& p = parameters[q.text(0)];
        // Field 0 is the exchange, so column i is field i + 1. Trimming makes a column of blanks
        // count as empty, which is how an unset account is told.
        for (qsizetype i = 0; i < kParameterColumns.size(); ++i)
            p.insert(kParameterColumns[i], q.text(int(i) + 1).trimmed());
    }

    // The lines under each bill's number, the client's apart from those
    // posted on his behalf (ETAX_CLIENT).
    QHash<QString, ByAccount> clientLines, chargeLines;
    QHash<QString, QStringList> strangers;  // lines on behalf of someone else
    // Number, exchange and both dates together must identify one bill; two bills sharing all four
    // would each take in the other's lines. The database does the summing, one row for each
    // account and ETAX_CLIENT under a bill.
    for (auto q = c.query(QStringLiteral("SELECT b.BILLNO, b.EXCHANGE, b.BILLDATE, b.BDATE, p.PARTY_CD, p.ETAX_CLIENT, "
                                         "b.CLIENTID, %1 FROM %2 b JOIN %3 p ON p.BILLNO = b.BILLNO AND p.EXCHANGE = "
                                         "b.EXCHANGE AND p.WDATE = b.BILLDATE AND p.VALUE_DATE = b.BDATE WHERE b.%4 "
                                         "GROUP BY b.BILLNO, b.EXCHANGE, b.BILLDATE, b.BDATE, p.PARTY_CD, "
                                         "p.ETAX_CLIENT, b.CLIENTID")
                              .arg(balancePaiseSql(s.db().dialect(), QStringLiteral("p")), s.table(tables::CUBILL),
                                   s.table(tables::PARTYTRN), QLatin1String(kRunBills)));
         q.next();) {
        const QString key = billKey(q.text(0), q.text(1), q.date(2), q.date(3));
        // Already a count of paise from the SQL, unlike the bill columns below, which go through
        // Paise::fromAmount.
        const Paise amount{q.integer(7)};
        if (q.isNull(5))
            clientLines[key][q.text(4)] += amount;
        else if (q.text(5) == q.text(6))
            chargeLines[key][q.text(4)] += amount;
        else
            strangers[key] << q.text(4);
    }

    // These two lead the list because they have no entry in charges(): NETAMT is the client's line
    // and BROK is checked by day.
    QStringList columns{QStringLiteral("NETAMT"), QStringLiteral("BROK")};
    for (const Charge& charge : charges())
        columns << QString::fromLatin1(charge.column);
    QStringList faults;
    QMap<std::pair<QString, QDate>, Paise> brokerage;  // the bills' of each exchange and trading day
    for (auto q =
             c.query(QStringLiteral("SELECT BILLNO, EXCHANGE, BILLDATE, BDATE, CLIENTID, DEALING_STATECD, %1 "
                                    "FROM %2 WHERE %3")
                         .arg(columns.join(QStringLiteral(", ")), s.table(tables::CUBILL), QLatin1String(kRunBills)));
         q.next();) {
        Bill b{q.text(0), q.text(1), q.text(4), q.text(5), q.date(2), q.date(3), {}};
        // Six fields come before the amounts, so NETAMT is field 6, BROK field 7 and the first
        // charge, STAX, field 8.
        for (qsizetype i = 0; i < columns.size(); ++i)
            b.columns.insert(columns[i], Paise::fromAmount(q.number(int(i) + 6)));
        const QString key = billKey(b.number, b.exchange, b.billDate, b.tradeDate);
        const Parameters& p = parameters[b.exchange];
        // A bill whose client is COMCMID is expected on COMCLGBANK instead. The test for empty
        // keeps a bill without a client from matching an unset COMCMID.
        const QString own = p.value(QStringLiteral("COMCMID"));
        const QString clientAccount =
            !own.isEmpty() && b.client == own ? p.value(QStringLiteral("COMCLGBANK")) : b.client;
        // Only one account is expected, so a client line moved elsewhere gives two faults: the
        // right account falls short and the other holds money it should not.
        compareAccounts(faults, QStringLiteral("bill %1, the client's line").arg(key), clientLines.value(key),
                        {{clientAccount, b.columns.value(QStringLiteral("NETAMT"))}});
        ByAccount due;
        for (const Charge& charge : charges()) {
            const Paise amount = b.columns.value(QString::fromLatin1(charge.column));
            // An unset account is no fault while the bill has nothing to post to it.
            if (amount.isZero())
                continue;
            const QString account = charge.account(p, b, amount);
            if (account.isEmpty())
                faults << QStringLiteral("bill %1 carries %2 of %3, which no account of the parameters takes")
                              .arg(key, amount.text(), QLatin1String(charge.column));
            else
                due[account] += amount;
        }
        // With STAMP 3.00 and CONTROL_STAMP 2.00, the stamp duty account is due 5.00. A charge
        // posted to the wrong account shows on both accounts.
        compareAccounts(faults, QStringLiteral("bill %1, its charges").arg(key), chargeLines.value(key), due);
        for (const QString& account : strangers.value(key))
            faults << QStringLiteral("bill %1 has a line on %2 on behalf of another client").arg(key, account);
        // Brokerage is not checked bill by bill, because its ledger lines carry 'Brok.Trf' in
        // place of a bill number. Exchange and trading day are what the two sides have in common.
        brokerage[{b.exchange, b.tradeDate}] += b.columns.value(QStringLiteral("BROK"));
    }

    // The day's brokerage moved from the bills to the brokerage accounts.
    for (auto it = brokerage.cbegin(); it != brokerage.cend(); ++it) {
        const auto& [exchange, day] = it.key();
        const Parameters& p = parameters[exchange];
        ByAccount moved;
        for (auto q = c.query(QStringLiteral("SELECT PARTY_CD, %1 FROM %2 WHERE BILLNO = 'Brok.Trf' AND EXCHANGE = ? "
                                             "AND VALUE_DATE = ? GROUP BY PARTY_CD")
                                  .arg(balancePaiseSql(s.db().dialect()), s.table(tables::PARTYTRN)),
                              {exchange, day});
             q.next();)
            moved[q.text(0)] += Paise{q.integer(1)};
        // Sums every account the transfer touched, stray ones included, so money on a wrong
        // account is reported by name below and does not also upset the total.
        Paise total;
        for (const Paise& amount : moved)
            total += amount;
        // The day's brokerage may be split between the two accounts: 30.00 on one and 20.00 on the
        // other meets bills of 50.00.
        const QSet<QString> brokerageAccounts{p.value(QStringLiteral("BROKACCOUNT")),
                                              p.value(QStringLiteral("COMBROKCODE"))};
        for (auto m = moved.cbegin(); m != moved.cend(); ++m)
            if (!brokerageAccounts.contains(m.key()) && !m->isZero())
                faults << QStringLiteral("the brokerage of %1 on %2 went to %3, no brokerage account")
                              .arg(exchange, day.toString(QStringLiteral("dd-MM-yyyy")), m.key());
        // A day with no transfer lines has a total of zero and is reported if its bills carry
        // brokerage.
        if (total != it.value())
            faults << QStringLiteral("the brokerage of %1 on %2: the brokerage accounts hold %3, the bills %4")
                          .arg(exchange, day.toString(QStringLiteral("dd-MM-yyyy")), total.text(), it->text());
    }
    return faults;
}

// Compares how often each line occurs, not just whether it does: a line filed once and posted
// twice is a fault, while two identical lines in the file need two in the ledger.
QStringList voucherLineFaults(const Session& s) {
    db::Connection& c = s.db();
    // A voucher's line: its number, exchange, account and sides.
    const auto lineKey = [](const db::Query& q) {
        // Both queries must select these seven fields in this order. The amounts are part of the
        // key, so a line posted with another amount or account counts as not posted at all.
        return QStringLiteral("%1 %2 (%3, control %4): %5 Dr %6 Cr %7")
            .arg(q.text(0), q.text(1), q.text(2))
            .arg(q.integer(3))
            .arg(q.text(4), Paise::fromAmount(q.number(5)).text(), Paise::fromAmount(q.number(6)).text());
    };
    QHash<QString, int> filed, posted;
    QSet<qint64> released;
    // The test for NULL is needed because STATUS <> 'Cancel' is not true of a NULL, and vouchers
    // without a status would drop out.
    for (auto q =
             c.query(QStringLiteral("SELECT VOUTYPE, VOUNO, EXCHANGE, CONTROLNO, CLIENTCODE, DEBIT, CREDIT FROM %1 "
                                    "WHERE VOUNO <> 'UnPosted' AND (STATUS IS NULL OR STATUS <> 'Cancel')")
                         .arg(s.table(tables::VOUFILE)));
         q.next();) {
        ++filed[lineKey(q)];
        released << q.integer(3);
    }
    // The voucher file has a row for each line of a voucher. Without DISTINCT, each ledger line of
    // a two-line voucher would be joined twice and counted as posted twice.
    for (auto q = c.query(QStringLiteral("SELECT v.VOUTYPE, p.BILLNO, p.EXCHANGE, p.CONTROLNO, p.PARTY_CD, p.DEBIT, "
                                         "p.CREDIT FROM %1 p JOIN (SELECT DISTINCT VOUTYPE, VOUNO, EXCHANGE, CONTROLNO "
                                         "FROM %2 WHERE VOUNO <> 'UnPosted') v ON v.CONTROLNO = p.CONTROLNO AND "
                                         "v.VOUNO = p.BILLNO AND v.EXCHANGE = p.EXCHANGE")
                              .arg(s.table(tables::PARTYTRN), s.table(tables::VOUFILE)));
         q.next();)
        ++posted[lineKey(q)];
    QStringList faults;
    for (auto it = filed.cbegin(); it != filed.cend(); ++it)
        if (posted.value(it.key()) != it.value())
            faults << QStringLiteral("voucher %1 is in the ledger %2 times, in the voucher file %3")
                          .arg(it.key())
                          .arg(posted.value(it.key()))
                          .arg(it.value());
    return faults;
}

QStringList accountFaults(const Session& s) {
    const QString master = s.table(tables::CUPARTYMST);
    QStringList faults;
    // NOT EXISTS also catches a NULL account, since NULL equals no PAR_CODE. In the third query
    // COALESCE puts the exchange's name in place of an unset stock account, so the fault tells
    // which exchange lacks one.
    const struct {
        const char* what;
        QString sql;
    } sources[] = {
        {"the ledger", QStringLiteral("SELECT DISTINCT PARTY_CD FROM %1 p WHERE NOT EXISTS (SELECT 1 FROM %2 m WHERE "
                                      "m.PAR_CODE = p.PARTY_CD)")
                           .arg(s.table(tables::PARTYTRN), master)},
        {"the stock ledger", QStringLiteral("SELECT DISTINCT CLIENTCODE FROM %1 p WHERE NOT EXISTS (SELECT 1 FROM %2 m "
                                            "WHERE m.PAR_CODE = p.CLIENTCODE)")
                                 .arg(s.table(tables::CUSTOCKTRN), master)},
        {"the stock account of an exchange with stock lines",
         QStringLiteral(
             "SELECT DISTINCT COALESCE(x.SHDIFFACCOUNT, x.EXCHANGE) FROM %1 x WHERE EXISTS (SELECT 1 FROM %2 "
             "t WHERE t.EXCHANGE = x.EXCHANGE) AND NOT EXISTS (SELECT 1 FROM %3 m WHERE m.PAR_CODE = "
             "x.SHDIFFACCOUNT)")
             .arg(s.table(tables::CUPARA), s.table(tables::CUSTOCKTRN), master)},
    };
    // The text for a NULL serves the two ledgers, where a line may carry no account.
    for (const auto& source : sources)
        for (auto q = s.db().query(source.sql); q.next();)
            faults << QStringLiteral("%1 posts to %2, which the account master does not hold")
                          .arg(QLatin1String(source.what), q.isNull(0) ? QStringLiteral("(no account)") : q.text(0));
    return faults;
}

}  // namespace velto::test
