/*
 * Builds the rows and queries behind the printed contract notes. For the pre-printed notes, the
 * day's notes, ledger lines and STT are read into hashes keyed by client, and one pass over the
 * trades joins them into rows. The standard report and the firm layouts leave that joining to SQL.
 * Parameters bind by position, so a helper that returns a condition adds its values in the same
 * call, and callers must call the helpers in the order in which their texts stand in the
 * statement.
 */
#include "ContractNoteReport.h"

#include "NoteNumbers.h"
#include "common/ContractMultiplier.h"
#include "common/Parameters.h"
#include "platform/db/Dialect.h"
#include "platform/numbers/Decimal.h"

#include <cmath>

namespace velto::contracts {

namespace {

// COALESCE lets a trade without a status through: NULL NOT IN (...) is NULL, not true, and the
// WHERE would drop the row.
const QString kNotForwarded = QStringLiteral("COALESCE(t.TRADESTATUS, ' ') NOT IN ('BF', 'CF')");

// The main window's branch filter, on the client master `m`.
QString userBranchFilter(const NoteReportRequest& r, db::Params& params) {
    if (r.userFlag == QLatin1String("BRANCH")) {
        params.add(r.branchName);
        return QStringLiteral(" AND m.BRANCHIND = ?");
    }
    if (r.userFlag == QLatin1String("SUBBRANCH")) {
        params.add(r.subBranchName);
        return QStringLiteral(" AND m.SUBBRANCHIND = ?");
    }
    // A user flag other than these two adds neither a condition nor a parameter.
    return {};
}

// The main window's branch filter and the one client of the pre-printed notes.
QString clientFilter(const NoteReportRequest& r, db::Params& params) {
    // The branch comes first in both the text and the parameters; with the client added before it,
    // the two values would bind to each other's columns.
    QString where = userBranchFilter(r, params);
    if (!r.fromClient.isEmpty()) {
        where += QStringLiteral(" AND t.CLIENTCODE = ?");
        params.add(r.fromClient);
    }
    return where;
}

// A client range given in both boxes.
QString clientRange(const Session& s, const NoteReportRequest& r, db::Params& params) {
    // One filled box alone gives no condition at all, not a range open at one end.
    if (r.fromClient.isEmpty() || r.toClient.isEmpty())
        return {};
    params.add(r.fromClient).add(r.toClient);
    // The bounds go through binaryText as the ORDER BY of standardQuery does, so the range and the
    // sorting follow the same comparison.
    return QStringLiteral(" AND %1 >= ? AND %1 <= ?").arg(s.db().dialect().binaryText(QStringLiteral("t.CLIENTCODE")));
}

// The member, the dealing branch and the client, as both the standard report
// and the firm layouts head a note.
const QString kHeadColumns = QStringLiteral(
    "b.NAME AS BRNAME, b.ADD1 AS BRADD1, b.ADD2 AS BRADD2, b.ADD3 AS BRADD3, b.ADD4 AS BRADD4, "
    "b.PHNOS AS BRPHNOS, a.COMPANY AS COMPANY, a.ADD1 AS COMPADD1, a.ADD2 AS COMPADD2, a.ADD3 AS COMPADD3, "
    "a.ADD4 AS COMPADD4, a.COSEBIREGNNO AS COSEBIREGNNO, a.AUTHSIGN1 AS AUTHSIGN1, a.AUTHSIGN2 AS AUTHSIGN2, "
    "a.AUTHSIGN3 AS AUTHSIGN3, a.AUTHSIGN4 AS AUTHSIGN4, a.NSETRDID AS NSETRDID, m.PAR_CODE AS PAR_CODE, "
    "m.PAR_NAME AS PAR_NAME, m.PAR_ADD1 AS PAR_ADD1, m.PAR_ADD2 AS PAR_ADD2, m.ITAXNO AS ITAXNO, "
    "m.PAR_ADD3 AS PAR_ADD3, m.PAR_ADD4 AS PAR_ADD4, c.PDATE AS PDATE, c.CONTNO AS CONTNO, t.ORDERNO AS ORDERNO, "
    "t.ORDER_TIME AS ORDER_TIME, t.TRADENO AS TRADENO, t.TRADE_TIME AS TRADE_TIME, "
    "t.SECURITYNAME AS SECURITYNAME, t.TRN_QTY AS TRN_QTY");

// What the ledger holds of a client's day, as the pre-printed notes show it.
struct DayLedger {
    // Taken from the STAX of the ETAX lines by bill kind: CEXP, OPEX, CDLY and OPTD, in the order
    // of these fields.
    double fstax = 0, opstax = 0, stax2 = 0, stax3 = 0;  // service tax lines of the bill kinds
    // Taken from the WNSETAX of the client's own lines, for bills that begin OPTDLY, CDLY, CEXP
    // and OPEX, in the order of these fields.
    double optionCharges = 0, futureCharges = 0, expiryCharges = 0, exerciseCharges = 0;
    // Credits of the stamp duty account plus debits whose NARR begins "OTH".
    double otherCharges = 0;  // other charges and stamp duty
};

// Adds each ledger line to a client's totals. Lines of ETAX and of the stamp duty account name
// their client in ETAX_CLIENT; other lines belong to their own party. The query accepts a match on
// either date, so the loop tests each date again. A client's line with bill "CDLY7", WNSETAX 40,
// DEBIT 15 and a NARR beginning "OTH", both dates on the day, adds 40 to futureCharges and 15 to
// otherCharges.
QHash<QString, DayLedger> dayLedgers(const Session& s, const QDate& day, const QString& stampDutyAc) {
    QHash<QString, DayLedger> out;
    auto q = s.db().query(QStringLiteral("SELECT PARTY_CD, ETAX_CLIENT, TR_DATE, VALUE_DATE, BILLNO, NARR, DEBIT, "
                                         "CREDIT, STAX, WNSETAX FROM %1 WHERE TR_DATE = ? OR VALUE_DATE = ?")
                              .arg(s.table(tables::PARTYTRN)),
                          {day, day});
    static const QStringList billKinds{QStringLiteral("CDLY"), QStringLiteral("OPTD"), QStringLiteral("OPEX"),
                                       QStringLiteral("CEXP")};
    while (q.next()) {
        const QString party = q.text(0);
        const QString billNo = q.text(4);
        // Four characters tell the kind, so "OPTDLY7" counts as "OPTD" in the tax and stamp duty
        // branches.
        const QString kind = billNo.left(4);
        const double stax = q.number(8), charges = q.number(9);
        if (q.date(2) == day) {
            if (party == QLatin1String("ETAX")) {
                // The index operator creates a zeroed entry at a client's first line, so the sums
                // need no setup.
                DayLedger& l = out[q.text(1)];
                if (kind == QLatin1String("CEXP"))
                    l.fstax += stax;
                else if (kind == QLatin1String("OPEX"))
                    l.opstax += stax;
                else if (kind == QLatin1String("CDLY"))
                    l.stax2 += stax;
                else if (kind == QLatin1String("OPTD"))
                    l.stax3 += stax;
            } else if (!stampDutyAc.isEmpty() && party == stampDutyAc) {
                // Stamp duty counts by its credit, and only for the four bill kinds; credits on
                // other bills of the account are passed over.
                if (billKinds.contains(kind))
                    out[q.text(1)].otherCharges += q.number(7);
            } else {
                DayLedger& l = out[party];
                if (billNo.startsWith(QLatin1String("OPTDLY")))
                    l.optionCharges += charges;
                if (kind == QLatin1String("CDLY"))
                    l.futureCharges += charges;
                else if (kind == QLatin1String("CEXP"))
                    l.expiryCharges += charges;
                else if (kind == QLatin1String("OPEX"))
                    l.exerciseCharges += charges;
            }
        }
        // Stands outside the TR_DATE test, so a line booked on another day still counts when its
        // value date is this day.
        if (q.date(3) == day && q.text(5).startsWith(QLatin1String("OTH")))
            out[party].otherCharges += q.number(6);
    }
    return out;
}

// Sums over all exchanges in the table. A client without such records has no entry, and the lookup
// by value() then gives 0.
QHash<QString, double> dayStt(const Session& s, const QDate& day) {
    QHash<QString, double> out;
    auto q = s.db().query(QStringLiteral("SELECT CLIENTCODE, SUM(TOTALSTT) FROM %1 WHERE STTDATE = ? AND "
                                         "RECORDTYPE = '20' GROUP BY CLIENTCODE")
                              .arg(s.table(tables::STTFILEFO)),
                          {day});
    while (q.next())
        out.insert(q.text(0), q.number(1));
    return out;
}

struct Note {
    QString number;
    QDate day;
};

// The day's notes by client and exchange ("" for those of the pre-printed
// numbering, which carry none).
QHash<QString, QHash<QString, Note>> dayNotes(const Session& s, const QDate& day) {
    // If a client has two notes for one exchange, the row read last replaces the earlier one.
    QHash<QString, QHash<QString, Note>> out;
    auto q = s.db().query(QStringLiteral("SELECT PARTY_CD, EXCHANGE, CONTNO, PDATE FROM %1 WHERE PDATE = ?")
                              .arg(s.table(tables::CUPARTYCONT)),
                          {day});
    while (q.next())
        out[q.text(0)].insert(q.text(1), {q.text(2), q.date(3)});
    return out;
}

double money(double value) { return roundDecimal(value, 2); }

}  // namespace

// Makes one row for each trade of request.from that passes the tests in the loop. The request's
// exchange picks the service tax rate and the stamp duty account but does not narrow the trades,
// so a client's futures and options of every exchange come out together.
report::ReportData prePrintedData(const Session& s, const NoteReportRequest& request) {
    const QDate day = request.from;
    // From per cent to a fraction: a rate of 10 becomes 0.1, so brokerage of 250 carries 25.00 of
    // tax.
    const double staxRate = GetStaxRate(s, day, request.exchange) / 100;
    // Without a parameter row or an account this is empty, and dayLedgers then skips its stamp
    // duty branch.
    const QString stampDutyAc =
        s.db()
            .scalar(QStringLiteral("SELECT STAMPDUTYCONTROL FROM %1 WHERE EXCHANGE = ?").arg(s.table(tables::CUPARA)),
                    {request.exchange})
            .toString();
    const auto notes = dayNotes(s, day);
    const auto ledgers = dayLedgers(s, day, stampDutyAc);
    const auto stt = dayStt(s, day);

    // The day fills the first placeholder of the WHERE; clientFilter appends its values behind it,
    // as %3 follows the date in the text.
    db::Params params{day};
    const QString filter = clientFilter(request, params);
    // The loop reads these columns by number, so a new column belongs at the end of the list. The
    // inner join drops trades of clients the master does not hold.
    auto q = s.db().query(
        QStringLiteral("SELECT t.CLIENTCODE, t.EXCHANGE, t.ORDERNO, t.ORDER_TIME, t.TRADENO, t.TRADE_TIME, "
                       "t.TRADESTATUS, t.TRN_QTY, t.TRADEPRICE, t.REF_PRICE, t.TRN_BROK, t.MULTIPLIER, "
                       "t.SECURITYNAME, t.OPTIONTYPE, t.STRIKEPRICE, t.NETPRICE, t.INSTRUMENT_TYPE, t.SYMBOL, "
                       "t.EXPIRYDATE, t.TRADE_DATE, m.PAR_NAME, m.PAR_ADD1, m.PAR_ADD2, m.PAR_ADD3, m.PAR_ADD4, "
                       "m.CITY, m.PINCODE, m.ITAXNO FROM %1 t JOIN %2 m ON m.PAR_CODE = t.CLIENTCODE "
                       "WHERE t.TRADE_DATE = ? AND (t.INSTRUMENT_TYPE LIKE 'OPT%' OR t.INSTRUMENT_TYPE LIKE 'FUT%')%3 "
                       "ORDER BY %4, t.TRN_SLNO")
            .arg(s.table(tables::CUTRNMAST), s.table(tables::CUPARTYMST), filter,
                 s.db().dialect().binaryText(QStringLiteral("t.CLIENTCODE"))),
        params);

    report::ReportData data;
    // The rows are filled by position, so a change in this list needs the same change at the same
    // place in the push_back below.
    data.fields = QStringLiteral(
                      "par_code shortnm par_name par_add1 par_add2 par_add3 par_add4 city pincode contno pdate "
                      "orderno ORDER_TIME tradeno trade_time purqty purprice pur_brok purstax purvalue securityname "
                      "saleqty saleprice sale_brok salestax salevalue netprice ins_typ symbol expirydate trade_date "
                      "tradestatus strk totalstt fstax OPSTAX stax op_nsetax DEBIT fut_nsetax STAX2 wnsetax2 DEBIT3 "
                      "STAX3 wnsetax3 ITAXNO MULTIPLIER")
                      .split(QLatin1Char(' '));
    using Kind = db::FieldKind;
    // Number is the default; the two loops below name just the exceptions.
    data.kinds.assign(data.fields.size(), Kind::Number);
    // Each name must stand in data.fields in the same case, because indexOf gives -1 for an
    // unknown name, which is no valid index.
    for (const char* text : {"par_code", "shortnm", "par_name", "par_add1", "par_add2", "par_add3", "par_add4", "city",
                             "pincode", "contno", "orderno", "ORDER_TIME", "tradeno", "trade_time", "securityname",
                             "ins_typ", "symbol", "tradestatus", "ITAXNO"})
        data.kinds[data.fields.indexOf(QLatin1String(text))] = Kind::Text;
    for (const char* date : {"pdate", "expirydate", "trade_date"})
        data.kinds[data.fields.indexOf(QLatin1String(date))] = Kind::Date;

    while (q.next()) {
        const QString client = q.text(0);
        const QString status = q.text(6);
        // Statuses 11 and 12 show the trade's time; another status is shown in its place.
        const QString tradeTime = status == QLatin1String("11") || status == QLatin1String("12") ? q.text(5) : status;
        // Besides the forwarded rows, this drops a trade without a status and one of status 11 or
        // 12 without a time.
        if (tradeTime.isEmpty() || tradeTime == QLatin1String("BF") || tradeTime == QLatin1String("CF"))
            continue;
        const bool option = q.text(16).startsWith(QLatin1String("OPT"));
        // The note of the trade's own exchange, else the one without an exchange.
        const auto clientNotes = notes.value(client);
        // The iterator points into clientNotes, a local copy that has to live until the row is
        // pushed. A null QString equals an empty one as a key, so the second lookup finds notes
        // stored under "".
        const auto found = clientNotes.contains(q.text(1)) ? clientNotes.find(q.text(1)) : clientNotes.find(QString());
        const bool hasNote = found != clientNotes.end();
        // A future without a note is left out, while an option is still printed, with no number or
        // date.
        if (!option && !hasNote)
            continue;
        // These are the client's totals for the day, repeated on each of its rows and not shared
        // out among the trades, so a layout must not add them up over the rows. Without a note
        // they are all zero.
        const DayLedger ledger = hasNote ? ledgers.value(client) : DayLedger{};

        const double qty = q.number(7);
        const double brokerage = q.number(10);
        // Cross-currency trades are valued at the rupee price the bill took.
        const double amountPrice = roundDecimal(q.number(8) * (q.isNull(9) ? 1.0 : q.number(9)), 4);
        // The price is rounded to four decimals before it is multiplied: 1.23456 becomes 1.2346,
        // and 10 lots with a multiplier of 1000 are worth 12346, not 12345.6.
        const double multiplier = multiplierOf(q.value(11));
        const double value = std::abs(qty) * amountPrice * multiplier;
        // The sign of the quantity picks the side. A quantity of zero is neither, and leaves both
        // the purchase and the sale columns at 0.
        const bool buy = qty > 0, sell = qty < 0;
        QString security = q.text(12);
        // The strike follows the option type with no blank between them, and a NULL strike adds
        // nothing.
        if (option)
            security += QLatin1Char(' ') + q.text(13) + (q.isNull(14) ? QString() : databaseNumberText(q.number(14)));

        // The side not traded gets zeros. With 50 lots at 80, a multiplier of 1000 and brokerage
        // of 100, the value is 4000000: a purchase shows 4000100, a sale 3999900. The sale
        // quantity keeps its minus sign, here -50. Option charges appear on option rows only and
        // future charges on future rows only.
        data.rows.push_back({
            client,
            QVariant(),
            q.value(20),
            q.value(21),
            q.value(22),
            q.value(23),
            q.value(24),
            q.value(25),
            q.value(26),
            hasNote ? QVariant(found->number) : QVariant(),
            hasNote ? QVariant(found->day) : QVariant(),
            q.value(2),
            q.value(3),
            q.value(4),
            tradeTime,
            buy ? qty : 0.0,
            buy ? q.number(8) : 0.0,
            buy ? std::abs(brokerage) : 0.0,
            buy ? money(std::abs(brokerage) * staxRate) : 0.0,
            buy ? money(value + brokerage) : 0.0,
            security,
            sell ? qty : 0.0,
            sell ? q.number(8) : 0.0,
            sell ? std::abs(brokerage) : 0.0,
            sell ? money(std::abs(brokerage) * staxRate) : 0.0,
            sell ? money(value - brokerage) : 0.0,
            q.value(15),
            q.text(16).left(3),
            q.value(17),
            QVariant(q.date(18)),
            QVariant(q.date(19)),
            status,
            q.value(14),
            stt.value(client),
            ledger.fstax,
            ledger.opstax,
            0.0,
            option ? ledger.optionCharges : 0.0,
            ledger.otherCharges,
            option ? 0.0 : ledger.futureCharges,
            ledger.stax2,
            ledger.expiryCharges,
            0.0,
            ledger.stax3,
            ledger.exerciseCharges,
            q.value(27),
            multiplier,
        });
    }
    return data;
}

// The rows are complete before the report gets them, since the ledger and STT figures are joined
// in code and not by the database.
std::shared_ptr<report::Report> showcontfo(const Session& s, const NoteReportRequest& request) {
    auto r = std::make_shared<report::Report>(report::namedLayout(QStringLiteral("focont")));
    r->setDataSource(prePrintedData(s, request));
    return r;
}

// Gives one row per trade, with the client's bill totals repeated on each. The bills are summed
// per client before they are joined; joined singly, two bills would double every trade. Branch and
// bills are left joins, so a client without them still prints, with bill amounts of 0. A trade
// without a client, a note or a parameter row drops out. A net amount of -250 shows as 250 "Net
// Amount Payable"; zero counts as receivable.
BoundQuery standardQuery(const Session& s, const NoteReportRequest& request) {
    BoundQuery out;
    // One value per placeholder in text order: the parameter row's exchange, the note's exchange,
    // the bills' date and exchange, then the trade's exchange and date.
    out.params = {request.exchange, request.exchange, request.from, request.exchange, request.exchange, request.from};
    // Called after the six values are set, because its condition, %9, is the last one in the text.
    const QString range = clientRange(s, request, out.params);
    // The first arg call fills %1 to %9 and the second fills %10, the lowest marker still left. A
    // text put in by the first call must therefore hold no marker of its own.
    out.sql =
        QStringLiteral(
            "SELECT %1, t.TRADEPRICE AS TRADEPRICE, ABS(t.NETPRICE - t.TRADEPRICE) AS BROK, "
            "CASE WHEN t.INSTRUMENT_TYPE LIKE 'OPT%' THEN t.OPTIONTYPE END AS CALLPUT, "
            "CASE WHEN t.INSTRUMENT_TYPE LIKE 'OPT%' THEN t.STRIKEPRICE END AS STRIKE, "
            "COALESCE(x.BILLBROK, 0) AS BILLBROK, COALESCE(x.STAX, 0) AS STAX, COALESCE(x.NSETAX, 0) AS NSETAX, "
            "COALESCE(x.STAMP, 0) AS STAMP, COALESCE(x.NETAMT, 0) AS NETAMT, CASE WHEN COALESCE(x.NETAMT, 0) < 0 "
            "THEN 'Net Amount Payable' ELSE 'Net Amount Receivable' END AS NETCAPTION, "
            "ABS(COALESCE(x.NETAMT, 0)) AS NETABS "
            "FROM %2 t JOIN %3 m ON m.PAR_CODE = t.CLIENTCODE LEFT JOIN %4 b ON b.CODE = m.BRANCHIND "
            "JOIN %5 a ON a.EXCHANGE = ? "
            "JOIN %6 c ON c.PARTY_CD = t.CLIENTCODE AND c.EXCHANGE = ? AND c.PDATE = t.TRADE_DATE "
            "LEFT JOIN (SELECT CLIENTID, SUM(COALESCE(BROK, 0)) AS BILLBROK, SUM(COALESCE(STAX, 0)) AS STAX, "
            "SUM(COALESCE(NSETAX, 0)) AS NSETAX, SUM(COALESCE(STAMP, 0)) AS STAMP, "
            "SUM(COALESCE(NETAMT, 0)) AS NETAMT FROM %7 WHERE BDATE = ? AND EXCHANGE = ? GROUP BY CLIENTID) x "
            "ON x.CLIENTID = t.CLIENTCODE "
            "WHERE t.EXCHANGE = ? AND t.TRADE_DATE = ? AND %8%9 ORDER BY %10, t.TRN_SLNO")
            .arg(kHeadColumns, s.table(tables::CUTRNMAST), s.table(tables::CUPARTYMST), s.table(tables::BRANCHMST),
                 s.table(tables::CUPARA), s.table(tables::CUPARTYCONT), s.table(tables::CUBILL), kNotForwarded, range)
            .arg(s.db().dialect().binaryText(QStringLiteral("t.CLIENTCODE")));
    return out;
}

std::shared_ptr<report::Report> showcontnew(const Session& s, const NoteReportRequest& request) {
    auto r = std::make_shared<report::Report>(report::namedLayout(QStringLiteral("CurrContNew")));
    auto rows = standardQuery(s, request).open(s.db());
    r->setDataSource(rows);
    return r;
}

// Returns conditions without a leading AND, for a statement that calls the notes c and the client
// master m. The values are appended to params, so the caller must first add those of every
// placeholder that stands earlier in its text.
QString firmNoteConditions(const Session& s, const NoteReportRequest& r, db::Params& params) {
    params.add(r.from).add(r.to).add(r.exchange);
    QString where = QStringLiteral("c.PDATE >= ? AND c.PDATE <= ? AND c.EXCHANGE = ?");
    // This applies beside the user's own branch filter, not instead of it: a BRANCH user who asks
    // for a different branch gets no rows.
    if (!r.branch.isEmpty()) {
        where += QStringLiteral(" AND m.BRANCHIND = ?");
        params.add(r.branch);
    }
    where += userBranchFilter(r, params);
    // An empty last client binds NULL, so a first client without a last one
    // selects nothing, as it always has: the window copies the first into the last.
    if (!r.fromClient.isEmpty()) {
        where +=
            QStringLiteral(" AND %1 >= ? AND %1 <= ?").arg(s.db().dialect().binaryText(QStringLiteral("c.PARTY_CD")));
        params.add(r.fromClient).add(r.toClient);
    }
    return where;
}

// The CASE puts notes without a number last on every engine, as databases differ in where they
// sort NULL. Day and client follow the number, so that notes sharing a number, or having none, do
// not mix their rows.
QString firmNoteOrder(const Session& s) {
    const db::Dialect& d = s.db().dialect();
    return QStringLiteral("CASE WHEN c.CONTNO IS NULL THEN 1 ELSE 0 END, %1, c.PDATE, %2")
        .arg(d.binaryText(QStringLiteral("c.CONTNO")), d.binaryText(QStringLiteral("c.PARTY_CD")));
}

// Selects the trades behind the firm layouts' notes. Sorting by firmNoteOrder and then by serial
// brings the trades of one note together, so a reader can tell a new note by the change of client,
// day or number.
BoundQuery ContTradeQuery(const Session& s, const NoteReportRequest& request) {
    BoundQuery out;
    // These serve the trade's own bounds, which stand before the conditions on the note. The join
    // makes both dates and both exchanges equal, so the two sets of bounds describe the same
    // trades.
    out.params = {request.exchange, request.from, request.to};
    const QString conditions = firmNoteConditions(s, request, out.params);
    out.sql = QStringLiteral(
                  "SELECT c.PARTY_CD, c.PDATE, c.CONTNO, t.ORDERNO, t.ORDER_TIME, t.TRADENO, t.TRADE_TIME, "
                  "t.INSTRUMENT_TYPE, t.SECURITYNAME, t.STRIKEPRICE, t.OPTIONTYPE, t.TRN_QTY, t.TRADEPRICE, "
                  "t.REF_PRICE, t.MULTIPLIER, t.TRN_BROK, t.TRN_SLNO "
                  "FROM %1 t JOIN %2 c ON c.PARTY_CD = t.CLIENTCODE AND c.EXCHANGE = t.EXCHANGE "
                  "AND c.PDATE = t.TRADE_DATE JOIN %3 m ON m.PAR_CODE = c.PARTY_CD "
                  "WHERE t.EXCHANGE = ? AND t.TRADE_DATE >= ? AND t.TRADE_DATE <= ? AND %4 AND %5 "
                  "ORDER BY %6, t.TRN_SLNO")
                  .arg(s.table(tables::CUTRNMAST), s.table(tables::CUPARTYCONT), s.table(tables::CUPARTYMST),
                       kNotForwarded, conditions, firmNoteOrder(s));
    return out;
}

// Lists notes, not trades, and does not filter by exchange: a client with notes on two exchanges
// has two rows for the day. The note's PDATE goes out under the name TR_DATE.
BoundQuery contractViewQuery(const Session& s, const NoteReportRequest& request) {
    BoundQuery out;
    out.params = {request.from, request.to};
    QString client;
    if (!request.fromClient.isEmpty() && !request.toClient.isEmpty()) {
        client = QStringLiteral(" AND c.PARTY_CD = ?");
        out.params.add(request.fromClient);
    }
    out.sql = QStringLiteral(
                  "SELECT c.PARTY_CD AS \"PARTY_CD\", m.PAR_NAME AS \"PAR_NAME\", c.PDATE AS \"TR_DATE\", "
                  "c.CONTNO AS \"CONTNO\" FROM %1 c JOIN %2 m ON m.PAR_CODE = c.PARTY_CD "
                  "WHERE c.PDATE >= ? AND c.PDATE <= ?%3 ORDER BY c.PDATE, %4")
                  .arg(s.table(tables::CUPARTYCONT), s.table(tables::CUPARTYMST), client,
                       s.db().dialect().binaryText(QStringLiteral("c.PARTY_CD")));
    return out;
}

// The first rule that matches wins, and case counts. A rule marked false needs the whole text to
// be equal, one marked true only its beginning: "QJ1" finds no layout, while "OQU1" matches its
// rule. Several prefixes may share a layout. Without a match the result is a null string.
QString firmLayoutFor(const QString& compPrefix) {
    struct Rule {
        const char* prefix;
        bool startsWith;
        const char* layout;
    };
    static const Rule rules[] = {
        {"YIB", false, "YIBU"},   {"FUX", false, "FUXAN"},  {"DYF", false, "WOZALI"}, {"WOZ", false, "WOZALI"},
        {"COR", false, "EKVOLA"}, {"EKV", false, "EKVOLA"}, {"Y.W", false, "HBQ"},    {"HBQ", false, "HBQ"},
        {"QJ", false, "QJ"},      {"OQU", true, "OQUELTA"}, {"Q V", true, "QVJ"},
    };
    for (const Rule& rule : rules) {
        const QLatin1String prefix(rule.prefix);
        if (rule.startsWith ? compPrefix.startsWith(prefix) : compPrefix == prefix)
            return QLatin1String(rule.layout);
    }
    return {};
}

// Takes the first row of the table. A missing row or a NULL gives 35, but a stored 0 is returned
// as 0, and a fraction is cut off.
int prePrintedLinesPerPage(const Session& s) {
    auto q = s.db().query(QStringLiteral("SELECT CONTLINE FROM %1").arg(s.table(tables::CUPARAMETERS)));
    return q.next() && !q.isNull(0) ? int(q.number(0)) : 35;
}

}  // namespace velto::contracts
