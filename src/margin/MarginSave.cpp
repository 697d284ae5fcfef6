/*
 * Saves the margin grid by staging its edits and removals in a temporary table and then applying
 * them with one statement per kind. The refusals that need no database come first. The transaction
 * then covers the staging, the updates and inserts, the deposit options, the deletions and a last
 * check for doubled clients. That check reads the table as the writes left it, so it has to stand
 * between the last write and the commit.
 */
#include "MarginSave.h"

#include "common/AmountText.h"
#include "common/Rounding.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

#include <array>
#include <stdexcept>

namespace velto::margin {

namespace {

// Added to the margin before the deposit is rounded to the thousand.
constexpr double kCushion = 1500;

// The grid's rows, as they are to be saved, for the statements that save them
// all at once: a day of margins is thousands of rows.
const QString kEdits = QStringLiteral("MARGIN_EDITS");
// Values of the KIND column, which is one character wide. They decide which of the statements in
// run() picks up a staged row.
const QString kUpdate = QStringLiteral("U");
const QString kInsert = QStringLiteral("I");
const QString kDelete = QStringLiteral("D");

const QString kRowId = QString::fromLatin1(db::kRowIdColumn);

// A blank cell is 0, as the grid shows a row that has no such amount.
double amount(const QString& cell) {
    // Two decimals match the NUMBER(14,2) columns of the staging table. The fallback to 0 is no
    // way to accept bad text: refuseUnreadableAmounts() has stopped the save by then.
    return cell.trimmed().isEmpty() ? 0 : roundDecimal(readAmount(cell).value_or(0), 2);
}

// Before anything is written: a cell that holds no amount ("12abc") would
// otherwise be saved as whatever digits it starts with, or as 0.
void refuseUnreadableAmounts(const QList<MarginEdit>& rows, MarginParts parts) {
    // The captions follow the same choice as marginPartColumns(), so the message names the column
    // the user sees in the grid.
    const bool regular = parts == MarginParts::RegularAndSpecial;
    const char* first = regular ? "Regular Margin" : "Extreme Loss";
    const char* second = regular ? "Special Margin" : "Initial Margin";
    for (const MarginEdit& row : rows) {
        // run() skips rows without a client too, so their cells need not be readable.
        if (row.clientCode.isEmpty())
            continue;
        const std::array<std::pair<const QString*, const char*>, 5> cells{{{&row.margin, "Total Margin"},
                                                                           {&row.firstPart, first},
                                                                           {&row.secondPart, second},
                                                                           {&row.deposit, "Deposit Margin"},
                                                                           {&row.securityCredit, "Security A/c"}}};
        // Blank cells pass, as amount() makes them 0. The message takes its three texts in one
        // arg() call, so a "%1" typed into a cell is not mistaken for a place marker.
        for (const auto& [cell, caption] : cells)
            if (!cell->trimmed().isEmpty() && !readAmount(*cell))
                throw std::runtime_error(QStringLiteral("%1 of client %2 is no amount: \"%3\"")
                                             .arg(QString::fromLatin1(caption), row.clientCode, *cell)
                                             .toStdString());
    }
}

// PART1 and PART2 hold whichever two margins the request's parts name; the real column names come
// in when the rows are applied. ID stays empty for a row to be inserted.
void prepare(db::Connection& c) {
    c.dialect().replaceTempTable(
        c, kEdits,
        db::parseColumnList(QStringLiteral("(KIND VARCHAR2(1), SEQ NUMBER(10), ID NUMBER(18), CLIENTCD VARCHAR2(10), "
                                           "ACTUALCODE VARCHAR2(20), MARGIN NUMBER(14,2), PART1 NUMBER(14,2), "
                                           "PART2 NUMBER(14,2), DEPOSITMARGIN NUMBER(14,2), "
                                           "SECURITYCR NUMBER(14,2))")));
}

// One row per client, day, exchange and file type: a second would count the
// client twice in the upload file and the statements.
void refuseSecondRows(db::Connection& c, const QString& table, const MarginSaveRequest& r) {
    // Looks just at clients with a staged update or insert, so a double that was stored before for
    // an untouched client does not block the save. A client with one stored MG13 row and one typed
    // in counts 2 and is refused; if the stored row was removed in the same save, the count is 1
    // and it passes.
    QStringList clients;
    auto q = c.query(QStringLiteral("SELECT T.CLIENTCD FROM %1 T WHERE T.WDATE = ? AND T.EXCHANGE = ? AND "
                                    "T.FILETYPE = ? AND T.CLIENTCD IN (SELECT E.CLIENTCD FROM %2 E WHERE E.KIND IN "
                                    "(?, ?)) GROUP BY T.CLIENTCD HAVING COUNT(*) > 1 ORDER BY T.CLIENTCD")
                         .arg(table, kEdits),
                     {r.marginDate, r.exchange, r.fileType, kUpdate, kInsert});
    while (q.next())
        clients << q.text(0);
    if (!clients.isEmpty())
        throw std::runtime_error(QStringLiteral("Nothing saved: %1 would hold a second %2 row of %3 for %4")
                                     .arg(clients.join(QStringLiteral(", ")), r.fileType,
                                          r.marginDate.toString(QStringLiteral("dd-MM-yyyy")), r.exchange)
                                     .toStdString());
}

}  // namespace

// An empty text means the save may go on, which includes a grid that was never shown.
QString MarginSave::shownDayRefusal(const MarginSaveRequest& r) {
    if (!r.shownDate.isValid() || (r.shownDate == r.marginDate && r.shownExchange == r.exchange))
        return {};
    return QStringLiteral("The grid shows the margins of %1: Show the new date before saving.")
        .arg(r.shownDate.toString(QStringLiteral("dd-MM-yyyy")));
}

MarginSaveResult MarginSave::run(const MarginSaveRequest& r) {
    db::Connection& c = s_.db();
    const QString table = s_.table(marginTable(r.interestFutures));
    // Ids repeat between the two tables, so a key of the other table could otherwise hit an
    // unrelated row here.
    auto ours = [&](const MarginRowKey& key) { return key.interestFutures == r.interestFutures; };
    if (const QString refusal = shownDayRefusal(r); !refusal.isEmpty())
        throw std::runtime_error(refusal.toStdString());
    // With depositIsMargin the grid's rows are not written, so their cells are not checked either.
    if (!r.depositIsMargin)
        refuseUnreadableAmounts(r.rows, r.parts);
    const auto [first, second] = marginPartColumns(r.parts);
    prepare(c);
    MarginSaveResult result;
    db::Transaction transaction(c);
    {
        // The values below must be written in the order of this column list. The block ends the
        // writer's life before the statements that read the staged rows.
        loader::TableWriter edits(
            c, {QString(), kEdits},
            {QStringLiteral("KIND"), QStringLiteral("SEQ"), QStringLiteral("ID"), QStringLiteral("CLIENTCD"),
             QStringLiteral("ACTUALCODE"), QStringLiteral("MARGIN"), QStringLiteral("PART1"), QStringLiteral("PART2"),
             QStringLiteral("DEPOSITMARGIN"), QStringLiteral("SECURITYCR")});
        qint64 seq = 0;
        if (!r.depositIsMargin)
            for (const MarginEdit& row : r.rows) {
                if (row.clientCode.isEmpty())
                    continue;
                // An empty key and an unreadable one both parse to nothing, so the cell itself is
                // tested as well: empty means a new row, while unreadable text is skipped and not
                // inserted as new.
                const std::optional<MarginRowKey> key = MarginRowKey::parse(row.key);
                // A row of the other table matches no row of this one.
                if (!row.key.isEmpty() && (!key || !ours(*key)))
                    continue;
                edits.text(key ? kUpdate : kInsert);
                edits.integer(++seq);
                key ? edits.integer(key->id) : edits.null();
                edits.text(row.clientCode);
                edits.text(row.actualCode);
                for (const QString* cell :
                     {&row.margin, &row.firstPart, &row.secondPart, &row.deposit, &row.securityCredit})
                    edits.number(amount(*cell));
                edits.endRow();
            }
        // Removals are staged in either mode, also when the grid's rows are not saved.
        for (const MarginRowKey& key : r.deletions) {
            if (!ours(key))
                continue;
            edits.text(kDelete);
            edits.integer(++seq);
            edits.integer(key.id);
            // The seven columns after KIND, SEQ and ID; each row needs all ten.
            for (int column = 0; column < 7; ++column)
                edits.null();
            edits.endRow();
        }
        edits.finish();
    }
    // This branch leaves the updated and inserted counts at 0, whatever number of deposits it
    // changes.
    if (r.depositIsMargin) {
        c.execute(
            QStringLiteral("UPDATE %1 SET DEPOSITMARGIN = MARGIN WHERE WDATE = ? AND FILETYPE = ? AND EXCHANGE = ?")
                .arg(table),
            {r.marginDate, r.fileType, r.exchange});
    } else {
        // The day and exchange are tested beside the id, so a key from another day changes
        // nothing. Column names cannot be bound as parameters and are put into the text; the
        // values are bound.
        result.updated = c.execute(
            QStringLiteral("UPDATE %1 AS T SET CLIENTCD = E.CLIENTCD, ACTUALCODE = E.ACTUALCODE, MARGIN = E.MARGIN, "
                           "%4 = E.PART1, %5 = E.PART2, DEPOSITMARGIN = E.DEPOSITMARGIN, "
                           "SECURITYCR = E.SECURITYCR FROM %2 E "
                           "WHERE E.KIND = ? AND E.ID = T.%3 AND T.WDATE = ? AND T.EXCHANGE = ?")
                .arg(table, kEdits, kRowId, first, second),
            {kUpdate, r.marginDate, r.exchange});
        // In the grid's order, which the new rows' ids keep.
        result.inserted =
            c.execute(QStringLiteral("INSERT INTO %1 (CLIENTCD, ACTUALCODE, WDATE, FILETYPE, EXCHANGE, MARGIN, %3, "
                                     "%4, DEPOSITMARGIN, SECURITYCR) SELECT CLIENTCD, ACTUALCODE, ?, ?, ?, MARGIN, "
                                     "PART1, PART2, DEPOSITMARGIN, SECURITYCR FROM %2 WHERE KIND = ? ORDER BY SEQ")
                          .arg(table, kEdits, first, second),
                      {r.marginDate, r.fileType, r.exchange, kInsert});
    }
    // Runs after either branch above and overwrites the deposits they set, for the day's other
    // file types too. A margin of 12,300 becomes 13,800 and is stored as 14,000.
    if (r.depositIsMarginPlus) {
        // Parameters go by position: the cushion is first because its place marker stands in SET,
        // ahead of WHERE.
        db::Params params{kCushion, r.marginDate, r.exchange};
        QString depositRows;
        if (r.cushionSkipsNonDepositRows) {
            // A NULL file type counts as MG13 here. Without COALESCE the NOT IN would be unknown
            // for it and the row would be left out.
            depositRows = QStringLiteral(" AND COALESCE(FILETYPE, ?) NOT IN (?, ?)");
            params.add(QStringLiteral("MG13")).add(QStringLiteral("MG16")).add(QStringLiteral("MG17"));
        }
        c.execute(QStringLiteral("UPDATE %1 SET DEPOSITMARGIN = %2 WHERE WDATE = ? AND EXCHANGE = ?%3")
                      .arg(table, c.dialect().roundSql(QStringLiteral("MARGIN + ?"), -3), depositRows),
                  params);
    }
    result.deleted =
        c.execute(QStringLiteral("DELETE FROM %1 WHERE EXCHANGE = ? AND %2 IN (SELECT ID FROM %3 WHERE KIND = ?)")
                      .arg(table, kRowId, kEdits),
                  {r.exchange, kDelete});
    // With depositIsMargin no updates or inserts are staged, so there are no clients to check.
    if (!r.depositIsMargin)
        refuseSecondRows(c, table, r);
    transaction.commit();
    return result;
}

}  // namespace velto::margin
