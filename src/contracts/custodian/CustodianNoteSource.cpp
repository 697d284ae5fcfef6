/*
 * Reads a day's notes as two streams in the same order and merges them in one forward pass. The
 * constructor loads the note heads, adds the charge sums on day-wide notes, and opens one query
 * for the trade lines. `next` then takes the next head and collects the lines whose client and
 * contract serial match it. The merge rests on both queries sorting by the same binary client
 * order and then by serial; changing one ORDER BY without the other would lose lines. Day-wide
 * notes replace the serial by 0 on both sides, so that the client alone decides.
 */
#include "CustodianNoteSource.h"

#include "common/DecimalSums.h"
#include "common/SettingsRows.h"
#include "contracts/NoteNumbers.h"
#include "platform/db/Dialect.h"
#include "schema/Tables.h"

#include <QHash>
#include <algorithm>

namespace velto::contracts::custodian {

// Also the sort key of the note. The dashes stay when a part is empty: "USDINR" with no option
// type and a NULL strike gives "USDINR--".
QString CustodianLine::secName() const {
    return contName + QLatin1Char('-') + optionType + QLatin1Char('-') +
           (strike.isNull() ? QString() : databaseNumberText(strike.toDouble()));
}

// Signed as money for the client: a purchase of 10 at 82.5 gives -825, a sale, held as quantity
// -10, gives 825. A line without a rate counts as 0.
double CustodianLine::total() const { return rate ? 0 - quantity * *rate : 0; }

// Holds the query one row ahead: while `more` is true, `query` stands on a row not yet given to a
// note. Taking the first row here lets `next` look at a row before it moves on.
struct CustodianNoteSource::Lines {
    explicit Lines(db::Query q) : query(std::move(q)) { more = query.next(); }
    db::Query query;
    bool more = false;
};

namespace {

// The GST columns a line groups by, each with its levies' parts.
const char* const kTaxes[] = {"CGST", "SGST", "IGST", "UTT"};

double number(const db::Query& q, int column) { return q.isNull(column) ? 0 : q.number(column); }

}  // namespace

CustodianNoteSource::CustodianNoteSource(Session& s, const Selection& selection) : s_(s), selection_(selection) {
    readHeads();
    if (selection_.dayWide)
        readDaySums();
    openLines();
}

CustodianNoteSource::~CustodianNoteSource() = default;

void CustodianNoteSource::readHeads() {
    const auto& dialect = s_.db().dialect();
    // Values go in by the order of the question marks: the exchange of the settings join, then day
    // and exchange of the WHERE, then the optional filters.
    db::Params params{selection_.exchange, selection_.day, selection_.exchange};
    QString filters;
    if (!selection_.client.isEmpty()) {
        filters += QStringLiteral(" AND r.PARTY_CD = ?");
        params.add(selection_.client);
    }
    if (!selection_.branch.isEmpty()) {
        // The master is left-joined, so with a branch given, clients without a master row drop out
        // here: their BRANCHIND is NULL and equals nothing. Without a branch they stay and come
        // out with an empty `party`.
        filters += QStringLiteral(" AND m.BRANCHIND = ?");
        params.add(selection_.branch);
    }
    // Day-wide notes group by client without CONTNO, so the column has to be an aggregate to be
    // selected. Its value is not used there: `contractNo` is left empty.
    const QString contract = selection_.dayWide ? QStringLiteral("MIN(r.CONTNO)") : QStringLiteral("r.CONTNO");
    db::Query q = s_.db().query(
        QStringLiteral(
            "SELECT r.PARTY_CD, %1, m.PAR_CODE, m.PAR_NAME, m.PAR_ADD1, m.PAR_ADD2, m.PAR_ADD3, m.PAR_ADD4, m.CITY, "
            "m.STATE, m.ITAXNO, m.PINCODE, fx.SHORTCODE, b.ADD1, b.ADD2, b.ADD3, b.ADD4, b.PHNOS, b.FAX, "
            "MIN(r.CONTSLNO) FROM %2 "
            "r "
            "LEFT JOIN %3 m ON m.PAR_CODE = r.PARTY_CD LEFT JOIN %4 fx ON fx.PARTY_CD = r.PARTY_CD AND fx.EXCHANGE = ? "
            "LEFT JOIN %5 b ON b.CODE = COALESCE(m.BRANCHIND, 'HO') WHERE r.PDATE = ? AND r.EXCHANGE = ?%6 "
            "GROUP BY r.PARTY_CD%7, m.PAR_CODE, m.PAR_NAME, m.PAR_ADD1, m.PAR_ADD2, m.PAR_ADD3, m.PAR_ADD4, m.CITY, "
            "m.STATE, m.ITAXNO, m.PINCODE, fx.SHORTCODE, b.ADD1, b.ADD2, b.ADD3, b.ADD4, b.PHNOS, b.FAX ORDER BY %8, "
            "MIN(r.CONTSLNO)")
            .arg(contract, s_.table(tables::CUCPARTYCONT), s_.table(tables::CUPARTYMST),
                 settingsJoinSql(s_, {QStringLiteral("SHORTCODE")}), s_.table(tables::BRANCHMST), filters,
                 selection_.dayWide ? QString() : QStringLiteral(", r.CONTNO"),
                 dialect.binaryText(QStringLiteral("r.PARTY_CD"))),
        params);
    const QStringList party{QStringLiteral("PAR_CODE"), QStringLiteral("PAR_NAME"), QStringLiteral("PAR_ADD1"),
                            QStringLiteral("PAR_ADD2"), QStringLiteral("PAR_ADD3"), QStringLiteral("PAR_ADD4"),
                            QStringLiteral("CITY"),     QStringLiteral("STATE"),    QStringLiteral("ITAXNO"),
                            QStringLiteral("PINCODE")};
    const QStringList office{QStringLiteral("ADD1"), QStringLiteral("ADD2"),  QStringLiteral("ADD3"),
                             QStringLiteral("ADD4"), QStringLiteral("PHNOS"), QStringLiteral("FAX")};
    while (q.next()) {
        CustodianNote note;
        note.client = q.text(0);
        note.contractNo = selection_.dayWide ? QString() : q.text(1);
        note.day = selection_.day;
        note.exchange = selection_.exchange;
        // Column 2 is the master's PAR_CODE, the join key, so NULL means that no master row was
        // found. `party` then stays empty, which is the sign `CustodianNoteRun` tests. The offsets
        // 2, 12, 13 and 19 below follow the SELECT list and move with it.
        if (!q.isNull(2))
            for (int i = 0; i < party.size(); ++i)
                note.party.insert(party[i], q.value(2 + i));
        note.shortCode = q.isNull(12) ? note.client : q.text(12);
        for (int i = 0; i < office.size(); ++i)
            note.office.insert(office[i], q.value(13 + i));
        heads_.push_back(std::move(note));
        // Pushed together with the head, since `next` reads both vectors by one index.
        serials_.push_back(selection_.dayWide ? 0 : q.integer(19));
    }
}

void CustodianNoteSource::readDaySums() {
    QStringList taxes;
    // The day's sums add the levy on brokerage, on transaction charges and on SEBI charges for all
    // clients, without the INCLUDE_STAX distinction that the trade lines make.
    for (const char* tax : kTaxes)
        taxes << QStringLiteral("SUM(COALESCE(f.%1, 0) + COALESCE(f.TRXN_CHRG_%1, 0) + COALESCE(f.SEBI_CHRG_%1, 0))")
                     .arg(QLatin1String(tax));
    QHash<QString, CustodianDaySums> sums;
    db::Query q = s_.db().query(
        QStringLiteral("SELECT f.CLIENTCD, SUM(COALESCE(f.STAX, 0)), SUM(COALESCE(f.STAX_TRXN, 0)), "
                       "SUM(COALESCE(f.BROK, 0)), %1, SUM(COALESCE(f.CUST_TRXN, 0)), SUM(COALESCE(f.CUST_SEBI, 0)), "
                       "SUM(COALESCE(f.CUST_STAMP, 0)), SUM(COALESCE(f.DEBIT, 0)) FROM %2 f WHERE f.TRADE_DATE = ? "
                       "AND f.EXCHANGE = ? GROUP BY f.CLIENTCD")
            .arg(taxes.join(QStringLiteral(", ")), s_.table(tables::CUST_CUCHARGES)),
        {selection_.day, selection_.exchange});
    // The fields are filled by position: columns 4 to 7 are the four taxes in the order of
    // `kTaxes`, 8 to 11 the custodian's transaction, SEBI and stamp charges and the debit. A new
    // column in the SELECT has to be matched here.
    while (q.next())
        sums.insert(q.text(0), {number(q, 1), number(q, 2), number(q, 3), number(q, 4), number(q, 5), number(q, 6),
                                number(q, 7), number(q, 8), number(q, 9), number(q, 10), number(q, 11)});
    QHash<QString, double> stamps;
    db::Query ledger = s_.db().query(
        QStringLiteral("SELECT PARTY_CD, SUM(COALESCE(DEBIT, 0)) FROM %1 WHERE VALUE_DATE = ? AND SCRIPCD = 'CSTAMP' "
                       "AND EXCHANGE = ? GROUP BY PARTY_CD")
            .arg(s_.table(tables::PARTYTRN)),
        {selection_.day, selection_.exchange});
    while (ledger.next())
        stamps.insert(ledger.text(0), number(ledger, 1));
    for (CustodianNote& note : heads_) {
        // A client without charge rows gets a default-constructed set of sums.
        note.sums = sums.value(note.client);
        // The stamp is set only where the ledger has a row, so a posting that adds up to 0 stays
        // distinct from no posting at all.
        if (stamps.contains(note.client))
            note.ledgerStamp = stamps.value(note.client);
    }
}

void CustodianNoteSource::openLines() {
    const auto& dialect = s_.db().dialect();
    QStringList taxes, grouped;
    for (const char* tax : kTaxes) {
        const QString t = QLatin1String(tax);
        // With INCLUDE_STAX 'N' or NULL the line shows the three levies together; otherwise just
        // the levy on brokerage. Levies of 9, 2 and 1 give 12 in the first case and 9 in the
        // second.
        taxes << QStringLiteral(
                     "CASE WHEN COALESCE(p.INCLUDE_STAX, 'N') = 'N' THEN COALESCE(f.%1, 0) + "
                     "COALESCE(f.TRXN_CHRG_%1, 0) + COALESCE(f.SEBI_CHRG_%1, 0) ELSE COALESCE(f.%1, 0) END")
                     .arg(t);
        // The CASE above is selected without an aggregate, so the columns it reads have to be in
        // the GROUP BY. Trades of one contract and side with different levies therefore come out
        // as separate lines.
        grouped << QStringLiteral("COALESCE(f.%1, 0)").arg(t) << QStringLiteral("COALESCE(f.TRXN_CHRG_%1, 0)").arg(t)
                << QStringLiteral("COALESCE(f.SEBI_CHRG_%1, 0)").arg(t);
    }
    QStringList brokerageTaxes;
    for (const char* tax : kTaxes)
        brokerageTaxes << QStringLiteral("COALESCE(f.%1, 0)").arg(QLatin1String(tax));
    db::Params params{selection_.day, selection_.exchange};
    QString filters;
    if (!selection_.client.isEmpty()) {
        filters += QStringLiteral(" AND f.CLIENTCD = ?");
        params.add(selection_.client);
    }
    if (!selection_.branch.isEmpty()) {
        filters += QStringLiteral(" AND p.BRANCHIND = ?");
        params.add(selection_.branch);
    }
    // Day and exchange a second time, for the register join. They follow the optional filters
    // because that join stands after the inner query in the statement.
    params.add(selection_.day).add(selection_.exchange);
    // A line whose quantities add up to 0 has no rate, on either engine.
    const QString sql =
        QStringLiteral(
            "SELECT a.CLIENTCD, cu.CONTNO, a.CONTNAME, a.OPTIONTYPE, a.STRIKEPRICE, a.BSFLAG, a.QTY, a.RATE, a.BROK, "
            "a.STAX, a.TRXN, a.SEBI, a.STAMP, a.STAX_TRXN, a.T1, a.T2, a.T3, a.T4, a.B1, a.B2, a.B3, a.B4, a.DEBIT, "
            "cu.CONTSLNO "
            "FROM (SELECT f.CLIENTCD, f.CONTNAME, f.OPTIONTYPE, f.STRIKEPRICE, f.BSFLAG, "
            "SUM(CASE WHEN f.BSFLAG = 'BUY' THEN COALESCE(f.CUST_QTY, 0) ELSE 0 - COALESCE(f.CUST_QTY, 0) END) AS QTY, "
            "%1 / NULLIF(SUM(f.CUST_QTY), 0) AS RATE, SUM(f.BROK) AS BROK, SUM(f.STAX) AS STAX, "
            "SUM(COALESCE(f.CUST_TRXN, 0)) AS TRXN, SUM(COALESCE(f.CUST_SEBI, 0)) AS SEBI, "
            "SUM(COALESCE(f.CUST_STAMP, 0)) AS STAMP, SUM(COALESCE(f.STAX_TRXN, 0)) AS STAX_TRXN, "
            "%2 AS T1, %3 AS T2, %4 AS T3, %5 AS T4, %6 AS B1, %7 AS B2, %8 AS B3, %9 AS B4, "
            "SUM(COALESCE(f.DEBIT, 0)) AS DEBIT ")
            .arg(decimalSumSql(dialect, QStringLiteral("f.CUST_QTY * f.MKTRATE")), taxes[0], taxes[1], taxes[2],
                 taxes[3], brokerageTaxes[0], brokerageTaxes[1], brokerageTaxes[2], brokerageTaxes[3]) +
        QStringLiteral(
            "FROM %1 f JOIN %2 p ON p.PAR_CODE = f.CLIENTCD WHERE f.TRADE_DATE = ? AND f.EXCHANGE = ?%3 "
            "GROUP BY f.CLIENTCD, f.CONTNAME, f.OPTIONTYPE, f.STRIKEPRICE, f.BSFLAG, COALESCE(p.INCLUDE_STAX, 'N'), "
            "%4) a "
            "JOIN %5 cu ON cu.PARTY_CD = a.CLIENTCD AND cu.CONTNAME = a.CONTNAME AND COALESCE(cu.OPTIONTYPE, ' ') = "
            "COALESCE(a.OPTIONTYPE, ' ') AND COALESCE(cu.STRIKEPRICE, 0) = COALESCE(a.STRIKEPRICE, 0) AND "
            "cu.BSFLAG = a.BSFLAG AND cu.PDATE = ? AND cu.EXCHANGE = ? ORDER BY %6%7")
            .arg(s_.table(tables::CUST_CUCHARGES), s_.table(tables::CUPARTYMST), filters,
                 grouped.join(QStringLiteral(", ")), s_.table(tables::CUCPARTYCONT),
                 dialect.binaryText(QStringLiteral("a.CLIENTCD")),
                 selection_.dayWide ? QString() : QStringLiteral(", cu.CONTSLNO"));
    // Opened once for the whole day; `next` draws from it, so the heads cannot be read again from
    // the start.
    lines_ = std::make_unique<Lines>(s_.db().query(sql, params));
}

bool CustodianNoteSource::next(CustodianNote& note) {
    if (at_ >= heads_.size())
        return false;
    // Read before `at_` moves on. The head is moved out of the vector, so a note can be handed
    // over once.
    const qint64 serial = serials_[at_];
    note = std::move(heads_[at_++]);
    db::Query& q = lines_->query;
    // Both walks run in client order, then contract serial: lines of notes
    // left out before this one are passed over.
    const auto key = [&](const db::Query& row) {
        return std::pair{row.text(0), selection_.dayWide ? 0 : row.integer(23)};
    };
    const std::pair<QString, qint64> wanted{note.client, serial};
    const auto before = [](const std::pair<QString, qint64>& a, const std::pair<QString, qint64>& b) {
        const int byClient = a.first.compare(b.first);
        return byClient != 0 ? byClient < 0 : a.second < b.second;
    };
    // Without this skip, a line whose head is absent would stay current, match no later note, and
    // leave all the notes after it empty.
    while (lines_->more && before(key(q), wanted))
        lines_->more = q.next();
    // A note may match no line at all; it is then returned with `lines` empty and the caller
    // decides what to do with it. The loop stops on the first row of a later note, which stays
    // current for the next call.
    while (lines_->more && key(q) == wanted) {
        CustodianLine line;
        line.contName = q.text(2);
        line.optionType = q.text(3);
        line.strike = q.value(4);
        line.buySale = q.text(5);
        line.quantity = number(q, 6);
        // The rate is quantity-weighted: 10 at 82 and 30 at 84 give 3340 / 40 = 83.5. It is NULL
        // when the quantities add up to 0, and stays unset here rather than becoming a rate of 0.
        if (!q.isNull(7))
            line.rate = q.number(7);
        // Brokerage and service tax keep the database value, NULL included, while the charges
        // below turn NULL into 0.
        line.brokerage = q.value(8);
        line.serviceTax = q.value(9);
        line.transaction = number(q, 10);
        line.sebi = number(q, 11);
        line.stamp = number(q, 12);
        line.transactionTax = number(q, 13);
        line.cgst = number(q, 14);
        line.sgst = number(q, 15);
        line.igst = number(q, 16);
        line.utt = number(q, 17);
        line.brokCgst = number(q, 18);
        line.brokSgst = number(q, 19);
        line.brokIgst = number(q, 20);
        line.brokUtt = number(q, 21);
        line.debit = number(q, 22);
        note.lines << line;
        lines_->more = q.next();
    }
    // The note's order: its contracts as their descriptions sort, bytewise,
    // purchases before sales.
    std::stable_sort(note.lines.begin(), note.lines.end(), [](const CustodianLine& a, const CustodianLine& b) {
        // The strike is compared as text within the description, so 100 comes before 82.5. "BUY"
        // sorts before "SELL", which puts purchases first, and the stable sort keeps the query's
        // order among lines equal in both.
        const int byName = a.secName().compare(b.secName());
        return byName != 0 ? byName < 0 : a.buySale < b.buySale;
    });
    return true;
}

}  // namespace velto::contracts::custodian
