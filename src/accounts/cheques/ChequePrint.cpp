/*
 * Lists a day's bank payment lines and turns the ticked ones into print data, then marks them as
 * printed. The rows built by chequesOfDay carry everything the later steps need: the amount as
 * text, the bank details and the row id of the voucher line. A job goes either to
 * chequeReportRows, for a layout found by chequeLayoutPath, or to chequeSetText, for the line
 * printer. Neither of them writes to the database; markChequesPrinted is a separate call that
 * takes the rows to mark.
 */
#include "ChequePrint.h"

#include "ChequeLayoutFile.h"
#include "ChequeSearch.h"

#include "common/AmountWords.h"
#include "common/Rounding.h"
#include "platform/db/Dialect.h"

#include <QDir>
#include <QFileInfo>

namespace velto::accounts {

namespace {

// Compares the start of the name in upper case, so the case it is stored in does not matter. The
// answer sets the sort order, the bank address and which e-mail is shown.
bool listsByClient(const Session& s) {
    const QString company = s.vars.companyName.toUpper();
    return company.startsWith(QLatin1String("YKUT")) || company.startsWith(QLatin1String("COR"));
}

// A missing value becomes one blank, not an empty string, so later code has to trim before it
// tests for "none".
QString blankWhenEmpty(const QString& text) { return text.isEmpty() ? QStringLiteral(" ") : text; }

QString stars(const QString& amount) { return QStringLiteral("***") + amount + QStringLiteral("***"); }

}  // namespace

QList<ChequeRow> chequesOfDay(const Session& s, const ChequeListRequest& r) {
    // The inner joins drop a payment whose client or exchange has no master row. The loop below
    // reads the columns by position, so a change to this list must be made there too.
    QString sql = QStringLiteral(
                      "SELECT a.%1, a.CLIENTCODE, b.PAR_NAME, a.DEBIT, a.CHQNO, b.BANKACNO1, b.BANKNAME1, "
                      "b.IFSC, b.BANKADD11, b.EMAILNO, p.COMP_OFF_EMAIL FROM %2 a "
                      "JOIN %3 b ON b.PAR_CODE = a.CLIENTCODE JOIN %4 p ON p.EXCHANGE = a.EXCHANGE "
                      "WHERE a.VOUTYPE = 'BPV' AND a.VOUDATE = ? AND a.EXCHANGE = ?")
                      .arg(QLatin1String(db::kRowIdColumn), s.table(tables::VOUFILE), s.table(tables::CUPARTYMST),
                           s.table(tables::CUPARA));
    // Values are bound in the order of the question marks, so each condition added below appends
    // its text and its values together.
    db::Params params{r.date, r.exchange};
    if (!r.bankCode.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND a.BANKCASHCD = ?");
        params.add(r.bankCode.trimmed());
    }
    if (!r.client.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND a.CLIENTCODE = ?");
        params.add(r.client.trimmed());
    }
    // One end alone does not limit the list; with both, the two ends are included.
    if (!r.chequeFrom.trimmed().isEmpty() && !r.chequeTo.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND a.CHQNO >= ? AND a.CHQNO <= ?");
        params.add(r.chequeFrom.trimmed().toLongLong()).add(r.chequeTo.trimmed().toLongLong());
    }
    const bool byClient = listsByClient(s);
    sql += byClient ? QStringLiteral(" ORDER BY a.CLIENTCODE, a.CHQNO")
                    : QStringLiteral(" ORDER BY a.CHQNO, a.CLIENTCODE");
    QList<ChequeRow> rows;
    auto q = s.db().query(sql, params);
    while (q.next()) {
        ChequeRow row;
        row.rowId = q.value(0);
        row.client = q.text(1);
        row.name = q.text(2);
        // The list format pads to a fixed width, so the blanks come off here: 1500 becomes
        // "1500.00" and 0.5 becomes ".50". This text is what gets printed and what is parsed again
        // for the words.
        row.amount = chequeListAmount(q.number(3)).trimmed();
        // A null number stays empty and does not show as 0.
        row.cheque = q.isNull(4) ? QString() : QString::number(q.integer(4));
        row.accountNo = blankWhenEmpty(q.text(5));
        row.bankName = blankWhenEmpty(q.text(6));
        row.ifsc = blankWhenEmpty(q.text(7));
        row.bankAddress = byClient ? QString() : q.text(8);
        row.email = blankWhenEmpty(byClient ? q.text(10) : q.text(9));
        rows.append(row);
    }
    return rows;
}

QString payeeText(const ChequeRow& row, bool withAccount, bool withBankName) {
    // Trimmed because a missing account number arrives as a single blank, which must count as
    // none.
    const QString account = row.accountNo.trimmed();
    if (!withAccount || account.isEmpty())
        return row.name;
    if (!row.bankName.trimmed().isEmpty() || withBankName)
        return row.name + QStringLiteral("(%1/%2)").arg(account, row.bankName);
    return row.name + QStringLiteral("(%1)").arg(account);
}

std::optional<QString> chequeLayoutPath(const QString& appFolder, const ChequePrintJob& job) {
    const QDir folder(appFolder);
    QStringList names;
    if (job.document == ChequeDocument::Neft)
        names << QStringLiteral("NEFT.json");
    else
        names << job.chequeType + QStringLiteral(".json") << QStringLiteral("cheque.json");
    // The first name that exists wins, so a type's own layout goes before the general one. An
    // empty folder is refused because QDir would take it as the current directory.
    for (const QString& name : names)
        if (!appFolder.isEmpty() && QFileInfo(folder.filePath(name)).isFile())
            return folder.filePath(name);
    return std::nullopt;
}

report::RowSource chequeReportRows(const Session& s, const ChequePrintJob& job) {
    QStringList clients;
    for (const ChequeRow& row : job.ticked)
        clients << row.client;
    QHash<QString, QString> branches;
    // With nothing ticked the query is skipped, as its IN list would be empty.
    if (!clients.isEmpty()) {
        auto q = s.db().query(QStringLiteral("SELECT PAR_CODE, BRANCHIND FROM %1 WHERE PAR_CODE IN (%2)")
                                  .arg(s.table(tables::CUPARTYMST), db::placeholders(clients.size())),
                              [&] {
                                  db::Params p;
                                  for (const QString& c : clients)
                                      p.add(c);
                                  return p;
                              }());
        while (q.next())
            branches.insert(q.text(0), q.text(1));
    }
    std::vector<QVariantList> rows;
    const bool neft = job.document == ChequeDocument::Neft;
    // Sorts a copy, since the job is const. Numbers compare by value, so 99 comes before 100, and
    // a row without a number counts as 0 and comes first; equal numbers keep their ticked order.
    // NEFT rows are not sorted.
    QList<ChequeRow> ordered = job.ticked;
    if (!neft)
        std::stable_sort(ordered.begin(), ordered.end(), [](const ChequeRow& a, const ChequeRow& b) {
            return a.cheque.toLongLong() < b.cheque.toLongLong();
        });
    for (const ChequeRow& row : ordered) {
        const QString words = amountInWords(paise(row.amount.toDouble()));
        if (neft)
            rows.push_back({row.client, job.date, row.name, words, stars(row.amount), row.ifsc, row.accountNo,
                            row.bankName, branches.value(row.client), job.remitterAccount, job.cashDeposited});
        else
            rows.push_back({row.client, job.date, payeeText(row, job.withAccount, job.withBankName), words,
                            stars(row.amount), row.cheque, branches.value(row.client)});
    }
    // Names pair with the values pushed above by position, so both lists must change together.
    const QStringList fields =
        neft ? QStringList{"CODE", "DT", "NAME", "WORD", "AMT", "IFSC", "ACNUMBER", "ACNAME", "BRANCH", "ACNO", "DEP"}
             : QStringList{"CODE", "DT", "NAME", "WORD", "AMT", "CHQNO", "BRANCH"};
    return report::RowSource::held(fields, std::move(rows));
}

QString chequeSetText(const QString& chequeSetPath, const ChequePrintJob& job) {
    const auto layout = ChequeLayoutFile::read(chequeSetPath);
    if (!layout)
        return {};
    QString text;
    const QString day = job.date.toString(QStringLiteral("dd-MM-yyyy"));
    // Cheques follow the order of the ticked rows, not their numbers as in chequeReportRows, and
    // share the job's one bank code.
    for (const ChequeRow& row : job.ticked)
        text += layout->layOut({job.bankCode, day, payeeText(row, job.withAccount, job.withBankName), row.amount});
    return text;
}

void markChequesPrinted(Session& s, const QList<ChequeRow>& printed) {
    if (printed.isEmpty())
        return;
    db::Params ids;
    // The ids are those of the voucher lines selected in chequesOfDay, so other lines of the same
    // voucher stay unmarked.
    for (const ChequeRow& row : printed)
        ids.add(row.rowId);
    db::Transaction work(s.db());
    s.db().execute(
        QStringLiteral("UPDATE %1 SET CHQPRINT = 'Y' WHERE %2 IN (%3)")
            .arg(s.table(tables::VOUFILE), QLatin1String(db::kRowIdColumn), db::placeholders(printed.size())),
        ids);
    work.commit();
}

}  // namespace velto::accounts
