/*
 * Imports a position file's exercises and assignments into the trade book. Lines are first staged;
 * only when none is bad are they copied to the book, where each new row gets a TRN_SLNO. Those
 * serials form the scope for every later step: finding clients, opening contracts, working out
 * quantities and adding the opposite trades. The order matters, since each step reads what the
 * earlier ones stored. prepare has to come before run.
 */
#include "FOimportPS03.h"

#include "ReverseCodes.h"
#include "TradeLines.h"

#include "common/Parameters.h"
#include "common/Rounding.h"
#include "masters/ContractName.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"
#include "trades/ImportSchema.h"
#include "trades/MissingContracts.h"
#include "trades/StagedTradeValidator.h"
#include "trades/TradeMultipliers.h"

#include <cmath>

namespace velto::trades {

namespace {

// The highest index readLine uses is 36, and it reads most fields with f[...] unchecked, so a line
// must reach it with at least 37 fields.
constexpr qsizetype kFields = 37;

// A missing or unreadable first field gives an invalid date, which readLine reports as a bad field
// and run treats as a file of another day.
QDate fileDate(const QStringList& fields) {
    return files::readDate(fields.value(0), files::DateForm::DdMonYy).valueOr(QDate());
}

// The serials of the day's exercises and assignments in the trade book.
QList<qint64> exerciseSerials(const Session& s, const QDate& day) {
    // Covers every exchange of the day. insertNewTrades calls it before and after its INSERT and
    // takes the difference.
    QList<qint64> serials;
    db::Query q = s.db().query(QStringLiteral("SELECT TRN_SLNO FROM %1 WHERE TRADE_DATE = ? AND TRADESTATUS IN "
                                              "('EX', 'AS') AND TRN_SLNO IS NOT NULL")
                                   .arg(s.table(tables::CUTRNMAST)),
                               {day});
    while (q.next())
        serials << q.integer(0);
    return serials;
}

// The new trades, of the clients of the "V" rows when the exchange has any,
// into the trade book; the serials of those written.
QList<qint64> insertNewTrades(Session& s, const ImportParams& p) {
    // The INSERT does not report the serials it used, so they are found by comparison: with 101
    // and 102 there before and 101 to 104 after, the new trades are 103 and 104.
    db::Connection& c = s.db();
    const QString book = s.table(tables::CUTRNMAST);
    const QString incoming = db::sqlIdentifier(StagingWriter::incomingTable());
    const QString branches = s.table(tables::CUBRANCHFILE);
    // An always true condition keeps both statements below valid when there is no filter; the
    // parameter list then stays empty, as there is no placeholder.
    QString taken = QStringLiteral("1 = 1");
    db::Params takenParams;
    if (c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE EXCHANGE = ? AND RECORDTYPE = 'V'").arg(branches),
                 {p.exchange})) {
        // One "V" row for the exchange is enough to turn the filter on. From then on a staged
        // trade whose ORGCLIENTID matches no such row's BRANCHCODE stays out of the book.
        taken = QStringLiteral(
                    "EXISTS (SELECT 1 FROM %1 B WHERE B.EXCHANGE = ? AND B.RECORDTYPE = 'V' AND "
                    "B.BRANCHCODE = I.ORGCLIENTID)")
                    .arg(branches);
        takenParams = {p.exchange};
    }
    // Both column lists come from the book's own columns in one order, so each value lands under
    // its own name and the incoming table must have the same columns. TRN_SLNO is left out because
    // the sequence supplies it.
    QStringList columns = c.dialect().columns(c, s.user, tables::CUTRNMAST.text());
    columns.removeAll(QStringLiteral("TRN_SLNO"));
    columns.removeAll(QLatin1String(db::kRowIdColumn));
    QStringList selected;
    for (const QString& column : columns)
        selected << QStringLiteral("I.") + column;
    // Counted under the same condition as the INSERT, because nextValuesSql is given the number of
    // rows that need a serial.
    const qint64 count =
        c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 I WHERE %2").arg(incoming, taken), takenParams).toLongLong();
    // Must be read before the INSERT, or the new serials would be taken for old ones.
    const QList<qint64> before = exerciseSerials(s, p.tradeDate);
    if (count > 0)
        c.execute(
            QStringLiteral("INSERT INTO %1 (%2, TRN_SLNO) SELECT %3, %4 FROM %5 I WHERE %6")
                .arg(book, columns.join(QStringLiteral(", ")), selected.join(QStringLiteral(", ")),
                     c.dialect().nextValuesSql(c, s.user, QStringLiteral("SYSDBSEQUENCE"), count), incoming, taken),
            takenParams);
    QList<qint64> written = exerciseSerials(s, p.tradeDate);
    written.removeIf([&](qint64 serial) { return before.contains(serial); });
    return written;
}

// Units and multiplier from the contract, now that every contract is there.
void completeFromContracts(Session& s, const TradeScope& scope, const QString& exchange) {
    const QString book = s.table(tables::CUTRNMAST);
    const QString contract = QStringLiteral("FROM %1 K WHERE K.CONTNAME = %2.SECURITYNAME AND K.EXCHANGE = ?")
                                 .arg(s.table(tables::CUCONTRACTS), book);
    // UNIT holds contracts and stays as it is; TRN_QTY becomes contracts times lot. A UNIT of -3
    // with a lot of 50 gives -150, and with no lot found the 1000 makes it -3000. MIN keeps the
    // subquery to one value when several contracts match. The exchange is bound twice, for the lot
    // and for the multiplier, ahead of the scope's parameters.
    s.db().execute(QStringLiteral("UPDATE %1 SET TRN_QTY = UNIT * COALESCE((SELECT MIN(K.MKTLOT) %2), 1000), "
                                  "MULTIPLIER = %3 WHERE %4")
                       .arg(book, contract,
                            storedMultiplierSql(masterMultiplierSql(
                                s, tables::CUCONTRACTS, book + QStringLiteral(".SECURITYNAME"), QStringLiteral("?"))),
                            scope.where()),
                   joined({{exchange}, {exchange}, scope.params()}));
}

// The client ids of the scope's trades that no rule gave a client.
QStringList unmappedClients(const Session& s, const TradeScope& scope) {
    QStringList unmapped;
    // Each client id is listed once, however many trades it has.
    db::Query q = s.db().query(QStringLiteral("SELECT DISTINCT T.ORGCLIENTID FROM %1 T WHERE %2 AND T.CLIENTCODE IS "
                                              "NULL ORDER BY 1")
                                   .arg(s.table(tables::CUTRNMAST), scope.where(QStringLiteral("T"))),
                               scope.params());
    while (q.next())
        unmapped << q.text(0) + QLatin1Char('\t');
    return unmapped;
}

// The member's opposite trade of each, on the broker code of the client's
// "V" row or the member's own clearing id.
void insertOpposites(Session& s, const TradeScope& scope, const QString& exchange, qsizetype trades) {
    db::Connection& c = s.db();
    const QString ownCode = GetOwnCmId(s, exchange);
    // Copied unchanged from the client's trade. Status, quantities, client and serial are set
    // separately in the INSERT, so they must not appear here as well.
    const QStringList mirrored{
        QStringLiteral("TRADE_DATE"), QStringLiteral("TRADENO"),      QStringLiteral("INSTRUMENT_TYPE"),
        QStringLiteral("SYMBOL"),     QStringLiteral("EXPIRYDATE"),   QStringLiteral("STRIKEPRICE"),
        QStringLiteral("OPTIONTYPE"), QStringLiteral("BOOKTYPE"),     QStringLiteral("BOOKTYPENAME"),
        QStringLiteral("MKT_TYPE"),   QStringLiteral("TRADEPRICE"),   QStringLiteral("NETPRICE"),
        QStringLiteral("TRADE_TIME"), QStringLiteral("ORDERNO"),      QStringLiteral("ORGCLIENTID"),
        QStringLiteral("TRN_BROK"),   QStringLiteral("SECURITYNAME"), QStringLiteral("EXCHANGE"),
        QStringLiteral("MULTIPLIER"), QStringLiteral("BROKFLAG")};
    QStringList from;
    for (const QString& column : mirrored)
        from << QStringLiteral("T.") + column;
    // A client's "EX" of -5 units and -250 quantity becomes an "AS" of 5 and 250. The statement
    // reads the table it writes to, but the scope holds the client trades' serials alone, so an
    // opposite is not mirrored again. With neither a broker code nor an own clearing id,
    // CLIENTCODE is null.
    c.execute(QStringLiteral("INSERT INTO %1 (%2, TRADESTATUS, TRN_QTY, UNIT, CLIENTCODE, TRN_SLNO) SELECT %3, "
                             "CASE WHEN T.TRADESTATUS = 'EX' THEN 'AS' ELSE 'EX' END, -T.TRN_QTY, -T.UNIT, "
                             "COALESCE((SELECT MIN(B.BROKERCODE) FROM %4 B WHERE B.RECORDTYPE = 'V' AND "
                             "B.EXCHANGE = ? AND B.BRANCHCODE = T.ORGCLIENTID), ?), %5 FROM %1 T WHERE %6")
                  .arg(s.table(tables::CUTRNMAST), mirrored.join(QStringLiteral(", ")), from.join(QStringLiteral(", ")),
                       s.table(tables::CUBRANCHFILE),
                       c.dialect().nextValuesSql(c, s.user, QStringLiteral("SYSDBSEQUENCE"), trades),
                       scope.where(QStringLiteral("T"))),
              joined({{exchange, ownCode.isEmpty() ? QVariant() : QVariant(ownCode)}, scope.params()}));
}

}  // namespace

// Dates and numbers are checked before the row is judged relevant, so a bad field is reported even
// on a row that would have been skipped.
files::Parsed<std::optional<StagedTrade>> FOimportPS03::readLine(const QStringList& f, const ImportParams& params) {
    const QDate day = fileDate(f);
    if (!day.isValid())
        return badField(0, QStringLiteral("\"%1\" is no date").arg(f.value(0)));
    const files::Parsed<QDate> expiry = files::readDate(f[10], files::DateForm::DdMonYy);
    if (!expiry)
        return badField(10, expiry.reason());
    // Strike, quantities and price are numbers and nothing else; a blank is 0.
    double strike = 0, exercised = 0, assigned = 0, settlement = 0, value = 0;
    // Pairs each field index with the variable it fills, so one loop reads them all and reports a
    // bad one under its own index.
    const std::pair<int, double*> numbers[] = {
        {11, &strike}, {26, &assigned}, {27, &exercised}, {32, &settlement}, {36, &value}};
    for (const auto& [index, number] : numbers) {
        const files::Parsed<double> read = files::numberOrBlank(f[index]);
        if (!read)
            return badField(index, read.reason());
        *number = *read;
    }
    // A row that expires on the trade date, or whose field 36 is zero or blank, is passed over
    // without an error.
    if (*expiry == params.tradeDate || value == 0)
        return std::optional<StagedTrade>();
    StagedTrade t;
    // Field 27 less field 26, in whole contracts; the sign sets the status below. With 2 in field
    // 27 and 5 in field 26 the result is -3 and "EX"; the other way round it is 3 and "AS". A half
    // goes to the even number, so 2.5 becomes 2.
    const double contracts = roundDecimal(exercised - assigned, 0, RoundingRule::HalfEven);
    // Every trade gets the same number, so it cannot tell rows apart; run follows its trades by
    // TRN_SLNO instead.
    t.tradeNo = t.orderNo = QStringLiteral("0");
    t.tradeDate = day;
    t.instrumentType = files::trimmedText(f[8]);
    t.symbol = files::trimmedText(f[9]);
    t.expiryDate = *expiry;
    t.strikePrice = strike;
    t.optionType = files::trimmedText(f[12]);
    // The size of the difference, whichever side is higher: a strike of 100 gives 12.5 against a
    // settlement of 112.5 or of 87.5.
    t.tradePrice = t.netPrice = roundDecimal(std::abs(strike - settlement), 6);
    t.tradeTime = QStringLiteral("00:00:00");
    // Both hold contracts for now; completeFromContracts multiplies the quantity by the lot once
    // the trade is in the book.
    t.quantity = t.units = contracts;
    t.tmId = files::trimmedText(f[5]);
    t.orgClientId = files::trimmedText(f[7]);
    // completeFromContracts finds the contract by this name, so it has to match CONTNAME.
    t.securityName = masters::contractName(t.instrumentType, t.symbol, t.expiryDate);
    t.bookType = QStringLiteral("RL");
    t.bookTypeName = QStringLiteral("03");
    t.marketType = QStringLiteral("01");
    t.tradeStatus = contracts < 0 ? QStringLiteral("EX") : QStringLiteral("AS");
    t.brokerageFlag = QStringLiteral("NN");
    t.brokerage = 0;
    t.exchange = params.exchange;
    return std::optional<StagedTrade>(std::move(t));
}

void FOimportPS03::prepare(ImportContext& context) {
    // The table name given to StagingWriter here must be the one run gives its writer.
    prepareSessionTables(context.session);
    StagingWriter::prepare(context.session, tables::CUTRNMAST.text());
}

ReaderResult FOimportPS03::run(ImportContext& context) {
    const ImportParams& p = context.params;
    Session& s = context.session;
    const auto caption = [&](const char* text) {
        if (context.caption)
            context.caption(QString::fromLatin1(text));
    };
    if (p.path.trimmed().isEmpty())
        return stoppedWith("Information", "Specify the file to import.");
    files::LineReader lines(p.path);
    files::Line line;
    // The date check takes the first line off the reader, which is why readTradeLines is handed
    // that line along with the reader. An empty file stops here.
    if (!lines.next(line))
        return stoppedWith("Message", files::otherDayText(p.path, QDate(), p.tradeDate));
    if (const QDate day = fileDate(line.text.split(QLatin1Char(','))); day != p.tradeDate)
        return stoppedWith("Message", files::otherDayText(p.path, day, p.tradeDate));

    caption("Checking Duplicate Trades");
    // Trades expiring on the trade date do not count as an earlier import, in line with readLine,
    // which passes such rows over.
    if (s.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE TRADE_DATE = ? AND TRADESTATUS IN ('EX', 'AS') AND "
                                     "(EXPIRYDATE IS NULL OR EXPIRYDATE <> TRADE_DATE)")
                          .arg(s.table(tables::CUTRNMAST)),
                      {p.tradeDate}))
        return stoppedWith("Validate", "Trade File Already Imported!");

    caption("Importing From File");
    ReaderResult result;
    StagingWriter writer(s, tables::CUTRNMAST.text(), p.tradeDate);
    readTradeLines(
        lines, line, kFields, [&](const QStringList& fields) { return readLine(fields, p); }, writer, result.badLines);
    // One bad line stops the run while the trades are only staged and the book is still unchanged.
    if (!result.badLines.isEmpty()) {
        result.message = badLinesMessage(result.badLines);
        result.impFlag = true;
        return result;
    }

    const QList<qint64> written = insertNewTrades(s, p);
    // Counts the clients' trades only; the opposite trades added at the end are not included.
    result.imported = written.size();
    if (context.counts)
        context.counts(result.imported, 0);
    // Limits all that follows to this run's serials, so older trades of the same day are left
    // alone.
    const TradeScope scope = TradeScope::rows(s, tables::CUTRNMAST, p.exchange, p.tradeDate, written);

    // The client by the import basis, then by the engine's rules.
    MasterLookup basis{QStringLiteral("CLIENTCODE"), s.table(tables::CUPARTYMST),
                       p.basis == ImportBasis::ActualCode ? QStringLiteral("PAR_CODE") : QStringLiteral("SHORTNM"),
                       QStringLiteral("PAR_CODE")};
    basis.byExchange = false;
    // A client already set is kept, and a trade without a client id is not looked up.
    basis.only = QStringLiteral("{T}.CLIENTCODE IS NULL AND {T}.ORGCLIENTID IS NOT NULL");
    fillFromMaster(s, scope, basis);
    caption("Opening New Contracts");
    // Has to come before completeFromContracts, which would otherwise find no lot for a new
    // contract and use 1000.
    OpenCont(s, scope);
    StagedTradeValidator(s, p, context.variants, context.caption).mapClients(scope);
    completeFromContracts(s, scope, p.exchange);

    if (const QStringList unmapped = unmappedClients(s, scope); !unmapped.isEmpty()) {
        // They are trades already: one without a client cannot stay.
        ValidationResult cancelled;
        cancelled.outcome = TransferOutcome::Cancelled;
        cancelled.message = QStringLiteral("Blank Client Code Exist! Transfer is Cancelled");
        cancelled.missing = unmapped;
        result.validation = cancelled;
        result.message = {QStringLiteral("Validate"), cancelled.message, ui::Icon::Information, ui::Buttons::Ok};
        result.impFlag = true;
        return result;
    }
    // Comes last because the opposites copy the finished quantity and multiplier, and so that a
    // cancelled run adds none.
    if (!written.isEmpty())
        insertOpposites(s, scope, p.exchange, written.size());
    // Reached only when no line was bad and every new trade has a client; the earlier returns do
    // not set it.
    result.completed = true;
    return result;
}

}  // namespace velto::trades
