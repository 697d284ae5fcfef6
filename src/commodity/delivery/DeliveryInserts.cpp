/*
 * Holds the column orders shared by the writers of delivery rows and turns a list of rows into one
 * INSERT. The column lists and the values meet by position alone, so a change to a list has to be
 * matched in each writer that fills it.
 */
#include "DeliveryInserts.h"

#include "platform/db/RowInserts.h"

namespace velto::commodity {

const QStringList& deliveryTradeColumns() {
    // Built on the first call and shared from then on; a writer with columns of its own appends
    // them to a copy.
    static const QStringList columns{
        QStringLiteral("TRADE_DATE"),  QStringLiteral("EXPIRYDATE"),   QStringLiteral("INSTRUMENT_TYPE"),
        QStringLiteral("SYMBOL"),      QStringLiteral("TRADENO"),      QStringLiteral("TRADESTATUS"),
        QStringLiteral("STRIKEPRICE"), QStringLiteral("OPTIONTYPE"),   QStringLiteral("SECURITYNAME"),
        QStringLiteral("BOOKTYPE"),    QStringLiteral("MKT_TYPE"),     QStringLiteral("BUYSELLIND"),
        QStringLiteral("TRN_QTY"),     QStringLiteral("TRADEPRICE"),   QStringLiteral("NETPRICE"),
        QStringLiteral("CLIENTCODE"),  QStringLiteral("OPENCLOSFLAG"), QStringLiteral("TRN_SLNO"),
        QStringLiteral("TRN_BROK"),    QStringLiteral("BROKROUND"),    QStringLiteral("EXCHANGE"),
        QStringLiteral("DENOMINATOR"), QStringLiteral("MULTIPLIER"),   QStringLiteral("BROKTYPE"),
        QStringLiteral("BOOKTYPENAME")};
    return columns;
}

const QStringList& deliveryTransactionColumns() {
    static const QStringList columns{
        QStringLiteral("CLIENTID"),  QStringLiteral("WDATE"), QStringLiteral("CONTNAME"), QStringLiteral("QTY"),
        QStringLiteral("MKT_RATE"),  QStringLiteral("DEBIT"), QStringLiteral("CREDIT"),   QStringLiteral("BILLNO"),
        QStringLiteral("CONTROLNO"), QStringLiteral("FLAG"),  QStringLiteral("EXCHANGE")};
    return columns;
}

// The rows are laid end to end in one flat list, and the column count is what tells where a row
// ends. Each row must therefore hold exactly one value per column, NULLs included: 2 rows of 11
// columns make 22 values.
void insertRows(const Session& s, const schema::Table& table, const QStringList& columns,
                const QList<db::Params>& rows) {
    db::Params values;
    for (const db::Params& row : rows)
        values.append(row);
    db::insertRows(s.db(),
                   QStringLiteral("INSERT INTO %1 (%2)").arg(s.table(table), columns.join(QStringLiteral(", "))),
                   int(columns.size()), values);
}

}  // namespace velto::commodity
