/*
 * Stages the lines that SQL statements select for a journal in two temporary tables, and builds
 * the checks made on them. prepare creates the tables before the transaction opens; addSelected
 * and addSelectedStock then run their INSERT from a SELECT through stageRows, which writes a check
 * kind beside each line. That kind, LINEKIND, later decides which lines refuseStagedLines tests
 * for negative amounts and which ones stagedSums counts. The journal's own flags remember what was
 * staged and with which extra columns.
 */
#include "LedgerStage.h"

#include "LedgerRows.h"
#include "platform/db/Dialect.h"

#include <QRegularExpression>

namespace velto {

namespace posting {

namespace {

// How a staged line is checked (LINEKIND): "N" no negative side, "M" a
// one-sided stock mirror, "O" an opening balance, "B" a plain balanced line.
QString lineKind(const StagedLines& how) {
    // A line has one kind only, so noNegativeSide counts for balanced lines alone; the mirror and
    // the opening balance are settled before it is looked at.
    if (how.kind == EntryKind::OwnStockMirror)
        return QStringLiteral("M");
    if (how.kind == EntryKind::OpeningBalance)
        return QStringLiteral("O");
    if (how.kind != EntryKind::Balanced)
        throw std::invalid_argument(
            "only balanced lines, opening balances and the own-code stock mirror are staged by a statement");
    return how.noNegativeSide ? QStringLiteral("N") : QStringLiteral("B");
}

// `select` with `value` as its first column: put after the SELECT of its
// main query (the first at the outermost level, after any WITH clause).
QString withFirstColumn(const QString& select, const QString& value) {
    // DISTINCT is taken together with SELECT because the new column has to follow it: `SELECT
    // DISTINCT A FROM T` becomes `SELECT DISTINCT 'B', A FROM T`.
    static const QRegularExpression keyword(QStringLiteral("\\bSELECT\\s+(DISTINCT\\s+)?"),
                                            QRegularExpression::CaseInsensitiveOption);
    // A second SELECT joined at the top would not get the column, and the
    // server would only say that the two sides differ.
    static const QRegularExpression joined(QStringLiteral("\\b(UNION|INTERSECT|EXCEPT)\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    // Keywords count only outside brackets and quotes: in `WITH X AS (SELECT ...) SELECT ...` the
    // first SELECT stands at depth 1 and is passed over.
    int depth = 0;
    bool quoted = false;
    qsizetype insertAt = -1;
    for (qsizetype i = 0; i < select.size(); ++i) {
        const QChar ch = select[i];
        // A doubled quote inside a literal flips this twice, which leaves the literal open as it
        // should be.
        if (ch == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && ch == QLatin1Char('('))
            ++depth;
        else if (!quoted && ch == QLatin1Char(')'))
            --depth;
        else if (!quoted && depth == 0) {
            // Matches at this very character, while \b still sees the one before it, so the tail
            // of a longer word is not taken for a keyword.
            const auto at = [&](const QRegularExpression& word) {
                return word.match(select, i, QRegularExpression::NormalMatch,
                                  QRegularExpression::AnchorAtOffsetMatchOption);
            };
            // The scan runs on after the place is found, now looking for a set operator at the
            // same level. The text is changed only after the loop, so the offset stays true.
            if (insertAt < 0) {
                if (const auto found = at(keyword); found.hasMatch())
                    insertAt = found.capturedEnd();
            } else if (at(joined).hasMatch()) {
                throw std::invalid_argument("a staged statement is one SELECT: a UNION goes inside brackets");
            }
        }
    }
    if (insertAt < 0)
        throw std::invalid_argument("a staged statement is a SELECT");
    return QString(select).insert(insertAt, value + QStringLiteral(", "));
}

// Refuses the journal when a staged line of `stage` meets `condition`.
void refuseStagedLine(db::Connection& c, const QString& stage, const QString& condition, const QString& fault) {
    // MIN gives NULL when no line meets the condition, and otherwise a single key to name in the
    // message, however many lines do.
    const QVariant key = c.scalar(QStringLiteral("SELECT MIN(ENTRYKEY) FROM %1 WHERE %2").arg(stage, condition));
    if (!key.isNull())
        throw RefusedLine(QStringLiteral("The posting %1 %2.").arg(key.toString(), fault));
}

// Stages a statement's rows in `stage`, each marked with its check kind as
// it is written: a mark set afterwards rewrote the whole stage once for
// every kind of line of a month's charges. The mark goes in the statement's
// own column list, where a server types every bound value by its column.
int stageRows(db::Connection& c, const QString& stage, const QStringList& columns, const QString& select,
              const db::Params& params, const StagedLines& how) {
    // The select must yield the entry key first and then `columns` in their order. All three texts
    // go in by one arg call, so a percent sign with a digit inside the select is left alone.
    return c.execute(QStringLiteral("INSERT INTO %1 (LINEKIND, ENTRYKEY, %2) %3")
                         .arg(stage, columns.join(QStringLiteral(", ")),
                              withFirstColumn(select, QLatin1Char('\'') + lineKind(how) + QLatin1Char('\''))),
                     params);
}

}  // namespace

void refuseStagedLines(db::Connection& c, bool ledger, bool stock) {
    if (ledger) {
        // TRIM of a blank account is NULL on Oracle and empty text on other servers; both come out
        // as length 0. Lines of every kind are tested.
        refuseStagedLine(c, kStage, QStringLiteral("COALESCE(LENGTH(TRIM(PARTY_CD)), 0) = 0"),
                         QStringLiteral("has a line without an account"));
        // A NULL amount is not below zero in SQL, so it passes here; stagedSums counts it as 0.
        refuseStagedLine(c, kStage, QStringLiteral("LINEKIND = 'N' AND (DEBIT < 0 OR CREDIT < 0)"),
                         QStringLiteral("has a negative amount"));
    }
    if (stock)
        refuseStagedLine(c, kStockStage, QStringLiteral("LINEKIND = 'N' AND (DEBIT < 0 OR CREDIT < 0)"),
                         QStringLiteral("has a negative amount"));
}

// At least one of the two flags must be set, or the brackets after FROM stay empty.
QString stagedSums(const db::Dialect& d, bool ledger, bool stock) {
    QStringList parts;
    // Each ledger amount becomes whole paise before it is summed: 12.34 counts as 1234.
    const auto cents = [&](const QString& column) {
        return d.roundSql(QStringLiteral("COALESCE(%1, 0) * 100").arg(column), 0);
    };
    if (ledger)
        parts << QStringLiteral("SELECT ENTRYKEY, EXCHANGE, %1 AS D, %2 AS C FROM %3 WHERE LINEKIND <> 'O'")
                     .arg(cents(QStringLiteral("DEBIT")), cents(QStringLiteral("CREDIT")), kStage);
    if (stock) {
        // An entry's stock lines keep their four decimals: their net is
        // what counts, to the paisa, against its ledger lines.
        const QString net =
            d.roundSql(QStringLiteral("SUM(COALESCE(CREDIT, 0)) * 100 - SUM(COALESCE(DEBIT, 0)) * 100"), 0);
        // The net falls on one side only: credits of 100.1234 against debits of 40 make 6012.34,
        // which gives 6012 in C and 0 in D. Mirror lines are one-sided and stay out.
        parts << QStringLiteral(
                     "SELECT ENTRYKEY, EXCHANGE, CASE WHEN %1 < 0 THEN -%1 ELSE 0 END AS D, "
                     "CASE WHEN %1 > 0 THEN %1 ELSE 0 END AS C FROM %2 WHERE LINEKIND <> 'M' "
                     "GROUP BY ENTRYKEY, EXCHANGE")
                     .arg(net, kStockStage);
    }
    // UNION ALL keeps equal rows; a plain UNION would fold two like lines of one entry into one
    // and spoil the sums.
    return QStringLiteral("SELECT ENTRYKEY, EXCHANGE, SUM(D), SUM(C) FROM (%1) x ")
        .arg(parts.join(QStringLiteral(" UNION ALL ")));
}

QList<LedgerLine> stagedLines(db::Connection& c, const QString& key) {
    QList<LedgerLine> lines;
    // Fields are read by position, so this column order and the numbers below change together.
    // Without an ORDER BY the lines come in no set order.
    auto q = c.query(QStringLiteral("SELECT PARTY_CD, EXCHANGE, SEGMENT, NARR, BILLNO, VALUE_DATE, DEBIT, CREDIT, "
                                    "TRN_TYPE FROM %1 WHERE ENTRYKEY = ?")
                         .arg(kStage),
                     {key});
    while (q.next()) {
        LedgerLine l;
        l.account = q.text(0);
        l.exchange = q.text(1);
        l.segment = q.text(2);
        l.narration = q.text(3);
        l.billNo = q.text(4);
        l.valueDate = q.date(5);
        l.debit = q.number(6);
        l.credit = q.number(7);
        l.tranType = q.text(8);
        lines.append(l);
    }
    return lines;
}

}  // namespace posting

using posting::kStage;
using posting::kStockStage;

void LedgerJournal::prepare(const Session& s) {
    auto& c = s.db();
    // On Oracle a CREATE TABLE commits the open transaction, which would make half a posting
    // permanent.
    if (c.inTransaction())
        throw std::logic_error("the staging tables are made before the transaction opens");
    // A table already in place is kept: its columns are not compared with the list given, nor are
    // its rows cleared here.
    const auto make = [&](const QString& stage, const QString& columns) {
        try {
            c.dialect().createTempTable(c, stage, db::parseColumnList(columns));
        } catch (const db::DbError& e) {
            if (!e.is(db::ora::NameInUse))  // made by an earlier run of this session
                throw;
        }
    };
    // An extra column that addSelected lets through has to exist here too, since stageRows names
    // it in its INSERT.
    make(kStage, QStringLiteral(
                     "(ENTRYKEY VARCHAR2(100), WDATE DATE, PARTY_CD VARCHAR2(10), EXCHANGE VARCHAR2(10), "
                     "SEGMENT VARCHAR2(10), NARR VARCHAR2(200), BILLNO VARCHAR2(30), VALUE_DATE DATE, "
                     "DEBIT NUMBER(14,2), CREDIT NUMBER(14,2), TRN_TYPE VARCHAR2(1), CONTROLNO NUMBER(14), "
                     "TR_DATE DATE, ETAX_CLIENT VARCHAR2(10), TRN_FLAG VARCHAR2(1), CHQNO VARCHAR2(10), "
                     "MARGINFLAG VARCHAR2(10), SCRIPCD VARCHAR2(6), MTYPE VARCHAR2(4), USERID VARCHAR2(10), "
                     "CHNGDATE DATE, CHNGTIME VARCHAR2(30), MACHINEIP VARCHAR2(20), BRCODE VARCHAR2(10), "
                     "CLIENT_STATECD VARCHAR2(10), DEALING_STATECD VARCHAR2(10), DEALING_BRCODE VARCHAR2(10), "
                     "BROK NUMBER(14,2), STAX NUMBER(14,2), WNSETAX NUMBER(14,2), STAMP NUMBER(14,2), "
                     "STAXTURN NUMBER(14,2), POSTED VARCHAR2(1), CBILLNO VARCHAR2(16), SBILLNO VARCHAR2(25), "
                     "GSTNO NUMBER(9), GSTBILLNO VARCHAR2(50), GST_TAXABLE_AMT NUMBER(14,2), P_CGST NUMBER(14,2), "
                     "P_SGST NUMBER(14,2), P_IGST NUMBER(14,2), P_UTT NUMBER(14,2), GSTREG_NO VARCHAR2(25), "
                     "QTY NUMBER(10), RATE NUMBER(22,4), MKT_RATE NUMBER(8,2), SETTNO VARCHAR2(6), TRNSLNO NUMBER(14), "
                     "LINEKIND VARCHAR2(1))"));
    // Stock amounts hold four decimals where the ledger stage holds two, which is why stagedSums
    // rounds them only after netting.
    make(kStockStage,
         QStringLiteral("(ENTRYKEY VARCHAR2(100), WDATE DATE, CLIENTCODE VARCHAR2(10), EXCHANGE VARCHAR2(10), "
                        "SYMBOL VARCHAR2(20), EXPIRYDATE DATE, INSTRUMENT_TYPE VARCHAR2(10), "
                        "TRXTYPE VARCHAR2(10), NARR VARCHAR2(200), BILLNO VARCHAR2(25), VALUE_DATE DATE, "
                        "DEBIT NUMBER(18,4), CREDIT NUMBER(18,4), MULTIPLIER NUMBER(14,6), "
                        "BROK NUMBER(14,4), LINEKIND VARCHAR2(1))"));
}

int LedgerJournal::addSelected(const QString& select, const db::Params& params, const QStringList& more,
                               StagedLines how) {
    if (closed_)
        throw std::logic_error("the journal is closed");
    // Column names go into the SQL text and cannot be bound, so only names on the list pass. This
    // and the next check come before the journal's flags change.
    for (const QString& column : more)
        if (!kSelectableLedgerColumns.contains(column))
            throw std::invalid_argument("no posting selects the ledger column " + column.toStdString());
    // lineKind would accept the stock mirror, but it has no place among ledger lines.
    if (how.kind != EntryKind::Balanced && how.kind != EntryKind::OpeningBalance)
        throw std::invalid_argument("ledger lines staged by a statement are balanced or opening balances");
    // Set before the statement runs, so a select that yields no rows counts as well.
    selected_ = true;
    selectedOpenings_ = selectedOpenings_ || how.kind == EntryKind::OpeningBalance;
    // Gathers the extra columns of all calls, each once, in the order first named. Lines from a
    // call that did not name a column hold NULL there.
    for (const QString& column : more)
        if (!selectedMore_.contains(column))
            selectedMore_ << column;
    return posting::stageRows(s_.db(), kStage, posting::kLedgerColumns + more, select, params, how);
}

// Unlike addSelected, this takes the stock mirror too. The columns are fixed: the select gives the
// entry key, then the 14 of kStagedStockColumns.
int LedgerJournal::addSelectedStock(const QString& select, const db::Params& params, StagedLines how) {
    if (closed_)
        throw std::logic_error("the journal is closed");
    selectedStock_ = true;
    return posting::stageRows(s_.db(), kStockStage, posting::kStagedStockColumns, select, params, how);
}

}  // namespace velto
