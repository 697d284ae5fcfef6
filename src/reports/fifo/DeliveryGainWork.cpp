/*
 * Defines the columns of the session's work, makes its temporary tables and reads back what the
 * last complete run was asked. Column types are taken from the trade book itself, so copied values
 * fit as they do there. The tables must exist before a run writes to them, while
 * deliveryGainWorkInfo may be called earlier and then returns nothing.
 */
#include "DeliveryGainWork.h"

#include "DeliveryGainTables.h"
#include "platform/db/Dialect.h"

namespace velto::reports::fifo {

// The order is a contract: the opening rows of selectionSql list their values by position, so a
// column added or moved here must be added or moved there too.
const QStringList& workTradeColumns() {
    static const QStringList columns{
        QStringLiteral("INSTRUMENT_TYPE"), QStringLiteral("SYMBOL"),      QStringLiteral("EXPIRYDATE"),
        QStringLiteral("SECURITYNAME"),    QStringLiteral("OPTIONTYPE"),  QStringLiteral("STRIKEPRICE"),
        QStringLiteral("TRADE_DATE"),      QStringLiteral("CLIENTCODE"),  QStringLiteral("TRN_SLNO"),
        QStringLiteral("TRN_QTY"),         QStringLiteral("TRADEPRICE"),  QStringLiteral("NETPRICE"),
        QStringLiteral("USERID"),          QStringLiteral("ORDERNO"),     QStringLiteral("TRADENO"),
        QStringLiteral("TRADE_TIME"),      QStringLiteral("ORGCLIENTID"), QStringLiteral("MULTIPLIER"),
        QStringLiteral("EXCHANGE"),        QStringLiteral("REF_PRICE")};
    return columns;
}

namespace {

QList<db::ColumnDef> tradeBookTypes(const Session& s) {
    db::Connection& c = s.db();
    const QList<db::ColumnDef> all =
        c.dialect().columnTypes(c, s.owner(tables::CUTRNMAST), QString::fromLatin1(tables::CUTRNMAST.name));
    // The outer loop runs over the work's names, so the result follows their order whatever the
    // trade book's own order is. Names compare without regard to case, as engines may report them
    // differently.
    QList<db::ColumnDef> picked;
    for (const QString& name : workTradeColumns())
        for (const db::ColumnDef& column : all)
            if (column.name.compare(name, Qt::CaseInsensitive) == 0)
                picked << column;
    return picked;
}

void createUnlessThere(db::Connection& c, const QString& table, const QList<db::ColumnDef>& columns) {
    if (!c.dialect().tempTableExists(c, table))
        c.dialect().createTempTable(c, table, columns);
}

}  // namespace

void prepareDeliveryGainWork(const Session& s) {
    db::Connection& c = s.db();
    // The run table is made last, so finding it together with the work table means the two between
    // were made as well. If an earlier attempt stopped halfway, the checks below create just what
    // is still absent; keep the run table last when adding another.
    if (c.dialect().tempTableExists(c, kWorkTable) && c.dialect().tempTableExists(c, kRunTable))
        return;
    const QList<db::ColumnDef> trade = tradeBookTypes(s);
    // Reports and the detail window find a row by its key.
    const QList<db::ColumnDef> work =
        trade + db::parseColumnList(QStringLiteral("(JDFLAG1 VARCHAR2(2), ROW_ID NUMBER(14))"));
    if (!c.dialect().tempTableExists(c, kWorkTable)) {
        c.dialect().createTempTable(c, kWorkTable, work);
        c.execute(QStringLiteral("CREATE INDEX CUTRN_JDFLAG1_IDX ON %1 (CLIENTCODE, SECURITYNAME, TRADE_DATE)")
                      .arg(db::sqlIdentifier(kWorkTable)));
    }
    // SEQ holds a row's place in walk order and POS its position's number, both filled by the
    // INSERT of selectionSql after the trade columns.
    if (!c.dialect().tempTableExists(c, kSelectionTable)) {
        c.dialect().createTempTable(c, kSelectionTable,
                                    trade + db::parseColumnList(QStringLiteral("(SEQ NUMBER(14), POS NUMBER(14))")));
        c.execute(
            QStringLiteral("CREATE INDEX CUTRN_JDFLAG1_SEL_IDX ON %1 (SEQ)").arg(db::sqlIdentifier(kSelectionTable)));
    }
    createUnlessThere(c, kRemainderTable,
                      db::parseColumnList(QStringLiteral(
                          "(ROW_ID NUMBER(14), SOURCE_SEQ NUMBER(14), TRN_QTY NUMBER(15), JDFLAG1 VARCHAR2(2))")));
    // The columns match the fields of the request, with the previous closing date at the end;
    // deliveryGainWorkInfo reads them by these names.
    createUnlessThere(c, kRunTable,
                      db::parseColumnList(QStringLiteral(
                          "(EXCHANGE VARCHAR2(10), DATE_FROM DATE, DATE_TO DATE, EXPIRY_FLOOR DATE, "
                          "CLIENTCODE VARCHAR2(10), BRANCH VARCHAR2(10), GROUPCLIENT VARCHAR2(20), "
                          "INSTRUMENT NUMBER(1), SUMMARY NUMBER(1), FIRST_BF NUMBER(1), METHOD NUMBER(1), "
                          "PREV_CLOSE DATE)")));
}

std::optional<DeliveryGainWorkInfo> deliveryGainWorkInfo(const Session& s) {
    db::Connection& c = s.db();
    // Asked first because a query on a table not yet made would fail; a session that has not
    // prepared its work is an ordinary case here.
    if (!c.dialect().tempTableExists(c, kRunTable))
        return std::nullopt;
    const std::optional<db::Row> row =
        c.queryRow(QStringLiteral("SELECT EXCHANGE, DATE_FROM, DATE_TO, EXPIRY_FLOOR, CLIENTCODE, BRANCH, GROUPCLIENT, "
                                  "INSTRUMENT, SUMMARY, FIRST_BF, METHOD, PREV_CLOSE FROM %1")
                       .arg(db::sqlIdentifier(kRunTable)));
    // The table can exist without a row, since preparing creates it empty.
    if (!row)
        return std::nullopt;
    DeliveryGainWorkInfo info;
    DeliveryGainRequest& r = info.request;
    // The indexes follow the SELECT list above, so a column inserted there shifts the ones after
    // it.
    r.exchange = row->text(0);
    r.dateFrom = row->date(1);
    r.dateTo = row->date(2);
    r.expiryFloor = row->date(3);
    r.client = row->text(4);
    r.branch = row->text(5);
    r.groupClient = row->text(6);
    // Stored as the enumerator's number, like METHOD below, so the writer must use the same enums.
    r.instrument = InstrumentChoice(row->integer(7));
    r.summary = row->integer(8) != 0;
    r.firstBf = row->integer(9) != 0;
    r.method = FifoMethod(row->integer(10));
    info.previousClosingDate = row->date(11);
    return info;
}

}  // namespace velto::reports::fifo
