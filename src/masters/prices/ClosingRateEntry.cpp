/*
 * Shows, replaces and deletes the prices of one scope: a day, an exchange and perhaps one symbol,
 * in one of three tables. load, remove and save all build their condition with inScope, so the
 * stored prices the grid shows are the ones a save or a delete takes away. save checks and
 * converts the rows before it opens its transaction, then deletes the scope and inserts the priced
 * rows. Both writers first ask the user's data lock, then take the same lock per exchange and day
 * as the file import, so typed and imported prices queue.
 */
#include "ClosingRateEntry.h"

#include "PriceWriter.h"
#include "common/ColumnLimits.h"
#include "common/DataLock.h"
#include "masters/ContractName.h"

#include <QHash>

namespace velto::masters {

namespace {

const schema::Table& tableOf(PriceTable table) {
    switch (table) {
    case PriceTable::Fair:
        return tables::CUDAILYPRICE_FAIR;
    case PriceTable::Fair2:
        return tables::CUDAILYPRICE_FAIR2;
    default:
        return tables::CUDAILYPRICE;
    }
}

// Shared by both fair tables and holding the columns that save fills, so one INSERT serves them as
// well as CUDAILYPRICE. A strike keeps two decimals here and a price four.
const char* const kFairColumns =
    "(WDATE DATE, CONTNAME VARCHAR2(35), STRIKEPRICE NUMBER(9,2), CLOSPRICE NUMBER(11,4), EXPIRYDATE DATE, "
    "OPTIONTYPE VARCHAR2(2), EXCHANGE VARCHAR2(6), PRICEUNIT VARCHAR2(10), UM VARCHAR2(10))";

// The scope's rows: its day and exchange, and its symbol (the name less its
// type and its expiry) when it has one.
QString inScope(const PriceScope& scope, db::Params& params) {
    // The values are added in the order of the question marks, so params should be empty on entry
    // and go with the returned text as it stands.
    params.add(scope.day);
    params.add(scope.exchange);
    if (scope.symbol.isEmpty())
        return QStringLiteral("WDATE = ? AND EXCHANGE = ?");
    params.add(scope.symbol);
    // Six characters of type lead the name and nine of expiry end it, 15 in all. A name of 21
    // characters with the symbol USDINR gives SUBSTR(name, 7, 6), the symbol itself.
    return QStringLiteral("WDATE = ? AND EXCHANGE = ? AND SUBSTR(CONTNAME, 7, LENGTH(CONTNAME) - 15) = ?");
}

RunResult ended(Outcome outcome, const QString& title, const QString& text, ui::Icon icon) {
    RunResult result;
    result.outcome = outcome;
    result.message = {title, text, icon, ui::Buttons::Ok};
    return result;
}

// An empty result means the day is open and the caller goes on. It is called inside the callers'
// try blocks, so an error while asking becomes a Failed result.
std::optional<RunResult> refuseLocked(const Session& s, const PriceScope& scope, const QString& userId) {
    if (!IsDateLocked(s, scope.day, userId, scope.exchange))
        return std::nullopt;
    return ended(Outcome::Refused, QStringLiteral("Validate"), QString::fromLatin1(kDataLockedMessage),
                 ui::Icon::Critical);
}

RunResult failed(const std::exception& e) {
    return ended(Outcome::Failed, ui::applicationTitle(), db::errorDescription(e), ui::Icon::Critical);
}

}  // namespace

PriceTable priceTableFor(bool fair, bool fair2) {
    return fair ? PriceTable::Fair : fair2 ? PriceTable::Fair2 : PriceTable::Closing;
}

QList<schema::Step> closingRateEntrySteps() {
    // RBIREFRATE appears twice: a company without the table gets it with six decimals at once, one
    // that has it gets the column widened.
    return {schema::createTable(0, QStringLiteral("CUDAILYPRICE_FAIR"), QString::fromLatin1(kFairColumns)),
            schema::createTable(0, QStringLiteral("CUDAILYPRICE_FAIR2"), QString::fromLatin1(kFairColumns)),
            schema::createTable(0, QStringLiteral("RBIREFRATE"),
                                QStringLiteral("(TRDATE DATE, SYMB VARCHAR2(6), REF_RATE NUMBER(16,6))")),
            // The yen's rate is stored per yen: the bank's 63.4567 per 100 yen
            // needs six decimals, where older companies kept four and lost two.
            schema::widenColumn(0, QStringLiteral("RBIREFRATE"), QStringLiteral("REF_RATE NUMBER(16,6)"))};
}

// Lets database errors through to the caller, where remove and save turn them into a Failed
// result.
EntryList ClosingRateEntry::load(const PriceScope& scope) const {
    EntryList list;
    db::Params params;
    const QString where = inScope(scope, params);
    auto stored = s_.db().query(QStringLiteral("SELECT CONTNAME, EXPIRYDATE, COALESCE(CLOSPRICE, 0), "
                                               "COALESCE(STRIKEPRICE, 0), OPTIONTYPE FROM %1 WHERE %2")
                                    .arg(s_.table(tableOf(scope.table)), where),
                                params);
    while (stored.next()) {
        // The stored name holds type, symbol and expiry in one text; only type and symbol are
        // taken from it, as the expiry has its own column.
        const ContractNameParts name = splitContractName(stored.text(0));
        const QString optionType = stored.text(4);
        list.rows.append({name.symbol, stored.date(1), stored.number(2), stored.number(3),
                          optionType.isEmpty() ? QStringLiteral("FF") : optionType, name.instrumentType});
    }
    list.stored = !list.rows.isEmpty();
    // One stored row is enough to leave the trade book out, so the two sources are never mixed in
    // one list.
    if (list.stored)
        return list;
    // Exchange before day, the other way round than in inScope, because the query below asks for
    // them in that order.
    db::Params book{scope.exchange, scope.day};
    QString symbol;
    if (!scope.symbol.isEmpty()) {
        symbol = QStringLiteral(" AND SYMBOL = ?");
        book.add(scope.symbol);
    }
    auto contracts = s_.db().query(QStringLiteral("SELECT DISTINCT SYMBOL, EXPIRYDATE, STRIKEPRICE, OPTIONTYPE, "
                                                  "INSTRUMENT_TYPE FROM %1 WHERE EXCHANGE = ? AND EXPIRYDATE >= ? AND "
                                                  "OPTIONTYPE IS NOT NULL%2")
                                       .arg(s_.table(tables::CUTRNMAST), symbol),
                                   book);
    while (contracts.next())
        list.rows.append({contracts.text(0), contracts.date(1), std::nullopt, contracts.number(2), contracts.text(3),
                          contracts.text(4)});
    return list;
}

RunResult ClosingRateEntry::remove(const PriceScope& scope, const QString& userId) const {
    try {
        if (std::optional<RunResult> locked = refuseLocked(s_, scope, userId))
            return *locked;
        db::Params params;
        const QString where = inScope(scope, params);
        RunResult done;
        done.outcome = Outcome::Done;
        db::Transaction transaction(s_.db());
        s_.db().lock(closingPricesLock(scope.exchange, scope.day));
        done.rows = s_.db().execute(
            QStringLiteral("DELETE FROM %1 WHERE %2").arg(s_.table(tableOf(scope.table)), where), params);
        transaction.commit();
        return done;
    } catch (const std::exception& e) {
        return failed(e);
    }
}

// Every row is checked before the first change, and the first bad one ends the save with its
// number in the grid, blank rows counted. Since the whole scope is deleted before the inserts, a
// stored price whose row comes in without one is gone afterwards.
RunResult ClosingRateEntry::save(const PriceScope& scope, const QString& userId, const QList<EntryRow>& rows) const {
    try {
        if (std::optional<RunResult> locked = refuseLocked(s_, scope, userId))
            return *locked;
        const schema::Table& table = tableOf(scope.table);
        const ColumnLimits limits(s_, table);
        QList<db::Params> inserts;
        QHash<QString, qsizetype> keys;  // contract, strike and option type -> grid row
        qsizetype unpriced = 0;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const EntryRow& row = rows[i];
            if (row.symbol.isEmpty())
                continue;
            // Tests whether a price is there, not its value: a typed 0 goes on and is saved.
            if (!row.price) {
                ++unpriced;
                continue;
            }
            if (!row.expiry.isValid())
                return ended(Outcome::Refused, QStringLiteral("Validate"),
                             QStringLiteral("Row %1: the expiry date is missing.").arg(i + 1), ui::Icon::Information);
            // One price per contract, strike and option type: the bills would take either of two.
            const QString key =
                QStringLiteral("%1|%2|%3")
                    .arg(contractName(row.instrumentType, row.symbol, row.expiry))
                    .arg(limits.stored(QStringLiteral("STRIKEPRICE"), row.strike).toString(), row.optionType);
            // The key holds the strike as the column will store it, so two typed strikes that come
            // to the same stored value count as one. Positions run from 0: position 4 repeating
            // position 1 reads "Row 5 gives the price of row 2 again".
            if (const auto earlier = keys.constFind(key); earlier != keys.constEnd())
                return ended(Outcome::Refused, QStringLiteral("Validate"),
                             QStringLiteral("Row %1 gives the price of row %2 again: one price per contract, strike "
                                            "and option type.")
                                 .arg(i + 1)
                                 .arg(*earlier + 1),
                             ui::Icon::Information);
            keys.insert(key, i);
            // The order must be that of the INSERT's columns below, since only the values are
            // passed on. The names serve the check against the column limits.
            const QList<std::pair<QString, QVariant>> values{
                {QStringLiteral("WDATE"), scope.day},
                {QStringLiteral("CONTNAME"), contractName(row.instrumentType, row.symbol, row.expiry)},
                {QStringLiteral("CLOSPRICE"), limits.stored(QStringLiteral("CLOSPRICE"), *row.price)},
                {QStringLiteral("EXPIRYDATE"), row.expiry},
                {QStringLiteral("EXCHANGE"), scope.exchange},
                {QStringLiteral("STRIKEPRICE"), limits.stored(QStringLiteral("STRIKEPRICE"), row.strike)},
                {QStringLiteral("OPTIONTYPE"), row.optionType.isEmpty() ? QVariant() : QVariant(row.optionType)}};
            db::Params params;
            for (const auto& [column, value] : values) {
                if (const QString misfit = limits.misfit(column, value); !misfit.isEmpty())
                    return ended(Outcome::Refused, QStringLiteral("Validate"),
                                 QStringLiteral("Row %1: %2").arg(i + 1).arg(misfit), ui::Icon::Information);
                params.add(value);
            }
            inserts.append(params);
        }
        db::Params params;
        const QString where = inScope(scope, params);
        const QString name = s_.table(table);
        // Delete and inserts stand in one transaction under the day's lock, so an error between
        // them never commits a half-filled scope.
        db::Transaction transaction(s_.db());
        s_.db().lock(closingPricesLock(scope.exchange, scope.day));
        // Runs even when no row has a price, and the scope then ends up empty.
        s_.db().execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(name, where), params);
        for (const db::Params& insert : std::as_const(inserts))
            s_.db().execute(QStringLiteral("INSERT INTO %1 (WDATE, CONTNAME, CLOSPRICE, EXPIRYDATE, EXCHANGE, "
                                           "STRIKEPRICE, OPTIONTYPE) VALUES (?, ?, ?, ?, ?, ?, ?)")
                                .arg(name),
                            insert);
        transaction.commit();
        QString text = QStringLiteral("Closing Rates Successfully Updated!");
        if (unpriced > 0)
            text += QStringLiteral("\n\n%1 contract(s) were left without a price and not saved.").arg(unpriced);
        RunResult done = ended(Outcome::Done, QStringLiteral("Message"), text, ui::Icon::Information);
        done.rows = inserts.size();
        return done;
    } catch (const std::exception& e) {
        return failed(e);
    }
}

}  // namespace velto::masters
