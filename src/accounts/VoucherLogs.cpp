/*
 * Builds the rows of the log screen's views and the bank register's export file. Each view starts
 * from a fixed SELECT for the date range, lets `narrow` append the optional filters with their
 * values, and turns the result into display text or typed rows. Only the bank register is worked
 * on after reading: opening rows and ledger lines are gathered, sorted and then totalled in whole
 * paise. The sort has to come before the totals, and the export writes the rows in the order it is
 * given.
 */
#include "VoucherLogs.h"

#include "common/Rounding.h"
#include "platform/db/Dialect.h"
#include "platform/files/FileNames.h"
#include "platform/files/Files.h"
#include "platform/format/Csv.h"

#include <QDir>
#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

namespace velto::accounts {

namespace {

const QString kDay = QStringLiteral("dd-MM-yyyy");

QString money(double amount) { return QString::number(roundDecimal(amount, 2), 'f', 2); }

// Paise as a plain number: no grouping, no trailing zeros ("1500.5", "0", "-0.3").
QString plainAmount(qint64 paise) {
    // Whole and part are taken from the absolute value and the sign is added at the end, because
    // -30 paise has a whole part of 0 that could not carry it: 0 and 30 give "0.30", then "0.3",
    // then "-0.3".
    const qint64 whole = std::abs(paise) / 100, part = std::abs(paise) % 100;
    QString text = QString::number(whole);
    if (part)
        text += QLatin1Char('.') + QStringLiteral("%1").arg(part, 2, 10, QLatin1Char('0'));
    // The test for a point protects whole amounts: "1500.50" loses its last zero, while "1500"
    // keeps both of its own.
    while (text.contains(QLatin1Char('.')) && text.endsWith(QLatin1Char('0')))
        text.chop(1);
    return paise < 0 ? QLatin1Char('-') + text : text;
}

// " AND <column> = ?" with its value, when the value is given.
void narrow(QString& sql, db::Params& params, const QString& column, const QString& value) {
    // An empty value means no restriction, so callers can pass a filter field as it stands.
    if (value.isEmpty())
        return;
    // Text and value are appended together, which keeps placeholders and parameters in the same
    // order. The statement must still be open at its WHERE clause: GROUP BY or ORDER BY may only
    // be added after the last call.
    sql += QStringLiteral(" AND %1 = ?").arg(column);
    params.add(value);
}

}  // namespace

QList<QStringList> voucherChangeLog(const Session& s, const VoucherLogFilter& f) {
    QString sql = QStringLiteral(
                      "SELECT WDATE, BILLNO, PARTY_CD, DEBIT, CREDIT, CHQNO, USERID, STATUS, CHNGDATE, "
                      "CHNGTIME, MACHINEIP, EXCHANGE FROM %1 WHERE WDATE >= ? AND WDATE <= ?")
                      .arg(s.table(tables::VOUFILE_LOG));
    db::Params params{f.from, f.to};
    narrow(sql, params, QStringLiteral("BILLNO"), f.voucherNo.trimmed().toUpper());
    // "ALL" is a word of the screen and not a stored status, so it must not reach the statement as
    // a value.
    if (f.status != QLatin1String("ALL"))
        narrow(sql, params, QStringLiteral("STATUS"), f.status);
    auto q = s.db().query(sql + QStringLiteral(" ORDER BY CHNGDATE, CHNGTIME"), params);
    QList<QStringList> rows;
    // A null debit or credit is shown blank, which keeps it distinct from a stored zero, shown as
    // "0.00".
    while (q.next())
        rows.append({q.date(0).toString(kDay), q.text(1), q.text(2), q.isNull(3) ? QString() : money(q.number(3)),
                     q.isNull(4) ? QString() : money(q.number(4)), q.text(5), q.text(6), q.text(7),
                     q.date(8).toString(kDay), q.text(9), q.text(10), q.text(11)});
    return rows;
}

QList<QStringList> bankLogRegister(const Session& s, const VoucherLogFilter& f) {
    const QString vouchers = s.table(tables::VOUFILE), accounts = s.table(tables::CUPARTYMST),
                  ledger = s.table(tables::PARTYTRN);
    // A voucher's own bank line: of its bank or cash account (a journal line's
    // own account), under its control number and exchange, and for a bank
    // voucher the one whose counter account is the line's.
    const QString bankLine = QStringLiteral(
                                 "FROM %1 t WHERE t.PARTY_CD = COALESCE(v.BANKCASHCD, v.CLIENTCODE) AND t.CONTROLNO = "
                                 "v.CONTROLNO AND t.EXCHANGE = v.EXCHANGE AND (v.BANKCASHCD IS NULL OR t.ETAX_CLIENT = "
                                 "v.CLIENTCODE)")
                                 .arg(ledger);
    // The fragment is used twice: EXISTS keeps only lines that have a bank line in the ledger, and
    // MAX takes its latest REALDATE. A join to the ledger instead would repeat a voucher line for
    // each matching ledger row.
    QString sql = QStringLiteral(
                      "SELECT v.VOUDATE, v.VOUNO, v.BANKCASHCD, b.PAR_NAME, v.SETTNO, v.BRANCHCODE, "
                      "v.CHQNO, v.CLIENTCODE, a.PAR_NAME, v.NARR, v.CREDIT, v.DEBIT, v.USERID, "
                      "(SELECT MAX(t.REALDATE) %3), v.EXCHANGE FROM %1 v "
                      "JOIN %2 a ON a.PAR_CODE = v.CLIENTCODE "
                      "JOIN %2 b ON b.PAR_CODE = COALESCE(v.BANKCASHCD, v.CLIENTCODE) "
                      "WHERE v.VOUDATE >= ? AND v.VOUDATE <= ? AND v.VOUNO <> 'UnPosted' "
                      "AND EXISTS (SELECT 1 %3)")
                      .arg(vouchers, accounts, bankLine);
    db::Params params{f.from, f.to};
    narrow(sql, params, QStringLiteral("v.VOUNO"), f.voucherNo.trimmed().toUpper());
    // With a bank code given, lines whose BANKCASHCD is null drop out, since the comparison is
    // made on that column and not on the COALESCE used above.
    narrow(sql, params, QStringLiteral("v.BANKCASHCD"), f.bankCode.trimmed());
    auto q = s.db().query(
        sql + QStringLiteral(" ORDER BY v.VOUDATE, v.VOUNO, v.%1").arg(QLatin1String(db::kRowIdColumn)), params);
    QList<QStringList> rows;
    while (q.next()) {
        const QString branch = q.text(5);
        // The exchange shown fifth is derived from SETTNO: a first letter "B" gives BSE, anything
        // else, empty included, gives NSE. The last column holds the stored EXCHANGE. These are
        // the counter account's lines, so their credit is the bank's receipt and their debit its
        // payment. One USERID fills both user columns.
        rows.append({q.date(0).toString(kDay), q.text(1), q.text(2), q.text(3),
                     q.text(4).startsWith(QLatin1Char('B')) ? QStringLiteral("BSE") : QStringLiteral("NSE"),
                     branch.isEmpty() ? QStringLiteral("HO") : branch, q.isNull(6) ? QString() : q.text(6), q.text(7),
                     q.text(8), q.text(9), money(q.number(10)), money(q.number(11)), q.text(12), q.text(12),
                     q.date(13).toString(kDay), q.text(14)});
    }
    return rows;
}

QList<SebiRegisterRow> sebiBankRegister(const Session& s, const VoucherLogFilter& f) {
    const QString ledger = s.table(tables::PARTYTRN), accounts = s.table(tables::CUPARTYMST);
    const QString bankCode = f.bankCode.trimmed();
    QList<SebiRegisterRow> rows;

    // Everything before the first day is summed into one row per account. An account with no
    // earlier ledger lines forms no group and so gets no opening row; its running balance starts
    // from zero.
    QString opening = QStringLiteral(
                          "SELECT t.PARTY_CD, MAX(p.PAR_NAME), SUM(COALESCE(t.CREDIT, 0)), "
                          "SUM(COALESCE(t.DEBIT, 0)) FROM %1 t JOIN %2 p ON p.PAR_CODE = t.PARTY_CD "
                          "WHERE p.GROUPLEVEL1 = 'Bank Accounts' AND t.WDATE < ?")
                          .arg(ledger, accounts);
    db::Params openingParams{f.from};
    // Only the bank code narrows the opening. The voucher number is applied to the period's lines
    // alone, so the opening balance stays whole.
    narrow(opening, openingParams, QStringLiteral("t.PARTY_CD"), bankCode);
    for (auto q = s.db().query(opening + QStringLiteral(" GROUP BY t.PARTY_CD"), openingParams); q.next();) {
        SebiRegisterRow r;
        r.bankCode = q.text(0);
        r.bankName = q.text(1);
        r.date = f.from;
        r.voucherNo = QStringLiteral("0OPN");
        r.narration = QStringLiteral("Opening Balance");
        r.opening = true;
        // The balance is credits less debits, each sum converted to paise first so that the
        // subtraction is exact. Credits of 1000.00 and debits of 1500.00 give -50000, which goes
        // to receipts as 50000; a balance of zero or more goes to payments.
        const qint64 balance = paise(q.number(2)) - paise(q.number(3));
        r.receiptsPaise = balance < 0 ? -balance : 0;
        r.paymentsPaise = balance >= 0 ? balance : 0;
        rows.append(r);
    }

    // The counter account is joined with LEFT JOIN so that a bank line without one, or with one
    // the party master lacks, still appears and counts in the balance.
    QString lines = QStringLiteral(
                        "SELECT t.PARTY_CD, p.PAR_NAME, t.WDATE, t.BILLNO, t.CHQNO, c.PAR_CODE, c.PAR_NAME, "
                        "t.NARR, COALESCE(t.DEBIT, 0), COALESCE(t.CREDIT, 0) FROM %1 t "
                        "JOIN %2 p ON p.PAR_CODE = t.PARTY_CD LEFT JOIN %2 c ON c.PAR_CODE = t.ETAX_CLIENT "
                        "WHERE p.GROUPLEVEL1 = 'Bank Accounts' AND t.WDATE >= ? AND t.WDATE <= ?")
                        .arg(ledger, accounts);
    db::Params lineParams{f.from, f.to};
    narrow(lines, lineParams, QStringLiteral("t.BILLNO"), f.voucherNo.trimmed().toUpper());
    narrow(lines, lineParams, QStringLiteral("t.PARTY_CD"), bankCode);
    // These are the bank's own ledger lines, so the debit goes to receipts and the credit to
    // payments, the reverse of the bank log register, which reads the counter account.
    for (auto q = s.db().query(lines, lineParams); q.next();)
        rows.append({q.text(0), q.text(1), q.date(2), q.text(3), q.text(4), q.text(5), q.text(6), q.text(7),
                     paise(q.number(8)), paise(q.number(9)), 0});

    // The opening row leads its account whatever its lines' numbers sort
    // like; the rest by date and voucher number, compared as stored.
    std::stable_sort(rows.begin(), rows.end(), [](const SebiRegisterRow& a, const SebiRegisterRow& b) {
        // False sorts before true, so the opening row comes first. By number alone, a voucher
        // "0001" of the first day would come before "0OPN".
        const bool aLine = !a.opening, bLine = !b.opening;
        return std::forward_as_tuple(a.bankCode, a.bankName, aLine, a.date, a.voucherNo) <
               std::forward_as_tuple(b.bankCode, b.bankName, bLine, b.date, b.voucherNo);
    });
    // A missing key starts at 0, so each account has its own total. After an opening receipt of
    // 50000, a payment of 20000 brings the total from -50000 to -30000.
    std::map<QString, qint64> running;
    for (SebiRegisterRow& r : rows)
        r.runningPaise = running[r.bankCode] += r.paymentsPaise - r.receiptsPaise;
    return rows;
}

void writeSebiRegisterFile(const QString& path, const QString& companyName, const QList<SebiRegisterRow>& rows) {
    files::TextFileWriter out(path, files::Encoding::Windows1252);
    out.writeLine(companyName);
    out.writeLine(
        u"Bank Code,Bank Name,Date,Voucher No,Cheque,A/C Code,A/C Name,Narration,Receipts,Payments,"
        u"Running Balance");
    for (const SebiRegisterRow& r : rows) {
        // The fields must stay in the order of the heading line above. An opening row leaves
        // cheque and account fields empty but still writes their columns.
        QStringList fields{r.bankCode,
                           r.bankName,
                           r.date.toString(kDay),
                           r.voucherNo,
                           r.cheque,
                           r.accountCode,
                           r.accountName,
                           r.narration,
                           plainAmount(r.receiptsPaise),
                           plainAmount(r.paymentsPaise),
                           plainAmount(r.runningPaise)};
        out.writeLine(format::csvLine(fields));
    }
    // Comes after the last row; an exception thrown while writing leaves the function before this
    // point.
    out.commit();
}

QString sebiRegisterTitle(const QString& bankCode) {
    // A blank code gives "All_Log Register SEBI", and "B01" gives "B01_Log Register SEBI".
    const QString code = bankCode.trimmed().isEmpty() ? QStringLiteral("All") : bankCode.trimmed();
    // The title becomes a file name, so a code that cannot be one throws std::invalid_argument,
    // which the caller has to expect.
    if (!files::canBeFileName(code))
        throw std::invalid_argument(("not a file name: " + code).toStdString());
    return code + QStringLiteral("_Log Register SEBI");
}

std::optional<QString> bankOrCashAccountName(const Session& s, const QString& code) {
    // The typed code is trimmed and raised to capitals, then compared with PAR_CODE as stored. An
    // account without a name is treated as not found, so a result always carries a name read from
    // the master.
    auto q = s.db().query(QStringLiteral("SELECT PAR_NAME FROM %1 WHERE PAR_CODE = ? AND GROUPCODE LIKE 'Current%' "
                                         "AND (UPPER(GROUPLEVEL1) LIKE 'B%' OR UPPER(GROUPLEVEL1) LIKE 'C%') "
                                         "AND PAR_NAME IS NOT NULL")
                              .arg(s.table(tables::CUPARTYMST)),
                          {code.trimmed().toUpper()});
    if (!q.next())
        return std::nullopt;
    return q.text(0);
}

QList<std::pair<QString, QString>> bankAndCashAccounts(const Session& s) {
    // The first three letters are compared without regard to case: a sub-group "Bank Accounts"
    // matches a type described as "Bank Payment" through "BAN". EXISTS lists an account once
    // however many types match. This test is separate from the B or C test of
    // `bankOrCashAccountName`, so the two can accept different accounts.
    auto q = s.db().query(QStringLiteral("SELECT p.PAR_CODE, p.PAR_NAME FROM %1 p WHERE p.GROUPCODE LIKE 'Current%' "
                                         "AND EXISTS (SELECT 1 FROM %2 t WHERE UPPER(SUBSTR(t.VOU_DES, 1, 3)) = "
                                         "UPPER(SUBSTR(p.GROUPLEVEL1, 1, 3))) ORDER BY p.PAR_NAME")
                              .arg(s.table(tables::CUPARTYMST), s.table(tables::VOUTYPE)));
    QList<std::pair<QString, QString>> accounts;
    while (q.next())
        accounts.append({q.text(0), q.text(1)});
    return accounts;
}

}  // namespace velto::accounts
