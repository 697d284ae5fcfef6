/*
 * Adds up each client's parts into one row of a temporary work table and moves those figures into
 * the day's margin rows with correlated UPDATEs. prepare() has to create the table before
 * deposits() or tDay() runs, and both refill it through fill(), so its contents last only until
 * the next pass. tDay() builds on the DEPOSITMARGIN that deposits() wrote. ownAccountsAtMargin()
 * bypasses the work table and overwrites the passes' result, so it belongs after them.
 */
#include "DepositWrite.h"

#include "common/Rounding.h"
#include "platform/db/Dialect.h"
#include "platform/loader/BulkLoader.h"

namespace velto::margin {

namespace {

const QString kValues = QStringLiteral("VT_DEPOSIT_VALUES");

// Written columns with the decimals they hold; amounts are rounded to them
// here, as the company's NUMBER columns round what they store.
struct Column {
    const char* name;
    int places;
};
// The order is shared with depositValues(): fill() rounds and writes value i under column i, so a
// column is added or moved in both places. The places also size the work table's NUMBER(14,n)
// columns.
const Column kDepositColumns[] = {{"DEPOSITMARGIN", 2}, {"SECURITYCR", 2}, {"CASHCR", 2}, {"MARGINCR", 2},
                                  {"COMBAL", 2},        {"MCXNSEBAL", 2},  {"BSEBAL", 2}, {"BANKRECP", 2},
                                  {"DEMVAL", 2},        {"DPPOA", 4},      {"FDRVAL", 4}};

// The first value is the total. Commodity, MCX and BSE balances and bank receipts get columns of
// their own but stay out of it, while uncleared cheques enter the total alone. Ledger 100,
// collateral 50 and cheques 10 give DEPOSITMARGIN 160, SECURITYCR 50 and CASHCR 100.
QList<double> depositValues(const DepositParts& p, CapitalSign sign) {
    const double capital = p.capitalBal(sign);
    const double cash = p.cashMarginBal + p.ledgerBal + capital + p.otherExchMargin;
    const double securities = p.securityValue + p.capitalSecValue;
    return {cash + securities + p.capitalStockValue + p.dpPoaValue + p.fdrValue + p.unclearedCheques,
            securities,
            cash,
            0,
            p.commodityMarginBal + p.commodityBal,
            p.mcxMarginBal + p.mcxBal,
            p.bseMarginBal + p.bseBal,
            p.bankReceipts,
            p.capitalStockValue,
            p.dpPoaValue,
            p.fdrValue};
}

// Narrower than the deposit total: other-exchange margin, POA holdings, fixed deposits and
// uncleared cheques do not count here.
double tDaySum(const DepositParts& p, CapitalSign sign) {
    return p.ledgerBal + p.securityValue + p.cashMarginBal + p.capitalBal(sign) + p.capitalStockValue +
           p.capitalSecValue;
}

}  // namespace

// Session and request are held by reference and must outlive this object.
DepositWrite::DepositWrite(const Session& s, const DepositRequest& r, const schema::Table& margins)
    : s_(s), r_(r), margins_(s.table(margins)) {}

void DepositWrite::prepare(const Session& s) {
    db::Connection& c = s.db();
    QStringList columns{QStringLiteral("CLIENT VARCHAR2(10)"), QStringLiteral("MTM_T NUMBER(14,2)")};
    for (const Column& column : kDepositColumns)
        columns << QStringLiteral("%1 NUMBER(14,%2)").arg(QString::fromLatin1(column.name)).arg(column.places);
    c.dialect().replaceTempTable(c, kValues,
                                 db::parseColumnList(QLatin1Char('(') + columns.join(QStringLiteral(", ")) + u')'));
    // The UPDATEs look the table up by client for each margin row.
    c.execute(QStringLiteral("CREATE INDEX VT_DEPOSIT_VALUES_IDX ON %1 (CLIENT)").arg(kValues));
}

void DepositWrite::fill(const QString& clients, const ClientParts& parts, bool tDay) {
    db::Connection& c = s_.db();
    // Rows of an earlier pass would give a client two rows, and the scalar sub-selects need
    // exactly one.
    c.execute(QStringLiteral("DELETE FROM %1").arg(kValues));
    QStringList codes;
    {
        auto q = c.query(QStringLiteral("SELECT CLIENT FROM %1").arg(clients));
        while (q.next())
            codes << q.text(0);
    }
    QStringList columns{QStringLiteral("CLIENT")};
    if (tDay)
        columns << QStringLiteral("MTM_T");
    else
        for (const Column& column : kDepositColumns)
            columns << QString::fromLatin1(column.name);
    loader::TableWriter out(c, loader::TableName{{}, kValues}, columns);
    // A client without parts is still written, with default parts, so his margin rows do not keep
    // the figures of an earlier run.
    const DepositParts none;
    for (const QString& code : codes) {
        const auto found = parts.constFind(code);
        const DepositParts& p = found == parts.cend() ? none : found.value();
        out.text(code);
        if (tDay) {
            out.number(roundDecimal(tDaySum(p, r_.capitalSign), 2));
        } else {
            const QList<double> values = depositValues(p, r_.capitalSign);
            for (qsizetype i = 0; i < values.size(); ++i)
                out.number(roundDecimal(values[i], kDepositColumns[i].places));
        }
        out.endRow();
    }
    out.finish();
    c.dialect().analyzeWorkTable(c, kValues);
}

// A NULL file type is read as MG13, since NULL NOT IN (...) would drop the row. The client
// condition keeps the UPDATEs from setting other clients' columns to NULL.
QString DepositWrite::dayRows() const {
    return QStringLiteral(
               " WHERE WDATE = ? AND EXCHANGE = ? AND COALESCE(FILETYPE, ?) NOT IN (?, ?) "
               "AND CLIENTCD IN (SELECT V.CLIENT FROM %1 V)")
        .arg(kValues);
}

db::Params DepositWrite::dayParams() const {
    // In the order of the placeholders in dayRows(); a placeholder added to a SET part would have
    // to be bound before these.
    return {r_.marginDate, r_.exchange, QStringLiteral("MG13"), QStringLiteral("MG17"), QStringLiteral("MG16")};
}

void DepositWrite::deposits(const QString& clients, const ClientParts& parts) {
    fill(clients, parts, false);
    QStringList sets;
    for (const Column& column : kDepositColumns)
        sets << QStringLiteral("%1 = (SELECT V.%1 FROM %2 V WHERE V.CLIENT = %3.CLIENTCD)")
                    .arg(QString::fromLatin1(column.name), kValues, margins_);
    db::Connection& c = s_.db();
    c.execute(QStringLiteral("UPDATE %1 SET %2").arg(margins_, sets.join(QStringLiteral(", "))) + dayRows(),
              dayParams());
    c.execute(QStringLiteral("UPDATE %1 SET DEPOSITMARGIN = COALESCE(MARGIN, 0)").arg(margins_) + dayRows() +
                  QStringLiteral(" AND DEPOSITMARGIN > MARGIN"),
              dayParams());
}

void DepositWrite::tDay(const QString& clients, const ClientParts& parts) {
    fill(clients, parts, true);
    db::Connection& c = s_.db();
    c.execute(QStringLiteral("UPDATE %1 SET MTM_T = (SELECT V.MTM_T FROM %2 V WHERE V.CLIENT = %1.CLIENTCD)")
                      .arg(margins_, kValues) +
                  dayRows(),
              dayParams());
    // With margin 1000, deposit 900, loss 250 and MTM_T 0 the deposit becomes 1150, and the next
    // statement cuts it to 1000. The loss is added to what is stored, so deposits() must have
    // rewritten DEPOSITMARGIN first.
    c.execute(QStringLiteral("UPDATE %1 SET DEPOSITMARGIN = DEPOSITMARGIN + COALESCE(MTMLOSS, 0)").arg(margins_) +
                  dayRows() + QStringLiteral(" AND MTM_T >= 0 AND DEPOSITMARGIN < MARGIN"),
              dayParams());
    c.execute(QStringLiteral("UPDATE %1 SET DEPOSITMARGIN = MARGIN").arg(margins_) + dayRows() +
                  QStringLiteral(" AND DEPOSITMARGIN > MARGIN"),
              dayParams());
}

// Unlike dayRows(), this matches MG13 literally, so a row with a NULL file type is not touched.
void DepositWrite::ownAccountsAtMargin() {
    s_.db().execute(QStringLiteral("UPDATE %1 SET DEPOSITMARGIN = MARGIN WHERE WDATE = ? AND FILETYPE = ? AND "
                                   "EXCHANGE = ? AND SUBSTR(ACTUALCODE, 1, 3) = ? AND LENGTH(ACTUALCODE) > 3")
                        .arg(margins_),
                    {r_.marginDate, QStringLiteral("MG13"), r_.exchange, QStringLiteral("PRO")});
}

}  // namespace velto::margin
