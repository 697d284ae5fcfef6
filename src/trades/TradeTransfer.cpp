/*
 * Moves the staged trades of a scope into the trade book and the custodial book with INSERT ...
 * SELECT statements, then marks what was taken and counts what still waits. The public calls
 * differ in one flag and meet in one run, which builds a step object and calls its steps in a
 * fixed order. Early steps leave their results in that object: the routing filters, the rates, the
 * remark join and the waiting count. The inserts are assembled from these, so a step moved forward
 * would work on empty state. Filters and their bound values travel in pairs, and the values must
 * follow the order of the placeholders in the finished SQL.
 */
#include "TradeTransfer.h"

#include "RowIdRun.h"
#include "TradingExchange.h"
#include "common/Parameters.h"
#include "platform/db/Dialect.h"
#include "platform/db/Identifier.h"

namespace velto::trades {

namespace {

// A column of a trade-book row and the value the select gives it.
struct Column {
    // `params` holds the values for the placeholders inside `value`, in the order they stand
    // there. insert() strings them together in column order, so text and values must change
    // together.
    QString name;
    QString value;
    db::Params params = {};
};
using Columns = QList<Column>;

// Copied by both books and by the mirrors as well. A kind's own list must not repeat one of these,
// since an INSERT may name a column once.
const char* const kCopied[] = {"TRADENO",      "TRADE_DATE", "INSTRUMENT_TYPE", "SYMBOL",       "EXPIRYDATE",
                               "STRIKEPRICE",  "OPTIONTYPE", "TRADEPRICE",      "TRADE_TIME",   "BRANCHID",
                               "USERID",       "ORDERNO",    "ORGCLIENTID",     "SECURITYNAME", "BOOKTYPE",
                               "BOOKTYPENAME", "MKT_TYPE",   "OPENCLOSFLAG",    "NETPRICE",     "IMP_FLAG",
                               "TMID",         "MULTIPLIER"};

const QString kParties = QStringLiteral("VT_PARTIES");
// There is no ELSE, so an indicator other than '1' or '2' gives NULL in the mirror row.
const QString kSwapped = QStringLiteral("CASE T.BUYSELLIND WHEN '1' THEN '2' WHEN '2' THEN '1' END");
const QStringList kCrossPairs = {QStringLiteral("EURUSD"), QStringLiteral("GBPUSD"), QStringLiteral("USDJPY")};

// The columns of `names` copied from the staged row.
Columns copiedColumns(std::initializer_list<const char*> names) {
    Columns columns;
    for (const char* name : names)
        columns.append({QString::fromLatin1(name), QStringLiteral("T.") + QLatin1String(name)});
    return columns;
}

Columns copied() {
    Columns columns;
    for (const char* name : kCopied)
        columns.append({QString::fromLatin1(name), QStringLiteral("T.") + QLatin1String(name)});
    return columns;
}

// Raised by checks that run before the first insert, so a doubtful code stops the transfer before
// a trade is booked.
[[noreturn]] void ambiguous(const QString& what) {
    throw db::DbError(db::ora::SubqueryManyRows,
                      QStringLiteral("single-row subquery returns more than one row (%1)").arg(what));
}

// One INSERT ... SELECT: the staged rows of the scope that pass `filter`,
// each under the client code `code` gives it, with that client's settings.
struct RowKind {
    RowKind(QString intoBook, Columns taken) : book(std::move(intoBook)), columns(std::move(taken)) {}
    QString book;
    Columns columns;
    QString code = QStringLiteral("T.CLIENTCODE");
    db::Params codeParams{};
    // Has to be set before insert(), which writes it straight after an AND: left empty, the
    // statement would not parse.
    QString filter{};
    db::Params filterParams{};
    QString joins{};  // further joins, after the client's
    db::Params joinParams{};
    bool ownRows = false;  // `filter` takes the own rows
};

}  // namespace

// Nothing waiting counts as Transferred, even when nothing was taken. With 100 rows staged and 97
// taken, the 3 left give Incomplete, the message with "3" and their client codes in `missing`.
ValidationResult transferOutcome(const TransferCounts& counts) {
    ValidationResult result;
    result.transferred = counts.taken;
    result.waiting = counts.waiting;
    if (counts.waiting > 0) {
        result.outcome = TransferOutcome::Incomplete;
        result.message = QStringLiteral(
                             "%1 trade(s) could not be transferred and wait in the staging table! "
                             "Transfer is Incomplete")
                             .arg(counts.waiting);
        result.missing = counts.waitingCodes;
    } else {
        result.outcome = TransferOutcome::Transferred;
    }
    return result;
}

TradeTransfer::TradeTransfer(Session& s, const FirmVariants& variants, std::function<void(const QString&)> caption)
    : s_(s), variants_(variants), caption_(std::move(caption)) {}

// Creates the work table that gatherParties() empties and refills on each transfer; it has to
// exist before the first one. The index is not a unique one: it is the GROUP BY of the refill that
// keeps a code to one row.
void TradeTransfer::prepare(const Session& s) {
    db::Connection& c = s.db();
    c.dialect().replaceTempTable(
        c, kParties,
        db::parseColumnList(
            QStringLiteral("(PAR_CODE VARCHAR2(10), BRANCHIND VARCHAR2(10), RMCODE VARCHAR2(10), "
                           "CLIENT_STATECD VARCHAR2(10), DEALING_STATECD VARCHAR2(10), ROWS_OF_CODE NUMBER)")));
    c.execute(QStringLiteral("CREATE INDEX VT_PARTIES_IDX ON %1 (PAR_CODE)").arg(kParties));
}

TransferCounts TradeTransfer::transfer(const TradeScope& scope, const QString& counterCode, const QString& ownTmId) {
    return run(scope, counterCode, ownTmId, false);
}

// Runs the same steps with these differences: no reverse codes, ignored users or terminal remarks,
// routing by member id alone, and mirrors that are booked whatever NOT_CR_CONTRA says.
TransferCounts TradeTransfer::transferOld(const TradeScope& scope, const QString& counterCode, const QString& ownTmId) {
    return run(scope, counterCode, ownTmId, true);
}

namespace {

// Which waiting rows go where, on the columns of the alias that stands for {T}.
struct Routes {
    // The default of `skipped` matches no row, yet keeps the OR in markTaken() valid where a
    // routing has nothing to skip. It carries no bound values, so a filter put here must be
    // written with literals.
    QString own, custodial, skipped = QStringLiteral("1 = 0");
    db::Params ownParams, custodialParams;
};

// The same filter serves the selects, where the staged rows are called T, and the UPDATE, which
// has no alias and needs the table's own name. A {T} mark is also left alone by QString::arg,
// which a numbered one would not be.
QString on(QString filter, const QString& alias) { return filter.replace(QStringLiteral("{T}"), alias); }

// One transfer of a scope, step by step, in the order the statements run.
class TransferSteps {
public:
    // A blank counter code becomes a null value, so the COALESCE of a mirror ends in NULL instead
    // of a blank client code.
    TransferSteps(Session& s, const FirmVariants& variants, const std::function<void(const QString&)>& caption,
                  const TradeScope& scope, const QString& counterCode, bool old)
        : s_(s),
          c_(s.db()),
          variants_(variants),
          caption_(caption),
          scope_(scope),
          old_(old),
          day_(scope.sql(s)),
          branches_(s.table(tables::CUBRANCHFILE)),
          counterValue_(counterCode.trimmed().isEmpty() ? QVariant() : QVariant(counterCode.trimmed())),
          // Trades are booked under the clearing house from its start date on.
          clearing_(IsClearingStarted(s, scope.date)),
          house_(s.vars.clearingHouse),
          bookedExchange_(clearing_ ? house_ : scope.exchange),
          book_(s.table(tables::CUTRNMAST)),
          custodialBook_(s.table(tables::CUCTRNMAST)),
          ownRun_(c_, scope) {}

    void markReversedAndIgnored();
    void route(const QString& ownTmId);
    void gatherParties();
    void readCrossPairRates();
    void checkTerminalRemarks();
    void countWaiting();
    void insertOwnTrades();
    void insertMirrors();
    void insertCustodialTrades();
    void rateLateCrossPairs();
    TransferCounts markTaken();

private:
    qint64 insert(const RowKind& kind, bool anyRows = true);
    void insertOwn(RowKind& kind);
    void exchangeColumns(Columns& columns, bool withNew) const;
    void stamps(Columns& columns, bool dealing) const;
    static void negatedMirror(Columns& columns);
    void caption(const QString& text) const {
        if (caption_)
            caption_(text);
    }

    Session& s_;
    db::Connection& c_;
    const FirmVariants& variants_;
    // Held by reference, as are the session, the variants and the scope: they must outlive this
    // object, which run() keeps on its stack for one transfer.
    const std::function<void(const QString&)>& caption_;
    const TradeScope& scope_;
    const bool old_;
    const QString day_;
    const QString branches_;
    const QVariant counterValue_;
    // Members are initialised in the order of declaration, and bookedExchange_ reads clearing_ and
    // house_, so these two must stay above it.
    const bool clearing_;
    const QString house_;
    const QString bookedExchange_;
    const QString book_;
    const QString custodialBook_;
    Routes routes_;
    QMap<QString, QVariant> rates_;
    // Begins as an unfinished CASE. readCrossPairRates() adds the branches and the END, and must
    // do so once, before stamps() copies the column into a statement.
    Column refPrice_{QStringLiteral("REF_PRICE"), QStringLiteral("CASE T.SYMBOL")};
    bool remarks_ = false;
    QString remarkJoin_;
    db::Params remarkParams_;
    // Until countWaiting() sets it, the inserts see zero and return without booking anything.
    qint64 waiting_ = 0;
    bool custodialWaiting_ = false;
    RowIdRun ownRun_;
};

// Reverse codes and ignored users come with the trade-editing tables; an
// installation without them has none.
void TransferSteps::markReversedAndIgnored() {
    if (old_ || !variants_.reverseCodes)
        return;
    const db::Dialect& d = c_.dialect();
    if (d.tableExists(c_, s_.user, tables::CUREVERSE_CODE.text())) {
        // The EXISTS keeps rows without a rule as they are; without it the subquery would set
        // their REVERSECODE to NULL. If the client code's rule gives A and the user id's gives B,
        // the second pass overwrites A with B; with no rule for the user id, A stays.
        const QString reverse = s_.table(tables::CUREVERSE_CODE);
        // The user id's rule runs last, so that it wins over the client code's.
        for (const auto& [column, source] : {std::pair{"CODE", "ORGCLIENTID"}, std::pair{"USERID", "USERID"}})
            c_.execute(QStringLiteral("UPDATE %1 SET REVERSECODE = (SELECT MAX(R.REVERSE) FROM %2 R WHERE "
                                      "R.EXCHANGE = 'NSE' AND R.%3 = %1.%4) WHERE %5 AND EXISTS (SELECT 1 FROM %2 R "
                                      "WHERE R.EXCHANGE = 'NSE' AND R.%3 = %1.%4)")
                           .arg(day_, reverse, QLatin1String(column), QLatin1String(source), scope_.where()),
                       scope_.params());
    }
    if (d.tableExists(c_, s_.user, tables::IGNORE_USER.text()))
        c_.execute(QStringLiteral("UPDATE %1 SET IMP_FLAG = 'Y' WHERE %2 AND USERID IN (SELECT I.USERID FROM %3 I)")
                       .arg(day_, scope_.where(), s_.table(tables::IGNORE_USER)),
                   scope_.params());
}

void TransferSteps::route(const QString& ownTmId) {
    Routes& r = routes_;
    // Here the member id plays no part. A client without a row for this exchange matches neither
    // filter, so its trades stay waiting and are reported.
    if (!old_ && variants_.custodialRouting) {
        const QString fixes = s_.table(tables::CUPARTYMST_FIXES);
        r.own = QStringLiteral(
                    "{T}.CLIENTCODE IN (SELECT F.PARTY_CD FROM %1 F WHERE F.EXCHANGE = ? AND "
                    "(F.CUSTODIAN IS NULL OR F.CUSTODIAN = 'N'))")
                    .arg(fixes);
        r.ownParams.add(scope_.exchange);
        r.custodial = QStringLiteral(
                          "{T}.CLIENTCODE IN (SELECT F.PARTY_CD FROM %1 F WHERE F.EXCHANGE = ? AND "
                          "F.CUSTODIAN = 'Y')")
                          .arg(fixes);
        r.custodialParams.add(scope_.exchange);
    } else if (old_) {
        // An empty member id is taken by neither book.
        r.own = QStringLiteral("{T}.TMID = ?");
        r.custodial = QStringLiteral("{T}.TMID <> ?");
        r.ownParams.add(ownTmId);
        r.custodialParams.add(ownTmId);
    } else {
        // The NULL tests are spelled out because a comparison with NULL is never true. With the
        // own id 123, a row with TMID 123 or NULL goes to the own book and one with 456 to the
        // custodial book. A row with TMID 123 and a CPCODE passes both filters and is booked in
        // both. Status 17 or 19 closes the own book only; the custodial filter does not look at
        // the status.
        r.own = (ownTmId.isEmpty() ? QStringLiteral("{T}.TMID IS NULL")
                                   : QStringLiteral("({T}.TMID = ? OR {T}.TMID IS NULL)")) +
                QStringLiteral(" AND ({T}.TRADESTATUS IS NULL OR {T}.TRADESTATUS NOT IN ('17', '19'))");
        r.custodial = ownTmId.isEmpty()
                          ? QStringLiteral("({T}.TMID IS NOT NULL OR {T}.CPCODE IS NOT NULL)")
                          : QStringLiteral("(({T}.TMID IS NOT NULL AND {T}.TMID <> ?) OR {T}.CPCODE IS NOT NULL)");
        if (!ownTmId.isEmpty()) {
            r.ownParams.add(ownTmId);
            r.custodialParams.add(ownTmId);
        }
        // These rows are marked as taken without needing a book, so they do not make the transfer
        // incomplete.
        r.skipped = QStringLiteral("{T}.TRADESTATUS IN ('17', '19')");
    }
}

// The clients once, with their branch, relationship manager and GST state
// codes: the trade-book rows take them by one join on a unique code.
void TransferSteps::gatherParties() {
    // Taken for the exchange the trades are booked under, which is the clearing house once
    // clearing has started. MAX returns one row even when nothing matches, so the default may be
    // NULL.
    const QVariant defaultState =
        c_.scalar(QStringLiteral("SELECT MAX(DEF_STCODE) FROM %1 WHERE EXCHANGE = ?").arg(s_.table(tables::CUPARA)),
                  {bookedExchange_});
    // Refilled on each transfer, because the default state depends on the exchange of the run. A
    // client code that occurs twice still gives one row here, with the number of its clients in
    // ROWS_OF_CODE for the check below.
    c_.execute(QStringLiteral("DELETE FROM %1").arg(kParties));
    c_.execute(QStringLiteral("INSERT INTO %1 (PAR_CODE, BRANCHIND, RMCODE, CLIENT_STATECD, ROWS_OF_CODE) SELECT "
                              "M.PAR_CODE, MIN(M.BRANCHIND), MIN(M.RMCODE), COALESCE(MIN(M.GSTSTATECODE), ?), "
                              "COUNT(*) FROM %2 M WHERE M.PAR_CODE IS NOT NULL GROUP BY M.PAR_CODE")
                   .arg(kParties, s_.table(tables::CUPARTYMST)),
               {defaultState});
    // A code held by two clients would book its trades twice.
    if (const std::optional<db::Row> twice = c_.queryRow(
            QStringLiteral("SELECT MIN(P.PAR_CODE) FROM %1 P WHERE P.ROWS_OF_CODE > 1 AND EXISTS "
                           "(SELECT 1 FROM %2 T WHERE %3 AND T.CLIENTCODE = P.PAR_CODE) HAVING COUNT(*) > 0")
                .arg(kParties, day_, scope_.where(QStringLiteral("T"))),
            scope_.params()))
        ambiguous(QStringLiteral("clients of the code %1").arg(twice->text(0)));
    // A branch without a state code gets the default, but a client whose branch is not in the
    // table keeps a NULL dealing state, since the outer EXISTS passes over it.
    c_.execute(
        QStringLiteral("UPDATE %1 SET DEALING_STATECD = (SELECT COALESCE(MIN(B.STCODE), ?) FROM %2 B "
                       "WHERE B.CODE = %1.BRANCHIND) WHERE EXISTS (SELECT 1 FROM %2 B WHERE B.CODE = %1.BRANCHIND)")
            .arg(kParties, s_.table(tables::BRANCHMST)),
        {defaultState});
    c_.dialect().refreshStatistics(c_, {}, kParties);
}

// The reference rates of the cross pairs on the day, once.
void TransferSteps::readCrossPairRates() {
    // The symbols in this IN list repeat kCrossPairs. A pair added there alone would be bound with
    // a null rate; one added here alone would reach rateLateCrossPairs() but not the new rows.
    db::Query q = c_.query(QStringLiteral("SELECT SYMB, MAX(REF_RATE) FROM %1 WHERE TRDATE = ? AND SYMB IN "
                                          "('EURUSD', 'GBPUSD', 'USDJPY') GROUP BY SYMB")
                               .arg(s_.table(tables::RBIREFRATE)),
                           {scope_.date});
    while (q.next())
        rates_.insert(q.text(0), q.value(1));
    for (const QString& pair : kCrossPairs) {
        refPrice_.value += QStringLiteral(" WHEN ? THEN CAST(? AS NUMERIC)");
        // A pair without a rate that day binds NULL, so the trade is booked with no REF_PRICE and
        // can be rated by a later run. The cast gives the bound value a type even when it is null.
        refPrice_.params.add(pair).add(rates_.value(pair));
    }
    refPrice_.value += QStringLiteral(" END");
}

// The terminal's remark, for one firm: of the terminal rows of the run's
// exchange by user id and CTCL key, at most one may give it.
void TransferSteps::checkTerminalRemarks() {
    remarks_ = !old_ && variants_.terminalRemarks;
    if (!remarks_)
        return;
    // Terminal and trade are compared on the same leading part of CTCLID: on BSE the first 13
    // characters, elsewhere the first 12. Two terminal rows of one user that differ only after
    // that count as two for one key.
    const int length = scope_.exchange == QLatin1String("BSE") ? 13 : 12;
    const auto ctclKey = [&](const char* alias) {
        return QStringLiteral("SUBSTR(%1.CTCLID, 1, %2)").arg(QLatin1String(alias)).arg(length);
    };
    const QString terminals =
        QStringLiteral(
            "(SELECT B.BRANCHCODE, %1 AS CTCLKEY, COUNT(*) AS ROWS_OF_KEY, MAX(LENGTH(B.REMARKS)) AS "
            "LONGEST, MIN(B.REMARKS) AS REMARKS FROM %2 B WHERE B.REMARKS IS NOT NULL AND "
            "B.EXCHANGE = ? AND B.BRANCHCODE IS NOT NULL AND B.CTCLID IS NOT NULL "
            "GROUP BY B.BRANCHCODE, %1)")
            .arg(ctclKey("B"), branches_);
    // Looks only at terminals that an own trade of this scope would match, so route() must have
    // run. The exchange is bound first because the derived table stands first in the statement.
    db::Query faults = c_.query(
        QStringLiteral("SELECT R.BRANCHCODE, R.ROWS_OF_KEY FROM %1 R WHERE (R.ROWS_OF_KEY > 1 OR R.LONGEST > 6) "
                       "AND EXISTS (SELECT 1 FROM %2 T WHERE %3 AND (%4) AND T.USERID = R.BRANCHCODE AND "
                       "%5 = R.CTCLKEY)")
            .arg(terminals, day_, scope_.where(QStringLiteral("T")), on(routes_.own, QStringLiteral("T")),
                 ctclKey("T")),
        joined({{scope_.exchange}, scope_.params(), routes_.ownParams}));
    if (faults.next()) {
        const QString userId = faults.text(0);
        // A key held twice is reported before an overlong remark. Two rows give the ambiguity
        // error, whatever their length; a single remark of 7 characters gives the size error, as 6
        // is the most accepted.
        if (faults.integer(1) > 1)
            ambiguous(QStringLiteral("terminal remarks of the user id %1").arg(userId));
        throw db::DbError(
            db::ora::ValueTooLarge,
            QStringLiteral("value too large for column REMARK (the remark of the user id %1)").arg(userId));
    }
    // Stays empty for firms without remarks, and insertOwn() then adds no join. The check above
    // leaves at most one terminal row per matching own trade, so this join cannot multiply the
    // trades.
    remarkJoin_ =
        QStringLiteral("LEFT JOIN %1 R ON R.BRANCHCODE = T.USERID AND R.CTCLKEY = %2").arg(terminals, ctclKey("T"));
    remarkParams_.add(scope_.exchange);
}

// Each row kind takes some of the waiting rows: serials are drawn for at
// most that many (an embedded database reserves them all at once). Most
// days have no custodial trade, and their two statements would each read
// the whole day for nothing.
void TransferSteps::countWaiting() {
    // One pass over the scope gives the total, the custodial rows and whatever ownRun_ asks for
    // from the third column on. The sum is NULL when the scope is empty; the total of zero then
    // already stops the inserts.
    const db::Row waitingRows = c_.singleRow(
        QStringLiteral("SELECT COUNT(*), SUM(CASE WHEN %1 THEN 1 ELSE 0 END)%2 FROM %3 T WHERE %4")
            .arg(on(routes_.custodial, QStringLiteral("T")), ownRun_.columns(on(routes_.own, QStringLiteral("T"))),
                 day_, scope_.where(QStringLiteral("T"))),
        joined({routes_.custodialParams, ownRun_.params(routes_.ownParams), scope_.params()}));
    waiting_ = waitingRows.integer(0);
    custodialWaiting_ = waitingRows.integer(1) > 0;
    ownRun_.read(waitingRows, 2);
}

// The columns every row kind shares.
void TransferSteps::exchangeColumns(Columns& columns, bool withNew) const {
    if (clearing_)
        columns.append({QStringLiteral("EXCHANGE"), QStringLiteral("?"), {house_}});
    else
        columns.append({QStringLiteral("EXCHANGE"), QStringLiteral("T.EXCHANGE")});
    if (withNew)
        columns.append(
            {QStringLiteral("EXCH_NEW"), clearing_ ? QStringLiteral("T.EXCHANGE") : QStringLiteral("T.EXCH_NEW")});
}

// Stamps of the trade book: GST state codes, reference price, remark.
void TransferSteps::stamps(Columns& columns, bool dealing) const {
    columns.append({QStringLiteral("CLIENT_STATECD"), QStringLiteral("P.CLIENT_STATECD")});
    if (dealing)
        columns.append({QStringLiteral("DEALING_STATECD"), QStringLiteral("P.DEALING_STATECD")});
    columns.append(refPrice_);
    // Refers to alias R, which exists only through the join insertOwn() adds. A kind that goes
    // directly to insert() must not take these stamps while remarks are on.
    if (remarks_) {
        const QString effective = clearing_ ? QStringLiteral("T.EXCHANGE") : tradingExchangeSql(QStringLiteral("T"));
        columns.append({QStringLiteral("REMARK"),
                        QStringLiteral("CASE WHEN %1 = ? THEN R.REMARKS END").arg(effective),
                        {scope_.exchange}});
    }
}

// Turns a trade with quantity 50 and indicator '1' into one with -50 and '2', with no brokerage
// and under the code the kind computed. The five columns set here must not also be copied from the
// staged row.
void TransferSteps::negatedMirror(Columns& columns) {
    columns.append({QStringLiteral("TRN_QTY"), QStringLiteral("-T.TRN_QTY")});
    columns.append({QStringLiteral("TRN_BROK"), QStringLiteral("0")});
    columns.append({QStringLiteral("BROKROUND"), QStringLiteral("0")});
    columns.append({QStringLiteral("BUYSELLIND"), kSwapped});
    columns.append({QStringLiteral("CLIENTCODE"), QStringLiteral("T.BOOK_CODE")});
}

// `anyRows` false: the kind takes none, but its block of serials is
// reserved all the same, so that what is drawn after it is unchanged.
qint64 TransferSteps::insert(const RowKind& kind, bool anyRows) {
    if (waiting_ == 0)
        return 0;
    // Scope values come before filter values because the WHERE clause names the scope first.
    const db::Params whereParams = joined({scope_.params(), kind.filterParams});
    const QString rows =
        QStringLiteral("FROM %1 T WHERE %2 AND %3").arg(day_, scope_.where(QStringLiteral("T")), kind.filter);
    QStringList names, values;
    db::Params params;
    for (const Column& column : kind.columns) {
        names << column.name;
        values << column.value;
        params = joined({params, column.params});
    }
    names << QStringLiteral("TRN_SLNO");
    // Asks for a number for each waiting row, not for each row this kind will insert. It stands
    // before the `anyRows` test so that the reservation happens in both cases.
    QString serials = c_.dialect().nextValuesSql(c_, s_.user, QStringLiteral("SYSDBSEQUENCE"), waiting_);
    if (!anyRows)
        return 0;
    // The rowid is given a name in the inner select because the outer one reads a derived table
    // and can reach it only under that name.
    const QString scanId = kind.ownRows && ownRun_.numbers(serials, QStringLiteral("T.VT_SCAN_ID"))
                               ? QStringLiteral(", T.rowid AS VT_SCAN_ID")
                               : QString();
    values << serials;
    // The inner select works out BOOK_CODE once, so the client join and a mirror's CLIENTCODE can
    // both use it. The join is a LEFT one: a code without a client is still booked, with NULL in
    // the client's columns. The bound values follow the text: column values, code, WHERE, further
    // joins.
    return c_.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM (SELECT T.*, %4 AS BOOK_CODE%8 %5) T "
                                     "LEFT JOIN %6 P ON P.PAR_CODE = T.BOOK_CODE %7")
                          .arg(kind.book, names.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")),
                               kind.code, rows, kParties, kind.joins, scanId),
                      joined({params, kind.codeParams, whereParams, kind.joinParams}));
}

// A kind of the own rows: with the terminal's remark where the firm has it.
void TransferSteps::insertOwn(RowKind& kind) {
    kind.filter = on(routes_.own, QStringLiteral("T"));
    kind.filterParams = routes_.ownParams;
    kind.ownRows = true;
    kind.joins = remarkJoin_;
    kind.joinParams = remarkParams_;
    insert(kind);
}

void TransferSteps::insertOwnTrades() {
    RowKind ownRows{book_, copied()};
    ownRows.columns += copiedColumns(
        {"TRN_QTY", "CLIENTCODE", "TRADESTATUS", "TRN_BROK", "BROKROUND", "BUYSELLIND", "ORDER_TIME", "UNIT"});
    if (!old_) {
        ownRows.columns += copiedColumns({"CTCLID", "REVERSECODE", "APFLAG", "CPCODE"});
        ownRows.columns.append({QStringLiteral("BRCODE"), QStringLiteral("P.BRANCHIND")});
        ownRows.columns.append({QStringLiteral("RM_CODE"), QStringLiteral("P.RMCODE")});
    }
    exchangeColumns(ownRows.columns, true);
    stamps(ownRows.columns, !old_);
    insertOwn(ownRows);
}

// Mirror rows on the counter account.
void TransferSteps::insertMirrors() {
    // Leaves before insert(), so suppressed mirrors reserve no serials either.
    if (!old_ && GetNotCrContra(s_) == QLatin1String("Y"))
        return;
    caption(QStringLiteral("Importing Exchange Trades"));
    RowKind mirror{book_, copied()};
    mirror.columns += copiedColumns({"TRADESTATUS", "ORDER_TIME"});
    negatedMirror(mirror.columns);
    if (old_) {
        mirror.columns.append({QStringLiteral("UNIT"), QStringLiteral("-T.UNIT")});
        // Three sources for the counter account, with the counter code as the last resort in each:
        // the terminal's broker code by user id, the broker code of a 'V' record by the original
        // client id, or the reverse code set by markReversedAndIgnored(). The client join then
        // uses this code, so state codes on a mirror are those of the counter account.
        mirror.code = QStringLiteral(
                          "COALESCE((SELECT MIN(B.BROKERCODE) FROM %1 B WHERE B.RECORDTYPE IS NULL "
                          "AND B.BRANCHCODE = T.USERID), ?)")
                          .arg(branches_);
    } else if (variants_.validCodeMirrors) {
        mirror.columns += copiedColumns({"CTCLID", "CPCODE"});
        mirror.code = QStringLiteral(
                          "COALESCE((SELECT MIN(B.BROKERCODE) FROM %1 B WHERE B.RECORDTYPE = 'V' "
                          "AND B.BRANCHCODE = T.ORGCLIENTID), ?)")
                          .arg(branches_);
    } else {
        mirror.columns.append({QStringLiteral("UNIT"), QStringLiteral("-T.UNIT")});
        mirror.columns += copiedColumns({"CTCLID", "APFLAG", "CPCODE"});
        mirror.code = QStringLiteral("COALESCE(T.REVERSECODE, ?)");
    }
    mirror.codeParams = {counterValue_};
    exchangeColumns(mirror.columns, true);
    stamps(mirror.columns, false);
    insertOwn(mirror);
}

// Custodial trades and their mirrors, whatever NOT_CR_CONTRA says.
void TransferSteps::insertCustodialTrades() {
    caption(old_ ? QStringLiteral("Importing Custodian Trades") : QStringLiteral(" Importing Custodian Trades "));
    // The old transfer keeps the staged status; the current one writes '11' on the trade and on
    // its mirror.
    const QString custodialStatus = old_ ? QStringLiteral("T.TRADESTATUS") : QStringLiteral("'11'");
    RowKind custodialRows{custodialBook_, copied()};
    custodialRows.columns += copiedColumns({"TRN_QTY", "CLIENTCODE", "TRN_BROK", "BROKROUND", "BUYSELLIND", "UNIT"});
    custodialRows.columns.append({QStringLiteral("TRADESTATUS"), custodialStatus});
    if (!old_) {
        custodialRows.columns += copiedColumns({"APFLAG", "CPCODE"});
        custodialRows.columns.append({QStringLiteral("BRCODE"), QStringLiteral("P.BRANCHIND")});
        custodialRows.columns.append({QStringLiteral("RM_CODE"), QStringLiteral("P.RMCODE")});
    }
    exchangeColumns(custodialRows.columns, !old_);
    custodialRows.filter = on(routes_.custodial, QStringLiteral("T"));
    custodialRows.filterParams = routes_.custodialParams;
    // The flag from countWaiting() spares the statement when no row is custodial, while the
    // serials are still reserved.
    insert(custodialRows, custodialWaiting_);

    RowKind custodialMirror{custodialBook_, copied()};
    negatedMirror(custodialMirror.columns);
    custodialMirror.columns.append({QStringLiteral("UNIT"), QStringLiteral("-T.UNIT")});
    custodialMirror.columns.append({QStringLiteral("TRADESTATUS"), custodialStatus});
    if (!old_)
        custodialMirror.columns += copiedColumns({"APFLAG", "CPCODE"});
    exchangeColumns(custodialMirror.columns, !old_);
    // The custodial mirror goes straight to the counter code; reverse codes and broker codes are
    // not consulted.
    custodialMirror.code = QStringLiteral("?");
    custodialMirror.codeParams = {counterValue_};
    custodialMirror.filter = on(routes_.custodial, QStringLiteral("T"));
    custodialMirror.filterParams = routes_.custodialParams;
    insert(custodialMirror, custodialWaiting_);
}

// A cross pair booked before the bank's rate of the day was entered
// holds none: every unposted trade of the day and exchange takes it now,
// so that its brokerage and bill are worked out in rupees.
void TransferSteps::rateLateCrossPairs() {
    QString rated;
    db::Params ratedParams;
    for (auto it = rates_.cbegin(); it != rates_.cend(); ++it) {
        // A missing rate is left out, so it can never replace a REF_PRICE already booked.
        if (it.value().isNull())
            continue;
        rated += QStringLiteral(" WHEN ? THEN CAST(? AS NUMERIC)");
        ratedParams.add(it.key()).add(it.value());
    }
    if (rated.isEmpty())
        return;
    const QString rate = QStringLiteral("CASE SYMBOL%1 END").arg(rated);
    // The rate expression occurs three times, hence its values are bound three times, with date
    // and exchange after the first. The IS NOT NULL test leaves out symbols that are not rated
    // pairs, and the last test leaves out rows that already hold the rate. Only the trade book is
    // updated, including rows of earlier transfers.
    c_.execute(QStringLiteral("UPDATE %1 SET REF_PRICE = %2 WHERE TRADE_DATE = ? AND POSTINGFLAG IS NULL AND "
                              "%3 = ? AND %2 IS NOT NULL AND (REF_PRICE IS NULL OR REF_PRICE <> %2)")
                   .arg(book_, rate, tradingExchangeSql()),
               joined({ratedParams, {scope_.date, scope_.exchange}, ratedParams, ratedParams}));
}

// Marked: what a step took, and what is skipped by design.
TransferCounts TransferSteps::markTaken() {
    TransferCounts counts;
    // The three filters are joined by OR in one UPDATE, so a row booked in both books is marked
    // and counted once. The count is of staged rows, not of booked ones: an own trade and its
    // mirror count as one.
    const QString taken =
        on(QStringLiteral("(%1) OR (%2) OR (%3)").arg(routes_.own, routes_.custodial, routes_.skipped), day_);
    QString set = QStringLiteral("IMP_FLAG = 'Y'");
    db::Params setParams;
    if (clearing_) {
        // Both assignments read the row as it was before the UPDATE, so EXCH_NEW receives the
        // original exchange and not the clearing house.
        set += QStringLiteral(", EXCH_NEW = EXCHANGE, EXCHANGE = ?");
        setParams.add(house_);
    }
    counts.taken =
        c_.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 AND (%4)").arg(day_, set, scope_.where(), taken),
                   joined({setParams, scope_.params(), routes_.ownParams, routes_.custodialParams}));

    // A marked row has left the waiting rows; a row set keeps its rows whatever their mark.
    counts.waiting =
        scope_.rowSet
            ? c_.scalar(
                    QStringLiteral("SELECT COUNT(*) FROM %1 T WHERE %2").arg(day_, scope_.where(QStringLiteral("T"))),
                    scope_.params())
                  .toLongLong()
            : waiting_ - counts.taken;
    if (counts.waiting > 0) {
        db::Query codes = c_.query(QStringLiteral("SELECT DISTINCT T.CLIENTCODE FROM %1 T WHERE %2 ORDER BY 1")
                                       .arg(day_, scope_.where(QStringLiteral("T"))),
                                   scope_.params());
        while (codes.next())
            counts.waitingCodes << codes.text(0);
    }
    return counts;
}

}  // namespace

// The checks that can refuse a scope come before the first insert, and the marking comes last
// because it changes the rows the inserts select. Nothing here undoes earlier steps when a later
// one throws; that is left to the caller.
TransferCounts TradeTransfer::run(const TradeScope& scope, const QString& counterCode, const QString& ownTmId,
                                  bool old) {
    TransferSteps steps(s_, variants_, caption_, scope, counterCode, old);
    steps.markReversedAndIgnored();
    steps.route(ownTmId);
    steps.gatherParties();
    steps.readCrossPairRates();
    steps.checkTerminalRemarks();
    steps.countWaiting();
    steps.insertOwnTrades();
    steps.insertMirrors();
    steps.insertCustodialTrades();
    steps.rateLateCrossPairs();
    return steps.markTaken();
}

}  // namespace velto::trades
