/*
 * Loads a day's delivery obligations of NCDEX or MCX from the exchange's file into CODELIVERY as
 * rows of record type "1", and deletes them again. An import reads the whole file into memory,
 * then checks it against earlier imports and the contract master inside a transaction, and writes
 * rows once every check has passed. A removal is refused while a posting or an allocation still
 * depends on the rows. Both take the same lock for the exchange, so an import and a removal cannot
 * interleave. Outcomes, database and file errors included, come back as a result with its message.
 */
#include "DeliveryObligationImport.h"

#include "DeliveryResults.h"
#include "McxObligationFile.h"
#include "NcdexObligationFile.h"
#include "ObligationAllocations.h"
#include "common/ContractMultiplier.h"
#include "common/LikePattern.h"
#include "masters/RowBatch.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace velto::commodity {

namespace {

const QString kNcdex = QStringLiteral("NCDEX");
const QString kMcx = QStringLiteral("MCX");

DeliveryImportResult result(Outcome outcome, const QString& title, const QString& text, ui::Icon icon,
                            DeliveryImportField field = DeliveryImportField::None) {
    DeliveryImportResult r = resultWith<DeliveryImportResult>(outcome, title, text, icon);
    r.field = field;
    return r;
}

// Used for refusals under the "Validate" title; the field tells the caller which input the message
// is about, None when it is about no single one.
DeliveryImportResult refused(const QString& text, DeliveryImportField field = DeliveryImportField::None,
                             ui::Icon icon = ui::Icon::Warning) {
    return result(Outcome::Refused, QStringLiteral("Validate"), text, icon, field);
}

// What the contract master says of a symbol: its multiplier by the rule,
// and whether the master gives one at all.
struct Contract {
    double multiplier = 1;
    // False when COMULTIPLIER is NULL or 0. It is kept apart from the multiplier because the rule
    // yields a usable number even then, which would hide the gap.
    bool given = false;
    // The lots stay variants so that a NULL in the master survives until the row is built, where
    // the two exchanges treat it differently.
    QVariant lot;
    QVariant deliveryLot;
};

// The contracts of the file's symbols, read in one statement: the first
// contract of each symbol by expiry.
QHash<QString, Contract> contractsOf(const Session& s, const QString& exchange, const QSet<QString>& symbols) {
    QHash<QString, Contract> found;
    // Without symbols the IN list would be empty, which is not valid SQL.
    if (symbols.isEmpty())
        return found;
    db::Params params{exchange};
    for (const QString& symbol : symbols)
        params.add(symbol);
    auto q = s.db().query(QStringLiteral("SELECT SYMBOL, COMULTIPLIER, MKTLOT, DELVLOT FROM %1 WHERE EXCHANGE = ? AND "
                                         "SYMBOL IN (%2) ORDER BY SYMBOL, EXPIRYDATE")
                              .arg(s.table(tables::COCONTRACTS), db::placeholders(symbols.size())),
                          params);
    // Rows arrive by expiry within each symbol, so keeping the first one seen keeps the earliest
    // contract: of expiries in March and April, March's multiplier and lots are used.
    while (q.next())
        if (!found.contains(q.text(0)))
            found.insert(q.text(0),
                         {multiplierOf(q.value(1)), !q.isNull(1) && q.number(1) != 0, q.value(2), q.value(3)});
    return found;
}

// For MCX one import per report date is the rule. NCDEX can have several settlements on a date, so
// there the settlement number and type of the file's first line must match too; that line stands
// for the whole file.
bool previouslyImported(const Session& s, const DeliveryImportRequest& r, const ObligationLine& first) {
    QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE RECORDTYPE = '1' AND REPORTDATE = ? AND EXCHANGE = ?")
                      .arg(s.table(tables::CODELIVERY));
    db::Params params{r.reportDate, r.exchange};
    if (r.exchange == kNcdex) {
        sql += QStringLiteral(" AND SETTNO = ? AND SETTLETYPE = ?");
        params.add(first.settlementNo).add(first.settlementType);
    }
    return s.db().exists(sql, params);
}

QVariant numberOr(const QVariant& value, const QVariant& otherwise) { return value.isNull() ? otherwise : value; }

}  // namespace

DeliveryImportResult DeliveryObligationImport::run(const Session& s, const DeliveryImportRequest& r) {
    if (!r.reportDate.isValid())
        return refused(QStringLiteral("Report Date Missing!"), DeliveryImportField::ReportDate);
    if (r.exchange == kNcdex && !r.expiryDate.isValid())
        return refused(QStringLiteral("Expiry Date Missing!"), DeliveryImportField::ExpiryDate);
    if (r.exchange == kNcdex && r.reportDate > r.expiryDate)
        return result(Outcome::Refused, ui::applicationTitle(),
                      QStringLiteral("Report Date Must Be Lower Or Equal Than Expiry Date"), ui::Icon::Information);
    // Any other exchange gets a default result before the file is looked at; the code below can
    // then treat "not NCDEX" as MCX.
    if (r.exchange != kNcdex && r.exchange != kMcx)
        return {};
    if (r.path.isEmpty())
        return refused(QStringLiteral("File Name Missing!"), DeliveryImportField::FileName);
    if (!QFileInfo(r.path).isFile())
        return refused(QStringLiteral("File Doesn't Exist"));
    try {
        // An obligation file is a day's deliveries of one exchange, a few
        // hundred lines: it is read whole before anything is written, so
        // that its symbols are checked at once.
        QList<ObligationLine> obligations;
        // Collects faulty lines from the reader and, further down, lines whose contract has no
        // multiplier, so that one message reports both.
        files::BadLines bad;
        files::LineReader lines(r.path);
        std::unique_ptr<files::Reader<ObligationLine>> reader;
        if (r.exchange == kNcdex)
            reader = std::make_unique<NcdexObligationFile>(r.reportDate);
        else
            reader = std::make_unique<McxObligationFile>(r.reportDate);
        const files::ReadOutcome read = reader->read(
            lines, [&](ObligationLine&& o) { obligations.append(std::move(o)); }, bad);
        // A file refused as a whole ends here, before a transaction is opened or the lock is
        // taken.
        if (read.wasRefused())
            return read.code == kEmptyFile
                       ? refused(QStringLiteral("%1 holds no delivery obligation; nothing was imported.").arg(r.path))
                       : refused(read.text);

        // The returns between here and the commit leave the transaction uncommitted, so a refused
        // import stores nothing.
        db::Transaction work(s.db());
        // Two workstations importing the same file queue: the second finds the first's rows.
        s.db().lock(QStringLiteral("delivery-import:") + r.exchange);
        // The list can be empty when the lines read were all faulty; first() must not be called
        // then, and the bad lines are reported below.
        if (!obligations.isEmpty() && previouslyImported(s, r, obligations.first()))
            return refused(QStringLiteral("File Previously Imported"));
        QSet<QString> symbols;
        for (const ObligationLine& o : obligations)
            symbols.insert(o.symbol);
        const QHash<QString, Contract> contracts = contractsOf(s, r.exchange, symbols);
        // The contracts are keyed by symbol and were looked up from this same set, so equal counts
        // mean that each symbol has one.
        if (contracts.size() != symbols.size())
            return refused(QStringLiteral("Some Contracts Are Missing ! Please Import The Contract Master First"));
        // NCDEX prices are divided by the multiplier, so a contract without one makes the line
        // faulty. MCX rows are stored with a price of 0 and need no such check.
        if (r.exchange == kNcdex)
            for (const ObligationLine& o : obligations)
                if (!contracts.value(o.symbol).given)
                    bad.add({r.path, o.line, o.text,
                             QStringLiteral("the contract of %1 has no multiplier: no price can be worked out")
                                 .arg(o.symbol)});
        // One faulty line stops the whole file, so a day's obligations are never stored in part.
        if (!bad.isEmpty()) {
            DeliveryImportResult faulty =
                refused(QStringLiteral("%1 has %2 faulty line(s); nothing was imported.\n\n%3")
                            .arg(r.path)
                            .arg(bad.count())
                            .arg(bad.summary()),
                        DeliveryImportField::None, ui::Icon::Information);
            faulty.badLines = std::move(bad);
            return faulty;
        }

        // The values added for each obligation below follow this column order by position; a
        // column added here needs its value at the same place there.
        masters::RowBatch rows(
            s.db(), loader::TableName{s.owner(tables::CODELIVERY), tables::CODELIVERY.text()},
            {QStringLiteral("RECORDTYPE"),  QStringLiteral("DELVRECVNO"), QStringLiteral("SYMBOL"),
             QStringLiteral("WAREHOUSEID"), QStringLiteral("ISIN"),       QStringLiteral("CLIENTCODE"),
             QStringLiteral("DELVQTY"),     QStringLiteral("RECVQTY"),    QStringLiteral("DELV_VALUE"),
             QStringLiteral("RECV_VALUE"),  QStringLiteral("EXCHANGE"),   QStringLiteral("REPORTDATE"),
             QStringLiteral("EXPDATE"),     QStringLiteral("BALQTY"),     QStringLiteral("DELVPRICE"),
             QStringLiteral("SETTNO"),      QStringLiteral("SETTLETYPE"), QStringLiteral("MULTIPLIER"),
             QStringLiteral("MKTLOT"),      QStringLiteral("DELVLOT")});
        const auto text = [](const QString& value) { return value.isEmpty() ? QVariant() : QVariant(value); };
        qint64 stored = 0;
        for (const ObligationLine& o : obligations) {
            // The symbol is known to be present after the count check above. Indexing a const hash
            // yields a copy, which this reference keeps alive for the loop's body.
            const Contract& contract = contracts[o.symbol];
            const bool ncdex = r.exchange == kNcdex;
            // A line's quantity and value come from its delivery side, or from its receipt side
            // where the delivery figure is 0.
            const double quantity = o.deliverQty != 0 ? o.deliverQty : o.receiveQty;
            const double value = o.deliverValue != 0 ? o.deliverValue : o.receiveValue;
            // An NCDEX row's balance starts at the full quantity, which allocations then draw on.
            // Its price is worked back from the value: 250000 for a quantity of 50 with multiplier
            // 10 gives 250000 / 50 / 10 = 500. An MCX row takes its expiry from the line rather
            // than the request, and its values are left NULL.
            rows.add({QStringLiteral("1"),
                      text(o.delvRecvNo),
                      o.symbol,
                      text(o.warehouse),
                      text(o.isin),
                      text(o.client),
                      o.deliverQty,
                      o.receiveQty,
                      ncdex ? QVariant(o.deliverValue) : QVariant(),
                      ncdex ? QVariant(o.receiveValue) : QVariant(),
                      r.exchange,
                      r.reportDate,
                      ncdex ? r.expiryDate : o.expiry,
                      ncdex ? quantity : -o.receiveQty,
                      ncdex ? value / quantity / contract.multiplier : 0.0,
                      text(o.settlementNo),
                      text(o.settlementType),
                      contract.multiplier,
                      numberOr(contract.lot, 0),
                      ncdex ? contract.deliveryLot : numberOr(contract.deliveryLot, 0)});
            ++stored;
            // The count is of rows handed to the batch, before the flush and the commit; reaching
            // the last row does not yet mean that the import is stored.
            if (r.progress)
                r.progress(stored);
        }
        // Has to come before the commit, so that rows still held in the batch belong to the same
        // transaction.
        rows.flush();
        work.commit();
        DeliveryImportResult done = result(Outcome::Done, QStringLiteral("Message"),
                                           QStringLiteral("Import Successfully Completed"), ui::Icon::Information);
        done.rows = stored;
        return done;
    } catch (const files::FileError& e) {
        return result(Outcome::Failed, QStringLiteral("Error"), e.message(), ui::Icon::Warning);
    } catch (const std::exception& e) {
        return result(Outcome::Failed, QStringLiteral("Error"), db::errorDescription(e), ui::Icon::Warning);
    }
}

// Deletes the obligations that an import with the same report date and exchange stored, and for
// NCDEX the same expiry date. The file path is not used. The checks and the delete share one
// transaction, so what was checked is what is deleted.
DeliveryImportResult DeliveryObligationImport::remove(const Session& s, const DeliveryImportRequest& r) {
    if (!r.reportDate.isValid())
        return refused(QStringLiteral("Report Date Missing!"), DeliveryImportField::ReportDate);
    if (r.exchange == kNcdex && !r.expiryDate.isValid())
        return refused(QStringLiteral("Expiry Date Missing!"), DeliveryImportField::ExpiryDate);
    try {
        auto& c = s.db();
        db::Transaction work(c);
        // The same lock name as in the import: a removal waits for a running import of the
        // exchange to finish, and the other way round.
        c.lock(QStringLiteral("delivery-import:") + r.exchange);
        // A posting is recognised by a bill number and a narration that both begin with "DELV",
        // with the report date as value date. The exchange is not part of the test.
        if (c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE BILLNO LIKE ? ESCAPE '\\' AND NARR LIKE ? ESCAPE '\\' "
                                    "AND VALUE_DATE = ?")
                         .arg(s.table(tables::PARTYTRN)),
                     {beginsWith(QStringLiteral("DELV")), beginsWith(QStringLiteral("DELV")), r.reportDate}))
            return result(Outcome::Refused, QStringLiteral("Message"),
                          QStringLiteral("Delivery For This Date Is Posted, Please Delete Delevery Posting For That "
                                         "Date First"),
                          ui::Icon::Critical);
        // MCX's obligations carry their own expiries, which the screen does not ask for.
        const bool anyExpiry = r.exchange == kMcx;
        // One condition serves both statements: with "o." it qualifies the obligation's side of
        // the join, with an empty alias it fits the plain DELETE. Its placeholders keep the same
        // number and order, so the same parameters can be bound to both.
        const auto obligations = [&](const QString& alias) {
            return QStringLiteral("%1RECORDTYPE = '1' AND %1REPORTDATE = ? AND %1EXCHANGE = ?%2")
                .arg(alias, anyExpiry ? QString() : QStringLiteral(" AND %1EXPDATE = ?").arg(alias));
        };
        // The order follows the placeholders: report date, exchange, then the expiry date when the
        // condition includes it.
        db::Params params{r.reportDate, r.exchange};
        if (!anyExpiry)
            params.add(r.expiryDate);
        const QString table = s.table(tables::CODELIVERY);
        // An allocation is dated on its delivery date, which need not be the
        // obligation's report date: it is found by what names its obligation.
        if (c.exists(QStringLiteral("SELECT 1 FROM %1 o JOIN %1 a ON %3 WHERE %2")
                         .arg(table, obligations(QStringLiteral("o.")),
                              allocatesSql(QStringLiteral("a"), QStringLiteral("o"))),
                     params))
            return refused(QStringLiteral("Delivery Transfered To This Date ! Please Delete First"));
        // Reached when no allocation names these obligations; deleting earlier would leave
        // allocations without the row they refer to.
        const int removed = c.execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, obligations({})), params);
        work.commit();
        // Finding nothing to delete is not an error: the empty transaction is committed and the
        // caller is told NotRun instead of Done.
        if (removed == 0)
            return result(Outcome::NotRun, QStringLiteral("Message"), QStringLiteral("No Delivery Found For This Date"),
                          ui::Icon::Information);
        DeliveryImportResult done =
            result(Outcome::Done, QStringLiteral("Message"), QStringLiteral("Delivery Deleted"), ui::Icon::Information);
        done.rows = removed;
        return done;
    } catch (const std::exception& e) {
        return result(Outcome::Failed, QStringLiteral("Error"), db::errorDescription(e), ui::Icon::Warning);
    }
}

}  // namespace velto::commodity
