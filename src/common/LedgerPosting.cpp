#include "LedgerPosting.h"

#include "Counters.h"
#include "LedgerBalance.h"
#include "LedgerLocks.h"
#include "LedgerNumbering.h"
#include "LedgerRemovalCheck.h"
#include "LedgerRows.h"
#include "LedgerStage.h"
#include "Rounding.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

#include <QRegularExpression>
#include <cmath>

// The door's writes into the books: the journal's staging and checks live
// beside it (LedgerStage, LedgerBalance, LedgerNumbering, LedgerRows), every
// statement that inserts into, deletes from or changes the books' figures
// here alone.
namespace velto {

using posting::kStage;
using posting::kStockStage;

namespace {

// An account's opening line of an exchange and day, bound in that order
// with its narration, which matches in any letter case.
const char* const kOpeningLine =
    "PARTY_CD = ? AND EXCHANGE = ? AND WDATE = ? AND UPPER(NARR) = UPPER(?) AND TRN_TYPE = 'O'";
// CUSTOCKTRN's mark of the lines written without contra ("Y").
const QString kOneSided = QString::fromLatin1(kOneSidedStockColumn);

void roundGiven(std::optional<double>& value, int decimals) {
    if (value)
        value = roundDecimal(*value, decimals);
}

void checkSides(const LedgerEntry& e, double debit, double credit) {
    if (!std::isfinite(debit) || !std::isfinite(credit))
        throw std::invalid_argument(
            QStringLiteral("entry %1 has an amount that is not a number").arg(e.key).toStdString());
    if (e.noNegativeSide && (debit < 0 || credit < 0))
        throw std::invalid_argument(QStringLiteral("entry %1 has a negative amount").arg(e.key).toStdString());
}

// Writes `rows` (each as many values as `columns`, in their order) through
// the engine's bulk path, in the open transaction. A day's journal holds
// hundreds of thousands of lines: as bound INSERTs each row cost the SQL
// layer's binding and a statement's share, and the statements grew with
// the lines. The amounts were rounded when their entries were added, and
// the shortest text of such a double is that very decimal, as a bound value
// sends it.
void writeRows(const Session& s, const schema::Table& table, const QStringList& columns,
               const QList<db::Params>& rows) {
    if (rows.isEmpty())
        return;
    loader::TableWriter out(s.db(), loader::TableName{s.owner(table), table.text()}, columns);
    for (const db::Params& row : rows) {
        for (const auto& [name, value] : row.items())
            out.value(value);
        out.endRow();
    }
    out.finish();
}

// Puts an opening balance's line in place of the account's line of that
// exchange and day; answers whether it changed a stored line in place, so
// that no row is written for it.
bool replacedOpeningLine(const Session& s, const QString& ledger, const LedgerEntry& e, const LedgerLine& l) {
    auto& c = s.db();
    // One opening line per account, exchange and opening day;
    // two programs posting it at once leave one row.
    c.lock(QStringLiteral("%1/%2/%3/%4").arg(ledger, l.narration.toUpper(), l.account, l.exchange));
    const QString condition = QStringLiteral(" WHERE %1").arg(kOpeningLine);
    const db::Params line{l.account, l.exchange, e.date, l.narration};
    const qint64 found = c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(ledger) + condition, line).toLongLong();
    if (found == 1) {
        c.execute(QStringLiteral("UPDATE %1 SET DEBIT = ?, CREDIT = ?").arg(ledger) + condition,
                  db::Params{l.debit, l.credit}.append(line));
        return true;
    }
    // Older versions that matched the narration exactly wrote a
    // second line beside one in capitals: it goes, for one anew.
    if (found > 1)
        c.execute(QStringLiteral("DELETE FROM %1").arg(ledger) + condition, line);
    return false;
}

// Numbers the handed lines and writes them, with the voucher copies, in
// one bulk pass per table.
void writeHandedLines(const Session& s, const schema::Table& ledger, const schema::Table& stock,
                      QList<LedgerEntry>& entries) {
    QList<db::Params> ledgerRows, stockRows, voucherRows;
    const posting::OptionalColumns named = posting::optionalColumns(entries);
    QDateTime entered;  // of the voucher copies: now on the server
    posting::ControlNumberDraw numbers(s, entries);
    for (LedgerEntry& e : entries) {
        // Numbers are drawn for rows that are written, none for a line that
        // changes an opening balance in place.
        numbers.startEntry(e);
        for (LedgerLine& l : e.lines) {
            if (e.kind == EntryKind::OpeningBalance && replacedOpeningLine(s, s.table(ledger), e, l))
                continue;
            if (e.numbering != ControlNumbers::EachLine)
                l.controlNo = numbers.of(l.group);
            ledgerRows << posting::ledgerRow(e, l, named);
            if (const std::optional<VoucherCopy>& voucher = e.voucher) {
                if (!entered.isValid())
                    entered = s.db().serverNow();
                voucherRows << posting::voucherRow(e, *voucher, l, entered, named);
            }
        }
        for (StockLine& l : e.stock) {
            if (e.numbering != ControlNumbers::EachLine)
                l.controlNo = numbers.of(l.group);
            stockRows << posting::stockRow(e, l);
        }
    }
    writeRows(s, ledger, posting::ledgerColumns(named), ledgerRows);
    writeRows(s, stock, posting::kStockColumns, stockRows);
    writeRows(s, tables::VOUFILE, posting::voucherColumns(named), voucherRows);
}

// Moves the ledger lines statements staged into the books.
void moveStagedLines(const Session& s, const QString& ledger, const QStringList& more, bool openings) {
    auto& c = s.db();
    const QString columns = (posting::kLedgerColumns + more).join(QStringLiteral(", "));
    // A staged opening balance replaces the account's line of that
    // exchange and day, as one handed to the journal does.
    if (openings)
        c.execute(QStringLiteral("DELETE FROM %1 WHERE TRN_TYPE = 'O' AND EXISTS (SELECT 1 FROM %2 o WHERE "
                                 "o.LINEKIND = 'O' AND o.PARTY_CD = %1.PARTY_CD AND o.EXCHANGE = %1.EXCHANGE AND "
                                 "o.WDATE = %1.WDATE AND UPPER(o.NARR) = UPPER(%1.NARR))")
                      .arg(ledger, kStage));
    c.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(ledger, columns, kStage));
    c.dialect().emptyWorkTable(c, kStage);
}

// Moves the stock lines statements staged into the stock ledger.
void moveStagedStock(const Session& s, const QString& stock) {
    auto& c = s.db();
    const QString columns = posting::kStagedStockColumns.join(QStringLiteral(", "));
    // The own-code mirror lines stand without contra, yet read like the
    // own code's bill lines: marked, so that a sum of the day's lines
    // (the bill runs' trial difference) can leave them out. Only a run
    // that stages them names the column the bill runs declare.
    const bool mirror = c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE LINEKIND = 'M'").arg(kStockStage));
    c.execute(mirror ? QStringLiteral("INSERT INTO %1 (%2, %4) SELECT %2, CASE WHEN LINEKIND = 'M' THEN 'Y' END "
                                      "FROM %3")
                           .arg(stock, columns, kStockStage, kOneSided)
                     : QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(stock, columns, kStockStage));
    c.dialect().emptyWorkTable(c, kStockStage);
}

// Whether assignments of a change in place set a row's date or exchange;
// a subquery's conditions (what a value is looked up by) set nothing.
bool movesRows(const QString& assignments) {
    static const QRegularExpression inner(QStringLiteral("\\([^()]*\\)"));
    static const QRegularExpression moves(QStringLiteral("\\b(WDATE|EXCHANGE)\\s*="),
                                          QRegularExpression::CaseInsensitiveOption);
    QString outer = assignments;
    while (outer.contains(inner))
        outer.replace(inner, QStringLiteral("0"));
    return moves.match(outer).hasMatch();
}

}  // namespace

LedgerJournal::LedgerJournal(const Session& s, db::Transaction& transaction, LockRule lock)
    : s_(s), transaction_(transaction), lockRule_(lock) {
    if (!transaction.isOpen() || &transaction.connection() != &s.db() || !s.db().inTransaction())
        throw std::logic_error("the ledger is posted inside the caller's open transaction");
}

void LedgerJournal::add(LedgerEntry entry) {
    if (closed_)
        throw std::logic_error("the journal is closed");
    if (!entry.date.isValid())
        throw std::invalid_argument(QStringLiteral("entry %1 has no date").arg(entry.key).toStdString());
    for (LedgerLine& l : entry.lines) {
        if (l.account.trimmed().isEmpty())
            throw std::invalid_argument(
                QStringLiteral("entry %1 has a line without an account").arg(entry.key).toStdString());
        checkSides(entry, l.debit, l.credit);
        l.debit = roundDecimal(l.debit, 2);
        l.credit = roundDecimal(l.credit, 2);
        for (std::optional<double>* amount :
             {&l.brokerage, &l.marketRate, &l.serviceTax, &l.turnoverTax, &l.stamp, &l.salesTax, &l.premium})
            roundGiven(*amount, 2);
    }
    for (StockLine& l : entry.stock) {
        checkSides(entry, l.debit, l.credit);
        l.debit = roundDecimal(l.debit, 4);
        l.credit = roundDecimal(l.credit, 4);
        roundGiven(l.brokerage, 4);
    }
    const auto known = byKey_.constFind(entry.key);
    if (known == byKey_.cend()) {
        byKey_.insert(entry.key, entries_.size());
        entries_.append(std::move(entry));
        return;
    }
    LedgerEntry& staged = entries_[*known];
    if (staged.date != entry.date || staged.kind != entry.kind || staged.numbering != entry.numbering ||
        staged.controlNo != entry.controlNo || staged.voucher.has_value() != entry.voucher.has_value())
        throw std::invalid_argument(QStringLiteral("the lines of entry %1 disagree on its date, kind or numbering")
                                        .arg(entry.key)
                                        .toStdString());
    staged.lines << entry.lines;
    staged.stock << entry.stock;
}

int LedgerJournal::remove(const BookRows& rows, EntryKind kind) {
    if (closed_)
        throw std::logic_error("the journal is closed");
    auto& c = s_.db();
    const QList<std::tuple<schema::BooksTable, QString, db::Params>> tables{
        {tables::PARTYTRN, rows.ledger, rows.ledgerParams}, {tables::CUSTOCKTRN, rows.stock, rows.stockParams}};
    if (!rows.ledger.isEmpty() || !rows.stock.isEmpty())
        posting::refuseLockedRemoval(s_, locks(), lockRule_, rows, kind);
    if (kind == EntryKind::Balanced)
        for (const auto& [books, condition, params] : tables)
            if (!condition.isEmpty())
                posting::refusePartialRemoval(c, s_.table(books), condition, params);
    int removed = 0;
    for (const auto& [books, condition, params] : tables)
        if (!condition.isEmpty())
            removed += c.execute(
                QStringLiteral("DELETE FROM %1 WHERE %2").arg(s_.table(written(books)), onTable(s_, books, condition)),
                params);
    return removed;
}

int LedgerJournal::change(const BookRows& rows, const BookChange& change) {
    if (closed_)
        throw std::logic_error("the journal is closed");
    if (movesRows(change.ledger) || movesRows(change.stock))
        throw std::invalid_argument("a row of the books moved to another date or exchange is removed and posted anew");
    const BookRows changed{change.ledger.isEmpty() ? QString() : rows.ledger, rows.ledgerParams,
                           change.stock.isEmpty() ? QString() : rows.stock, rows.stockParams};
    if (changed.ledger.isEmpty() && changed.stock.isEmpty())
        return 0;
    posting::refuseLockedRemoval(s_, locks(), lockRule_, changed, EntryKind::Balanced);
    auto& c = s_.db();
    const QList<std::tuple<schema::BooksTable, QString, QString, db::Params>> tables{
        {tables::PARTYTRN, changed.ledger, change.ledger, db::Params(change.ledgerParams).append(rows.ledgerParams)},
        {tables::CUSTOCKTRN, changed.stock, change.stock, db::Params(change.stockParams).append(rows.stockParams)}};
    int count = 0;
    for (const auto& [books, condition, assignments, params] : tables)
        if (!condition.isEmpty())
            count += c.execute(
                QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                    .arg(s_.table(written(books)), onTable(s_, books, assignments), onTable(s_, books, condition)),
                params);
    return count;
}

QString LedgerJournal::onTable(const Session& s, const schema::BooksTable& books, const QString& text) {
    // Only a whole name: another table's may begin with it.
    const QRegularExpression reader(QRegularExpression::escape(s.table(books)) + QStringLiteral("(?![\\w$#])"),
                                    QRegularExpression::CaseInsensitiveOption);
    return QString(text).replace(reader, s.table(written(books)));
}

double LedgerJournal::drawControlNumber() { return NextSysDbSeq(s_); }

const DataLocks& LedgerJournal::locks() {
    if (!locks_)
        locks_.emplace(s_, s_.vars.loginUserId);
    return *locks_;
}

QList<LedgerEntry> LedgerJournal::close() {
    if (closed_)
        throw std::logic_error("the journal is closed");
    if (!transaction_.isOpen())
        throw std::logic_error("the ledger is posted inside the caller's open transaction");
    if (!entries_.isEmpty() || selected_ || selectedStock_)
        posting::refuseLockedLines(s_, locks(), lockRule_, entries_, selected_, selectedStock_);
    posting::checkBalances(s_.db(), entries_, byKey_, selected_, selectedStock_);
    writeHandedLines(s_, written(tables::PARTYTRN), written(tables::CUSTOCKTRN), entries_);
    if (selected_)
        moveStagedLines(s_, s_.table(written(tables::PARTYTRN)), selectedMore_, selectedOpenings_);
    if (selectedStock_)
        moveStagedStock(s_, s_.table(written(tables::CUSTOCKTRN)));
    closed_ = true;
    return entries_;
}

LedgerEntry postLedgerEntry(const Session& s, db::Transaction& transaction, LedgerEntry entry, LockRule lock) {
    LedgerJournal journal(s, transaction, lock);
    journal.add(std::move(entry));
    return journal.close().value(0);
}

}  // namespace velto
