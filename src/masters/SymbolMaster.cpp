/*
 * Reads and saves the lot size and MTM percentage of an instrument type and symbol in
 * CUINSTRUMENTS, and lists the futures types found in INSTRUMENTS. A save fits both texts to their
 * columns, then updates or inserts in one transaction.
 */
#include "SymbolMaster.h"

#include "common/ColumnLimits.h"
#include "common/LikePattern.h"
#include "platform/format/Format.h"

namespace velto::masters {

namespace {

QString instrumentTable(const Session& s) { return s.table(tables::CUINSTRUMENTS); }

}  // namespace

QStringList futureIndexes(const Session& s) {
    QStringList types;
    auto q = s.db().query(QStringLiteral("SELECT DISTINCT INSTRUMENT_TYPE FROM %1 WHERE INSTRUMENT_TYPE LIKE ? "
                                         "ESCAPE '\\' ORDER BY INSTRUMENT_TYPE")
                              .arg(s.table(tables::INSTRUMENTS)),
                          {beginsWith(QStringLiteral("FUT"))});
    while (q.next())
        types << q.text(0);
    return types;
}

std::optional<SymbolValues> SymbolData(const Session& s, const QString& instrumentType, const QString& symbol) {
    const auto row =
        s.db().queryRow(QStringLiteral("SELECT LOTSIZE, MTMVALPER FROM %1 WHERE INSTRUMENT = ? AND INSTRUMENT_TYPE = ?")
                            .arg(instrumentTable(s)),
                        {symbol, instrumentType});
    if (!row)
        return std::nullopt;
    return SymbolValues{row->text(0), row->text(1)};
}

void saveSymbol(const Session& s, const QString& instrumentType, const QString& symbol, const QString& lot,
                const QString& mtmPercent) {
    const ColumnLimits limits(s, tables::CUINSTRUMENTS);
    // Brings a value to the form the column stores and checks that form, not the typed one. A
    // misfit is thrown with ORA-01438, Oracle's code for a number beyond a column's precision, as
    // if the database itself had refused it.
    auto number = [&](const QString& column, const QVariant& value) {
        const QVariant stored = limits.stored(column, value);
        if (const QString misfit = limits.misfit(column, stored); !misfit.isEmpty())
            throw db::DbError(QStringLiteral("ORA-01438"), misfit);
        return stored;
    };
    // A blank text gives an invalid QVariant, which stands for NULL.
    auto orNull = [](const QString& text) {
        return text.trimmed().isEmpty() ? QVariant() : QVariant(format::leadingNumber(text));
    };
    // Checked before the transaction opens. The percentage is checked later, while the arguments
    // of the update or insert are built, so a misfit there throws before that statement runs.
    const QVariant lotValue = number(QStringLiteral("LOTSIZE"), orNull(lot));
    db::Connection& c = s.db();
    db::Transaction transaction(c);
    const QString table = instrumentTable(s);
    // The branches treat an empty percentage differently: the update passes it straight to
    // leadingNumber, the insert through orNull.
    if (c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE INSTRUMENT_TYPE = ? AND INSTRUMENT = ?").arg(table),
                 {instrumentType, symbol}))
        c.execute(
            QStringLiteral("UPDATE %1 SET LOTSIZE = ?, MTMVALPER = ? WHERE INSTRUMENT_TYPE = ? AND "
                           "INSTRUMENT = ?")
                .arg(table),
            {lotValue, number(QStringLiteral("MTMVALPER"), format::leadingNumber(mtmPercent)), instrumentType, symbol});
    else
        c.execute(QStringLiteral("INSERT INTO %1 (INSTRUMENT_TYPE, INSTRUMENT, LOTSIZE, MTMVALPER) VALUES (?, ?, ?, ?)")
                      .arg(table),
                  {instrumentType, symbol, lotValue, number(QStringLiteral("MTMVALPER"), orNull(mtmPercent))});
    transaction.commit();
}

}  // namespace velto::masters
