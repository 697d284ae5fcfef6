#include "LedgerPosting.h"

#include "Counters.h"
#include "Rounding.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <deque>

namespace velto {

namespace {

// The session's staging tables of set-based lines (temporary tables).
const QString kStage = QStringLiteral("VELTO_LEDGER_STAGE");
const QString kStockStage = QStringLiteral("VELTO_STOCK_STAGE");
const QStringList kStagedStockColumns = {
    QStringLiteral("WDATE"),      QStringLiteral("CLIENTCODE"), QStringLiteral("EXCHANGE"),
    QStringLiteral("SYMBOL"),     QStringLiteral("EXPIRYDATE"), QStringLiteral("INSTRUMENT_TYPE"),
    QStringLiteral("TRXTYPE"),    QStringLiteral("NARR"),       QStringLiteral("BILLNO"),
    QStringLiteral("VALUE_DATE"), QStringLiteral("DEBIT"),      QStringLiteral("CREDIT"),
    QStringLiteral("MULTIPLIER"), QStringLiteral("BROK")};
// An account's opening line of an exchange and day, bound in that order
// with its narration, which matches in any letter case.
const char* const kOpeningLine =
    "PARTY_CD = ? AND EXCHANGE = ? AND WDATE = ? AND UPPER(NARR) = UPPER(?) AND TRN_TYPE = 'O'";

const QStringList kLedgerColumns = {
    QStringLiteral("WDATE"),  QStringLiteral("PARTY_CD"), QStringLiteral("EXCHANGE"),   QStringLiteral("SEGMENT"),
    QStringLiteral("NARR"),   QStringLiteral("BILLNO"),   QStringLiteral("VALUE_DATE"), QStringLiteral("DEBIT"),
    QStringLiteral("CREDIT"), QStringLiteral("TRN_TYPE"), QStringLiteral("CONTROLNO")};
// Written with the lines the door is handed (never staged by a statement).
const QStringList kLineColumns = {
    QStringLiteral("SBILLNO"),  QStringLiteral("TRN_FLAG"),   QStringLiteral("ETAX_CLIENT"), QStringLiteral("POSTED"),
    QStringLiteral("USERID"),   QStringLiteral("BRANCHCODE"), QStringLiteral("CHQNO"),       QStringLiteral("SETTNO"),
    QStringLiteral("SCRIPCD"),  QStringLiteral("TR_DATE"),    QStringLiteral("QTY"),         QStringLiteral("RATE"),
    QStringLiteral("MKT_RATE"), QStringLiteral("BROK"),       QStringLiteral("STAX"),        QStringLiteral("TRNSLNO")};
// The voucher subsystem's columns of the ledger: only a run that carries them
// names them, so the door also posts into a ledger that lacks them.
const QStringList kReasonColumns = {QStringLiteral("REASON"), QStringLiteral("INSTR_TYPE")};
// The audit and GST-state columns: named only by a journal whose lines carry them.
const QStringList kOriginColumns = {QStringLiteral("CHNGDATE"),       QStringLiteral("CHNGTIME"),
                                    QStringLiteral("MACHINEIP"),      QStringLiteral("BRCODE"),
                                    QStringLiteral("CLIENT_STATECD"), QStringLiteral("DEALING_STATECD"),
                                    QStringLiteral("DEALING_BRCODE")};
// The charges of delivery and trade lines, named only by a journal whose
// lines carry them: the sales tax and premium columns are the delivery
// subsystem's, which a ledger of an older installation may lack.
const QStringList kChargeColumns = {QStringLiteral("SALESTAX"), QStringLiteral("PREMDISC"), QStringLiteral("WNSETAX"),
                                    QStringLiteral("STAMP"), QStringLiteral("OTHERCODE")};
// The voucher copies' marks, named only by a journal whose copies carry them.
const QStringList kVoucherMarkColumns = {QStringLiteral("FLAG"), QStringLiteral("SETTNO")};
const QStringList kStockColumns = {
    QStringLiteral("WDATE"),      QStringLiteral("CLIENTCODE"), QStringLiteral("EXCHANGE"),
    QStringLiteral("SYMBOL"),     QStringLiteral("EXPIRYDATE"), QStringLiteral("INSTRUMENT_TYPE"),
    QStringLiteral("TRXTYPE"),    QStringLiteral("NARR"),       QStringLiteral("BILLNO"),
    QStringLiteral("VALUE_DATE"), QStringLiteral("DEBIT"),      QStringLiteral("CREDIT"),
    QStringLiteral("CLOSRATE"),   QStringLiteral("MULTIPLIER"), QStringLiteral("CONTROLNO"),
    QStringLiteral("RECVD"),      QStringLiteral("DELVRD"),     QStringLiteral("BROK")};
const QStringList kVoucherColumns = {
    QStringLiteral("CONTROLNO"), QStringLiteral("VOUTYPE"),    QStringLiteral("VOUDATE"), QStringLiteral("VOUNO"),
    QStringLiteral("EXCHANGE"),  QStringLiteral("CLIENTCODE"), QStringLiteral("NARR"),    QStringLiteral("DEBIT"),
    QStringLiteral("CREDIT"),    QStringLiteral("ENTRYDATE"),  QStringLiteral("USERID")};
// CUSTOCKTRN's mark of the lines written without contra ("Y").
const QString kOneSided = QString::fromLatin1(kOneSidedStockColumn);
QVariant number(double controlNo) { return controlNo == 0 ? QVariant() : QVariant(controlNo); }
QDate orDate(const QDate& day, const QDate& otherwise) { return day.isValid() ? day : otherwise; }
QVariant given(const std::optional<double>& value, const QVariant& otherwise = {}) {
    return value ? QVariant(*value) : otherwise;
}
void roundGiven(std::optional<double>& value, int decimals) {
    if (value)
        value = roundDecimal(*value, decimals);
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

bool hasCharges(const LedgerLine& l) {
    return l.salesTax || l.premium || l.turnoverTax || l.stamp || !l.otherCode.isEmpty();
}

bool hasOrigin(const LedgerLine& l) {
    return l.changeDate.isValid() || !l.changeTime.isEmpty() || !l.machineIp.isEmpty() || !l.clientBranch.isEmpty() ||
           !l.clientState.isEmpty() || !l.dealingState.isEmpty() || !l.dealingBranch.isEmpty();
}

db::Params ledgerRow(const LedgerEntry& e, const LedgerLine& l, bool withReason, bool withOrigin, bool withCharges) {
    const QVariant zero = l.zeroTradeColumns ? QVariant(0) : QVariant();
    db::Params row{e.date,
                   l.account,
                   l.exchange,
                   l.segment,
                   l.narration,
                   l.billNo,
                   orDate(l.valueDate, e.date),
                   l.debit,
                   l.credit,
                   l.tranType,
                   number(l.controlNo),
                   l.secondBillNo,
                   l.tranFlag,
                   l.counterAccount,
                   l.posted,
                   l.userId,
                   l.branchCode,
                   l.chequeNo,
                   l.settlement,
                   l.scripCode,
                   l.tradeDate,
                   given(l.quantity, zero),
                   zero,
                   given(l.marketRate, zero),
                   given(l.brokerage, zero),
                   given(l.serviceTax, zero),
                   zero};
    if (withReason)
        row.add(l.reason).add(l.instrumentType);
    if (withOrigin)
        row.add(l.changeDate)
            .add(l.changeTime)
            .add(l.machineIp)
            .add(l.clientBranch)
            .add(l.clientState)
            .add(l.dealingState)
            .add(l.dealingBranch);
    if (withCharges)
        row.add(given(l.salesTax)).add(given(l.premium)).add(given(l.turnoverTax)).add(given(l.stamp)).add(l.otherCode);
    return row;
}

db::Params stockRow(const LedgerEntry& e, const StockLine& l) {
    return {orDate(l.date, e.date),
            l.client,
            l.exchange,
            l.symbol,
            l.expiry,
            l.instrumentType,
            l.trxType,
            l.narration,
            l.billNo,
            orDate(l.valueDate, e.date),
            l.debit,
            l.credit,
            l.closingRate,
            l.multiplier,
            number(l.controlNo),
            given(l.received),
            given(l.delivered),
            given(l.brokerage)};
}

void checkSides(const LedgerEntry& e, double debit, double credit) {
    if (!std::isfinite(debit) || !std::isfinite(credit))
        throw std::invalid_argument(
            QStringLiteral("entry %1 has an amount that is not a number").arg(e.key).toStdString());
    if (e.noNegativeSide && (debit < 0 || credit < 0))
        throw std::invalid_argument(QStringLiteral("entry %1 has a negative amount").arg(e.key).toStdString());
}

// How a staged line is checked (LINEKIND): "N" no negative side, "M" a
// one-sided stock mirror, "O" an opening balance, "B" a plain balanced line.
QString lineKind(const StagedLines& how) {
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
    static const QRegularExpression keyword(QStringLiteral("\\bSELECT\\s+(DISTINCT\\s+)?"),
                                            QRegularExpression::CaseInsensitiveOption);
    // A second SELECT joined at the top would not get the column, and the
    // server would only say that the two sides differ.
    static const QRegularExpression joined(QStringLiteral("\\b(UNION|INTERSECT|EXCEPT)\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    int depth = 0;
    bool quoted = false;
    qsizetype insertAt = -1;
    for (qsizetype i = 0; i < select.size(); ++i) {
        const QChar ch = select[i];
        if (ch == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && ch == QLatin1Char('('))
            ++depth;
        else if (!quoted && ch == QLatin1Char(')'))
            --depth;
        else if (!quoted && depth == 0) {
            const auto at = [&](const QRegularExpression& word) {
                return word.match(select, i, QRegularExpression::NormalMatch,
                                  QRegularExpression::AnchorAtOffsetMatchOption);
            };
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

// Stages a statement's rows in `stage`, each marked with its check kind as
// it is written: a mark set afterwards rewrote the whole stage once for
// every kind of line of a month's charges. The mark goes in the statement's
// own column list, where a server types every bound value by its column.
int stageRows(db::Connection& c, const QString& stage, const QStringList& columns, const QString& select,
              const db::Params& params, const StagedLines& how) {
    return c.execute(QStringLiteral("INSERT INTO %1 (LINEKIND, ENTRYKEY, %2) %3")
                         .arg(stage, columns.join(QStringLiteral(", ")),
                              withFirstColumn(select, QLatin1Char('\'') + lineKind(how) + QLatin1Char('\''))),
                     params);
}

// Refuses the journal when a staged line of `stage` meets `condition`.
void refuseStagedLine(db::Connection& c, const QString& stage, const QString& condition, const QString& fault) {
    const QVariant key = c.scalar(QStringLiteral("SELECT MIN(ENTRYKEY) FROM %1 WHERE %2").arg(stage, condition));
    if (!key.isNull())
        throw RefusedLine(QStringLiteral("The posting %1 %2.").arg(key.toString(), fault));
}

QString describe(const QString& key, const QMap<QString, qint64>& differences) {
    QStringList out;
    for (auto it = differences.cbegin(); it != differences.cend(); ++it)
        out << QStringLiteral("%1 debits exceed credits by %2").arg(it.key()).arg(double(it.value()) / 100, 0, 'f', 2);
    return QStringLiteral("The posting %1 does not balance: %2.").arg(key, out.join(QStringLiteral("; ")));
}

// The lines a statement staged under `key`, for the refusal.
QList<LedgerLine> stagedLines(db::Connection& c, const QString& key) {
    QList<LedgerLine> lines;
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

// Null-safe equality of a column of the stored row `o` and the posting `k`.
QString same(const QString& column) {
    return QStringLiteral("(o.%1 = k.%1 OR (o.%1 IS NULL AND k.%1 IS NULL))").arg(column);
}

// Refuses a removal from `table` whose rows (`condition`) take part of a
// stored posting: one whose lines the book holds more of than it takes.
void refusePartialRemoval(db::Connection& c, const QString& table, const QString& condition, const db::Params& params) {
    const QString numbered =
        QStringLiteral(
            "SELECT k.CONTROLNO, MAX(k.BILLNO), MAX(k.WDATE), MAX(k.N), COUNT(*) FROM "
            "(SELECT CONTROLNO, EXCHANGE, MAX(BILLNO) AS BILLNO, MAX(WDATE) AS WDATE, COUNT(*) AS N "
            "FROM %1 WHERE (%2) AND CONTROLNO IS NOT NULL GROUP BY CONTROLNO, EXCHANGE) k "
            "JOIN %1 o ON o.CONTROLNO = k.CONTROLNO WHERE %3 GROUP BY k.CONTROLNO, k.EXCHANGE "
            "HAVING COUNT(*) <> MAX(k.N)")
            .arg(table, condition, same(QStringLiteral("EXCHANGE")));
    const QString unnumbered =
        QStringLiteral(
            "SELECT NULL, k.BILLNO, k.WDATE, MAX(k.N), COUNT(*) FROM "
            "(SELECT BILLNO, WDATE, VALUE_DATE, EXCHANGE, COUNT(*) AS N FROM %1 WHERE (%2) AND "
            "CONTROLNO IS NULL AND BILLNO IS NOT NULL GROUP BY BILLNO, WDATE, VALUE_DATE, EXCHANGE) k "
            "JOIN %1 o ON o.BILLNO = k.BILLNO AND o.WDATE = k.WDATE WHERE o.CONTROLNO IS NULL AND %3 AND %4 "
            "GROUP BY k.BILLNO, k.WDATE, k.VALUE_DATE, k.EXCHANGE HAVING COUNT(*) <> MAX(k.N)")
            .arg(table, condition, same(QStringLiteral("EXCHANGE")), same(QStringLiteral("VALUE_DATE")));
    for (const QString& sql : {numbered, unnumbered}) {
        const auto part = c.queryRow(sql, params);
        if (!part)
            continue;
        const QString posting = part->isNull(0)
                                    ? QStringLiteral("bill %1 of %2")
                                          .arg(part->text(1), part->date(2).toString(QStringLiteral("dd-MM-yyyy")))
                                    : QStringLiteral("control number %1").arg(qint64(part->number(0)));
        throw PartialRemoval(QStringLiteral("The removal would leave %1 of the %2 lines of %3 in the books.")
                                 .arg(qint64(part->number(4) - part->number(3)))
                                 .arg(qint64(part->number(4)))
                                 .arg(posting));
    }
}

// The control numbers a journal's entries take, drawn in one statement, in
// the order the entries take them: a day's journal holds an entry for each
// of ten thousand clients. A journal with an opening balance, which draws
// none for a line it changes in place, draws them one by one.
std::deque<double> drawnAtOnce(const Session& s, const QList<LedgerEntry>& entries) {
    qint64 needed = 0;
    for (const LedgerEntry& e : entries) {
        if (e.kind == EntryKind::OpeningBalance)
            return {};
        if (e.numbering == ControlNumbers::PerEntry && (!e.lines.isEmpty() || !e.stock.isEmpty()))
            ++needed;
        if (e.numbering == ControlNumbers::PerGroup) {
            QSet<QString> groups;
            for (const LedgerLine& l : e.lines)
                groups.insert(l.group);
            for (const StockLine& l : e.stock)
                groups.insert(l.group);
            needed += groups.size();
        }
    }
    if (needed < 2)
        return {};
    const std::vector<double> drawn = NextSysDbSeqs(s, needed);
    return {drawn.begin(), drawn.end()};
}

}  // namespace

UnbalancedEntry::UnbalancedEntry(QString key, QList<LedgerLine> lines, QList<StockLine> stock,
                                 QMap<QString, qint64> differences, QMap<QString, Totals> totals)
    : std::runtime_error(describe(key, differences).toStdString()),
      key_(std::move(key)),
      lines_(std::move(lines)),
      stock_(std::move(stock)),
      differences_(std::move(differences)),
      totals_(std::move(totals)) {}

LedgerJournal::LedgerJournal(const Session& s, db::Transaction& transaction) : s_(s), transaction_(transaction) {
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

void LedgerJournal::prepare(const Session& s) {
    auto& c = s.db();
    if (c.inTransaction())
        throw std::logic_error("the staging tables are made before the transaction opens");
    const auto make = [&](const QString& stage, const QString& columns) {
        try {
            c.dialect().createTempTable(c, stage, db::parseColumnList(columns));
        } catch (const db::DbError& e) {
            if (!e.is(db::ora::NameInUse))  // made by an earlier run of this session
                throw;
        }
    };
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
    for (const QString& column : more)
        if (!kSelectableLedgerColumns.contains(column))
            throw std::invalid_argument("no posting selects the ledger column " + column.toStdString());
    if (how.kind != EntryKind::Balanced && how.kind != EntryKind::OpeningBalance)
        throw std::invalid_argument("ledger lines staged by a statement are balanced or opening balances");
    selected_ = true;
    selectedOpenings_ = selectedOpenings_ || how.kind == EntryKind::OpeningBalance;
    for (const QString& column : more)
        if (!selectedMore_.contains(column))
            selectedMore_ << column;
    return stageRows(s_.db(), kStage, kLedgerColumns + more, select, params, how);
}

int LedgerJournal::addSelectedStock(const QString& select, const db::Params& params, StagedLines how) {
    if (closed_)
        throw std::logic_error("the journal is closed");
    selectedStock_ = true;
    return stageRows(s_.db(), kStockStage, kStagedStockColumns, select, params, how);
}

int LedgerJournal::remove(const BookRows& rows, EntryKind kind) {
    if (closed_)
        throw std::logic_error("the journal is closed");
    auto& c = s_.db();
    const QList<std::tuple<QString, QString, db::Params>> tables{
        {s_.table(tables::PARTYTRN), rows.ledger, rows.ledgerParams},
        {s_.table(tables::CUSTOCKTRN), rows.stock, rows.stockParams}};
    if (kind == EntryKind::Balanced)
        for (const auto& [table, condition, params] : tables)
            if (!condition.isEmpty())
                refusePartialRemoval(c, table, condition, params);
    int removed = 0;
    for (const auto& [table, condition, params] : tables)
        if (!condition.isEmpty())
            removed += c.execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, condition), params);
    return removed;
}

double LedgerJournal::drawControlNumber() { return NextSysDbSeq(s_); }

QList<LedgerEntry> LedgerJournal::close() {
    if (closed_)
        throw std::logic_error("the journal is closed");
    if (!transaction_.isOpen())
        throw std::logic_error("the ledger is posted inside the caller's open transaction");
    auto& c = s_.db();

    // Debits less credits in paise, per entry and exchange.
    QHash<QString, QMap<QString, qint64>> out;
    for (const LedgerEntry& e : entries_) {
        if (e.kind != EntryKind::Balanced)
            continue;
        auto& sums = out[e.key];
        for (const LedgerLine& l : e.lines)
            sums[l.exchange] += paise(l.debit) - paise(l.credit);
        for (const StockLine& l : e.stock)
            sums[l.exchange] += paise(l.debit) - paise(l.credit);
    }
    QString stagedSums;  // the staged lines in paise, per entry and exchange
    if (selected_ || selectedStock_) {
        const db::Dialect& d = c.dialect();
        QStringList parts;
        if (selected_)
            refuseStagedLine(c, kStage, QStringLiteral("COALESCE(LENGTH(TRIM(PARTY_CD)), 0) = 0"),
                             QStringLiteral("has a line without an account"));
        const auto cents = [&](const QString& column) {
            return d.roundSql(QStringLiteral("COALESCE(%1, 0) * 100").arg(column), 0);
        };
        if (selected_) {
            refuseStagedLine(c, kStage, QStringLiteral("LINEKIND = 'N' AND (DEBIT < 0 OR CREDIT < 0)"),
                             QStringLiteral("has a negative amount"));
            parts << QStringLiteral("SELECT ENTRYKEY, EXCHANGE, %1 AS D, %2 AS C FROM %3 WHERE LINEKIND <> 'O'")
                         .arg(cents(QStringLiteral("DEBIT")), cents(QStringLiteral("CREDIT")), kStage);
        }
        if (selectedStock_) {
            refuseStagedLine(c, kStockStage, QStringLiteral("LINEKIND = 'N' AND (DEBIT < 0 OR CREDIT < 0)"),
                             QStringLiteral("has a negative amount"));
            // An entry's stock lines keep their four decimals: their net is
            // what counts, to the paisa, against its ledger lines.
            const QString net =
                d.roundSql(QStringLiteral("SUM(COALESCE(CREDIT, 0)) * 100 - SUM(COALESCE(DEBIT, 0)) * 100"), 0);
            parts << QStringLiteral(
                         "SELECT ENTRYKEY, EXCHANGE, CASE WHEN %1 < 0 THEN -%1 ELSE 0 END AS D, "
                         "CASE WHEN %1 > 0 THEN %1 ELSE 0 END AS C FROM %2 WHERE LINEKIND <> 'M' "
                         "GROUP BY ENTRYKEY, EXCHANGE")
                         .arg(net, kStockStage);
        }
        stagedSums = QStringLiteral("SELECT ENTRYKEY, EXCHANGE, SUM(D), SUM(C) FROM (%1) x ")
                         .arg(parts.join(QStringLiteral(" UNION ALL ")));
        // Only what is out comes back: a journal of a margin day holds an
        // entry for each of a hundred thousand clients.
        auto q = c.query(stagedSums + QStringLiteral("GROUP BY ENTRYKEY, EXCHANGE HAVING SUM(D) <> SUM(C)"));
        while (q.next())
            out[q.text(0)][q.text(1)] += std::llround(q.number(2)) - std::llround(q.number(3));
    }
    // The staged debits and credits of a refused entry, for its message.
    const auto stagedTotals = [&](const QString& key) {
        QMap<QString, UnbalancedEntry::Totals> totals;
        if (stagedSums.isEmpty())
            return totals;
        auto q = c.query(stagedSums + QStringLiteral("WHERE ENTRYKEY = ? GROUP BY ENTRYKEY, EXCHANGE"), {key});
        while (q.next()) {
            auto& sum = totals[q.text(1)];
            sum.debits += std::llround(q.number(2));
            sum.credits += std::llround(q.number(3));
        }
        return totals;
    };
    for (auto it = out.cbegin(); it != out.cend(); ++it) {
        QMap<QString, qint64> differences;
        for (auto sum = it->cbegin(); sum != it->cend(); ++sum)
            if (sum.value() != 0)
                differences.insert(sum.key(), sum.value());
        if (differences.isEmpty())
            continue;
        const auto known = byKey_.constFind(it.key());
        QList<LedgerLine> lines = known == byKey_.cend() ? QList<LedgerLine>() : entries_[*known].lines;
        if (selected_)
            lines << stagedLines(c, it.key());
        throw UnbalancedEntry(it.key(), lines, known == byKey_.cend() ? QList<StockLine>() : entries_[*known].stock,
                              differences, stagedTotals(it.key()));
    }

    QList<db::Params> ledgerRows, stockRows, voucherRows;
    const QString ledger = s_.table(tables::PARTYTRN);
    bool withReason = false, withOrigin = false, withCharges = false, withMarks = false;
    for (const LedgerEntry& e : entries_) {
        withMarks = withMarks || (e.voucher && (!e.voucher->flag.isEmpty() || !e.voucher->settlement.isEmpty()));
        for (const LedgerLine& l : e.lines) {
            withReason = withReason || !l.reason.isEmpty() || !l.instrumentType.isEmpty();
            withOrigin = withOrigin || hasOrigin(l);
            withCharges = withCharges || hasCharges(l);
        }
    }
    QDateTime entered;  // of the voucher copies: now on the server
    std::deque<double> numbers = drawnAtOnce(s_, entries_);
    for (LedgerEntry& e : entries_) {
        // Numbers are drawn for rows that are written, none for a line that
        // changes an opening balance in place.
        QHash<QString, double> drawn;
        const auto numberOf = [&](const QString& group) {
            switch (e.numbering) {
            case ControlNumbers::None:
                return 0.0;
            case ControlNumbers::EachLine:
                throw std::logic_error("each line keeps its own number");
            case ControlNumbers::Given:
                return e.controlNo;
            case ControlNumbers::PerEntry:
            case ControlNumbers::PerGroup:
                break;
            }
            const QString key = e.numbering == ControlNumbers::PerGroup ? group : QString();
            if (!drawn.contains(key)) {
                drawn.insert(key, numbers.empty() ? NextSysDbSeq(s_) : numbers.front());
                if (!numbers.empty())
                    numbers.pop_front();
            }
            return drawn.value(key);
        };
        for (LedgerLine& l : e.lines) {
            if (e.kind == EntryKind::OpeningBalance) {
                // One opening line per account, exchange and opening day;
                // two programs posting it at once leave one row.
                c.lock(QStringLiteral("%1/%2/%3/%4").arg(ledger, l.narration.toUpper(), l.account, l.exchange));
                const QString condition = QStringLiteral(" WHERE %1").arg(kOpeningLine);
                const db::Params line{l.account, l.exchange, e.date, l.narration};
                const qint64 found =
                    c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(ledger) + condition, line).toLongLong();
                if (found == 1) {
                    c.execute(QStringLiteral("UPDATE %1 SET DEBIT = ?, CREDIT = ?").arg(ledger) + condition,
                              db::Params{l.debit, l.credit}.append(line));
                    continue;
                }
                // Older versions that matched the narration exactly wrote a
                // second line beside one in capitals: it goes, for one anew.
                if (found > 1)
                    c.execute(QStringLiteral("DELETE FROM %1").arg(ledger) + condition, line);
            }
            if (e.numbering != ControlNumbers::EachLine)
                l.controlNo = numberOf(l.group);
            ledgerRows << ledgerRow(e, l, withReason, withOrigin, withCharges);
            if (e.voucher && !entered.isValid())
                entered = c.serverNow();
            if (e.voucher) {
                db::Params row{number(l.controlNo), e.voucher->type, e.date,  e.voucher->number, l.exchange,
                               l.account,           l.narration,     l.debit, l.credit,          entered,
                               e.voucher->userId};
                if (withMarks)
                    row.add(e.voucher->flag).add(e.voucher->settlement);
                voucherRows << row;
            }
        }
        for (StockLine& l : e.stock) {
            if (e.numbering != ControlNumbers::EachLine)
                l.controlNo = numberOf(l.group);
            stockRows << stockRow(e, l);
        }
    }
    writeRows(s_, tables::PARTYTRN,
              kLedgerColumns + kLineColumns + (withReason ? kReasonColumns : QStringList()) +
                  (withOrigin ? kOriginColumns : QStringList()) + (withCharges ? kChargeColumns : QStringList()),
              ledgerRows);
    writeRows(s_, tables::CUSTOCKTRN, kStockColumns, stockRows);
    writeRows(s_, tables::VOUFILE, kVoucherColumns + (withMarks ? kVoucherMarkColumns : QStringList()), voucherRows);
    if (selected_) {
        const QString columns = (kLedgerColumns + selectedMore_).join(QStringLiteral(", "));
        // A staged opening balance replaces the account's line of that
        // exchange and day, as one handed to the journal does.
        if (selectedOpenings_)
            c.execute(QStringLiteral("DELETE FROM %1 WHERE TRN_TYPE = 'O' AND EXISTS (SELECT 1 FROM %2 o WHERE "
                                     "o.LINEKIND = 'O' AND o.PARTY_CD = %1.PARTY_CD AND o.EXCHANGE = %1.EXCHANGE AND "
                                     "o.WDATE = %1.WDATE AND UPPER(o.NARR) = UPPER(%1.NARR))")
                          .arg(ledger, kStage));
        c.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3").arg(ledger, columns, kStage));
        c.execute(QStringLiteral("DELETE FROM %1").arg(kStage));
    }
    if (selectedStock_) {
        const QString columns = kStagedStockColumns.join(QStringLiteral(", "));
        // The own-code mirror lines stand without contra, yet read like the
        // own code's bill lines: marked, so that a sum of the day's lines
        // (the bill runs' trial difference) can leave them out. Only a run
        // that stages them names the column the bill runs declare.
        const bool mirror = c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE LINEKIND = 'M'").arg(kStockStage));
        c.execute(mirror ? QStringLiteral("INSERT INTO %1 (%2, %4) SELECT %2, CASE WHEN LINEKIND = 'M' THEN 'Y' END "
                                          "FROM %3")
                               .arg(s_.table(tables::CUSTOCKTRN), columns, kStockStage, kOneSided)
                         : QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3")
                               .arg(s_.table(tables::CUSTOCKTRN), columns, kStockStage));
        c.execute(QStringLiteral("DELETE FROM %1").arg(kStockStage));
    }
    closed_ = true;
    return entries_;
}

LedgerEntry postLedgerEntry(const Session& s, db::Transaction& transaction, LedgerEntry entry) {
    LedgerJournal journal(s, transaction);
    journal.add(std::move(entry));
    return journal.close().value(0);
}

}  // namespace velto
