/*
 * Posts the option MTM of one exchange and date to the ledger, or removes that posting. A run
 * passes its checks, sets up the journal and the work table, and then does everything else in a
 * single transaction: either the removal, or the two already-posted tests, the reversal of the
 * earlier date, the valuation of clients into the work table and the lines read back from it. Bill
 * number, type, flag and exchange are how later runs find these lines again, so the statements
 * that write them and the conditions that search for them must change together.
 */
#include "OptionMtmPosting.h"

#include "BillType.h"
#include "common/ContractMultiplier.h"
#include "common/DecimalSums.h"
#include "common/LedgerPosting.h"
#include "common/LockedDateRefusal.h"
#include "common/Lookups.h"
#include "common/ParameterRow.h"
#include "common/Parameters.h"
#include "platform/db/Dialect.h"

namespace velto::billing {

namespace {

const QString kWork = QStringLiteral("VT_OPTION_MTM");
const QString kValidate = QStringLiteral("Validate");
// Names for the last six values of each SELECT given to the journal, in the same order; a value
// moved in one of those SELECTs must be moved here too.
const QStringList kLineColumns{QStringLiteral("TR_DATE"), QStringLiteral("TRN_FLAG"), QStringLiteral("POSTED"),
                               QStringLiteral("CBILLNO"), QStringLiteral("SBILLNO"),  QStringLiteral("USERID")};

// The lines of the posting on an exchange, aliased `l`: its bill numbers,
// type and flag.
const QString kPostingLines =
    QStringLiteral("l.BILLNO LIKE 'OPTMTM%' AND l.TRN_TYPE = 'F' AND l.TRN_FLAG = 'S' AND l.EXCHANGE = ?");
// The text "(Rev...)" is the only mark that tells a reversal line from an original: the searches
// test it with LIKE '%(Rev%)', so a new wording must still match that pattern and the ordinary
// narration must not.
const QString kReversalNarration = QStringLiteral("Option MTM Posting(Reversal)");

OptionMtmResult refused(const QString& text, const QString& focus = {}) {
    OptionMtmResult r;
    r.outcome = Outcome::Refused;
    r.message = {kValidate, text, ui::Icon::Information};
    r.focus = focus;
    return r;
}

OptionMtmResult done(const QString& text, qint64 rows) {
    OptionMtmResult r;
    r.outcome = Outcome::Done;
    r.message = {QStringLiteral("Message"), text, ui::Icon::Information};
    r.rows = rows;
    return r;
}

// The steps of one run, sharing its session and request. Both are held by reference, so they must
// outlive the object.
class Run {
public:
    Run(const Session& s, const OptionMtmRequest& r) : s_(s), c_(s.db()), r_(r), ledger_(s.table(tables::PARTYTRN)) {}

    std::optional<OptionMtmResult> checked();
    bool alreadyPosted();
    bool reversalDateReversed();
    int deletePosting(db::Transaction& work);
    int reverse(LedgerJournal& journal);
    int selectClients();
    int post(LedgerJournal& journal, int& stage);

private:
    const Session& s_;
    db::Connection& c_;
    const OptionMtmRequest& r_;
    const QString ledger_;
};

// Answers the first check that fails, or nothing when the run may go on. It comes before the
// choice between posting and deleting, so a cancellation also needs a valid control account and a
// day with option prices.
std::optional<OptionMtmResult> Run::checked() {
    if (r_.controlAccount.isEmpty())
        return refused(QStringLiteral("Control A/c is missing"), QStringLiteral("Text2"));
    if (!PartyExists(s_, r_.controlAccount))
        return refused(QStringLiteral("Invalid Code"), QStringLiteral("Text2"));
    if (!r_.positionDate.isValid())
        return refused(QStringLiteral("Invalid Date!"), QStringLiteral("Text1"));
    const db::Params day{r_.positionDate, r_.exchange};
    // Either a trade or a price row on the exchange makes it a working day, so a day without
    // trades still passes once its prices are there.
    if (!c_.exists(
            QStringLiteral("SELECT 1 FROM %1 WHERE TRADE_DATE = ? AND EXCHANGE = ?").arg(s_.table(tables::CUTRNMAST)),
            day) &&
        !c_.exists(
            QStringLiteral("SELECT 1 FROM %1 WHERE WDATE = ? AND EXCHANGE = ?").arg(s_.table(tables::CUDAILYPRICE)),
            day))
        return refused(QStringLiteral("Posting Not Allowed on Non-Working Day!"), QStringLiteral("Text1"));
    if (!c_.exists(QStringLiteral("SELECT 1 FROM %1 WHERE WDATE = ? AND EXCHANGE = ? AND CONTNAME LIKE 'OPT%'")
                       .arg(s_.table(tables::CUDAILYPRICE)),
                   day))
        return refused(QStringLiteral("Closing File Not Imported For Option Trades!"));
    return std::nullopt;
}

// Matches on WDATE, which reversal lines carry too, so a date whose run wrote only a reversal also
// counts as posted.
bool Run::alreadyPosted() {
    return c_.exists(QStringLiteral("SELECT 1 FROM %1 l WHERE l.WDATE = ? AND %2").arg(ledger_, kPostingLines),
                     {r_.positionDate, r_.exchange});
}

// A date reversed once and reversed again would leave the ledger without
// the value of the date reversed: posting a date between two posted dates,
// or naming an already reversed date, is refused.
bool Run::reversalDateReversed() {
    if (!r_.reversalDate.isValid())
        return false;
    // A reversal line keeps the TR_DATE of the line it takes back, so searching the reversal date
    // finds reversals written on whatever later date.
    return c_.exists(QStringLiteral("SELECT 1 FROM %1 l WHERE l.TR_DATE = ? AND %2 AND l.NARR LIKE '%(Rev%)'")
                         .arg(ledger_, kPostingLines),
                     {r_.reversalDate, r_.exchange});
}

// The date's client and control lines and the reversal lines it wrote,
// through the door, which takes whole postings only.
int Run::deletePosting(db::Transaction& work) {
    // Removing by WDATE also takes the reversal lines this date wrote, so the earlier date no
    // longer counts as reversed and the date can be posted again with the same reversal.
    return LedgerJournal(s_, work).remove(
        {QStringLiteral("WDATE = ? AND BILLNO LIKE 'OPTMTM%' AND TRN_TYPE = 'F' AND TRN_FLAG = 'S' AND EXCHANGE = ?"),
         {r_.positionDate, r_.exchange}});
}

int Run::reverse(LedgerJournal& journal) {
    if (!r_.reversalDate.isValid())
        return 0;
    // Credit and debit are selected in swapped places: a client line with debit 12500 comes back
    // as credit 12500, and its control line the other way round. Bill number, value date and
    // TR_DATE stay those of the original, while the line is dated on the new position date. Lines
    // that are reversals themselves are left out, and all rows share one control number.
    return journal.addSelected(
        QStringLiteral("SELECT 'REV', ?, l.PARTY_CD, l.EXCHANGE, NULL, ?, l.BILLNO, l.VALUE_DATE, l.CREDIT, l.DEBIT, "
                       "l.TRN_TYPE, ?, l.TR_DATE, l.TRN_FLAG, l.POSTED, l.CBILLNO, l.SBILLNO, ? FROM %1 l "
                       "WHERE l.TR_DATE = ? AND %2 AND l.NARR NOT LIKE '%(Rev%)'")
            .arg(ledger_, kPostingLines),
        {r_.positionDate, kReversalNarration, journal.drawControlNumber(), r_.userId, r_.reversalDate, r_.exchange},
        kLineColumns);
}

// Each client's option MTM into the work table with its control number, in
// code order. A series counts when the client is net short in it; it is
// valued at the day's closing premium as the futures run values the same
// contract: with the trades' multiplier and, for the cross-currency pairs,
// the day's reference rate (a yen premium is quoted per hundred yen, a
// EURUSD premium in dollars).
int Run::selectClients() {
    // The posting reads the whole work table without a condition, so any row left in it would be
    // posted as well.
    c_.execute(QStringLiteral("DELETE FROM %1").arg(kWork));
    const QString ownCode = GetOwnCmId(s_, r_.exchange);
    // The rate applies to the three listed pairs only; any other symbol gets NULL from the
    // subquery and so the factor 1. The product is rounded to four decimals before quantity and
    // multiplier: a EURUSD premium of 0.0123 at 83.1234 gives 1.0224.
    const QString price = c_.dialect().roundSql(QStringLiteral("p.CLOSPRICE * COALESCE(%1, 1)")
                                                    .arg(QStringLiteral("(SELECT MAX(r.REF_RATE) FROM %1 r "
                                                                        "WHERE r.SYMB = o.SYMBOL AND r.TRDATE = ? AND "
                                                                        "o.SYMBOL IN ('EURUSD', 'GBPUSD', 'USDJPY'))")
                                                             .arg(s_.table(tables::RBIREFRATE))),
                                                4);
    // Netting stops at the series: a client short one series worth 400 and long another worth 900
    // is posted 400, as HAVING drops the long one before the sum. Contracts expiring on the day
    // itself still count, and all trade dates up to it are summed.
    const QString clients =
        QStringLiteral(
            "SELECT o.CLIENTCODE CLIENT, %1 AMOUNT FROM (SELECT t.CLIENTCODE, t.SECURITYNAME, t.SYMBOL, "
            "t.STRIKEPRICE, t.OPTIONTYPE, %5 MULTIPLIER, SUM(t.TRN_QTY) QTY FROM %2 t WHERE t.EXCHANGE = ? "
            "AND t.INSTRUMENT_TYPE LIKE 'OPT%' AND t.EXPIRYDATE >= ? AND t.TRADE_DATE <= ? "
            "AND t.TRADESTATUS NOT IN ('BF', 'CF') %3"
            "GROUP BY t.CLIENTCODE, t.SECURITYNAME, t.SYMBOL, t.STRIKEPRICE, t.OPTIONTYPE, %5 "
            "HAVING SUM(t.TRN_QTY) < 0) o JOIN %4 p ON p.EXCHANGE = ? AND p.WDATE = ? "
            "AND p.CONTNAME = o.SECURITYNAME AND p.STRIKEPRICE = o.STRIKEPRICE AND p.OPTIONTYPE = o.OPTIONTYPE "
            "GROUP BY o.CLIENTCODE")
            .arg(c_.dialect().roundSql(
                     decimalSumSql(c_.dialect(), QStringLiteral("o.QTY * %1 * o.MULTIPLIER").arg(price)), 2),
                 s_.table(tables::CUTRNMAST),
                 // Older parameter rows without the own code left nobody out.
                 ownCode.isEmpty() ? QString() : QStringLiteral("AND t.CLIENTCODE <> ? "),
                 s_.table(tables::CUDAILYPRICE), multiplierSql(QStringLiteral("t.MULTIPLIER")));
    // Values bind in the order of the question marks in the finished text: the reference-rate date
    // comes first because the amount stands in the outer select list, ahead of the trade
    // conditions.
    db::Params params{r_.positionDate, r_.exchange, r_.positionDate, r_.positionDate};
    if (!ownCode.isEmpty())
        params.add(ownCode);
    params.add(r_.exchange).add(r_.positionDate);
    // Amounts are negative here because the quantities are; a client whose short series all closed
    // at 0 gets no lines.
    const QString shortClients = QStringLiteral("SELECT CLIENT, AMOUNT FROM (%1) x WHERE AMOUNT < 0").arg(clients);
    // The number of rows is needed beforehand to draw that many control numbers, so the count and
    // the insert must use the same query and parameters.
    const qint64 count =
        c_.scalar(QStringLiteral("SELECT COUNT(*) FROM (%1) y").arg(shortClients), params).toLongLong();
    if (count == 0)
        return 0;
    // The sign is turned so the table holds positive amounts: -50 at 0.25 with a multiplier of
    // 1000 is stored as 12500.
    return c_.execute(
        QStringLiteral("INSERT INTO %1 (CLIENT, AMOUNT, CONTROLNO) SELECT y.CLIENT, -y.AMOUNT, %2 "
                       "FROM (%3 ORDER BY CLIENT) y ORDER BY y.CLIENT")
            .arg(kWork, c_.dialect().nextValuesSql(c_, s_.user, QStringLiteral("SYSDBSEQUENCE"), count), shortClients),
        params);
}

// Writes two lines per client under the client's control number, which keeps each pair balanced.
// The stage is set before each statement so that the caller can report which one failed.
int Run::post(LedgerJournal& journal, int& stage) {
    const QString narration =
        QStringLiteral("Option MTM Posting-CDS-(%1)").arg(r_.positionDate.toString(QStringLiteral("dd-MM-yyyy")));
    // An SQL expression, not a finished number: client C001 on 5 March gives OPTMTM/C001(0503).
    // The control line uses it too, so both sides carry the client's bill number.
    const QString billNo =
        QStringLiteral("'OPTMTM/' || w.CLIENT || '(%1)'").arg(r_.positionDate.toString(QStringLiteral("ddMM")));
    // The placeholders are account, bill number, debit, credit and work table, so one text serves
    // both sides.
    const QString line = QStringLiteral(
        "SELECT 'M' || w.CLIENT, ?, %1, ?, NULL, ?, %2, ?, %3, %4, 'F', w.CONTROLNO, ?, 'S', 'Y', "
        "NULL, NULL, ? FROM %5 w");
    const db::Params params{r_.positionDate, r_.exchange, narration, r_.positionDate, r_.positionDate, r_.userId};
    stage = 3;
    int rows = journal.addSelected(
        line.arg(QStringLiteral("w.CLIENT"), billNo, QStringLiteral("w.AMOUNT"), QStringLiteral("0"), kWork), params,
        kLineColumns);
    stage = 4;
    // The account is a bound value here instead of a column, which puts it second, between the
    // date and the exchange.
    const db::Params control{r_.positionDate, r_.controlAccount, r_.exchange, narration,
                             r_.positionDate, r_.positionDate,   r_.userId};
    rows += journal.addSelected(
        line.arg(QStringLiteral("?"), billNo, QStringLiteral("0"), QStringLiteral("w.AMOUNT"), kWork), control,
        kLineColumns);
    return rows;
}

}  // namespace

void OptionMtmPosting::prepare(const Session& s) {
    db::Connection& c = s.db();
    LedgerJournal::prepare(s);
    c.dialect().replaceTempTable(
        c, kWork,
        db::parseColumnList(QStringLiteral("(CLIENT VARCHAR2(10), AMOUNT NUMBER(14,2), CONTROLNO NUMBER(14))")));
}

// Reversal lines keep the value date of the lines they reverse, so they never bring in a date that
// was not itself posted.
QDate OptionMtmPosting::latestPostingBefore(const Session& s, const QString& exchange, const QDate& day) {
    return s.db()
        .scalar(QStringLiteral("SELECT MAX(l.VALUE_DATE) FROM %1 l WHERE l.VALUE_DATE < ? AND %2")
                    .arg(s.table(tables::PARTYTRN), kPostingLines),
                {day, exchange})
        .toDate();
}

QString OptionMtmPosting::controlAccount(const Session& s, const QString& exchange) {
    const std::optional<ParameterRow> row = ParameterRow::of(s, exchange, {QStringLiteral("OPTMTMCONTROLAC")});
    return row ? row->text(QStringLiteral("OPTMTMCONTROLAC")) : QString();
}

OptionMtmResult OptionMtmPosting::run(const OptionMtmRequest& request) {
    Run run(s_, request);
    if (std::optional<OptionMtmResult> refusal = run.checked())
        return *refusal;
    // Creating a table commits implicitly on some servers, Oracle among them, so this has to stay
    // ahead of the transaction.
    prepare(s_);
    int stage = 0;
    try {
        db::Transaction work(s_.db());
        // Stands before the already-posted test, which would otherwise turn away the very dates
        // that can be cancelled.
        if (request.deleteOnly) {
            const int rows = run.deletePosting(work);
            work.commit();
            return done(QStringLiteral("Option MTM Posting Cancelled"), rows);
        }
        if (run.alreadyPosted()) {
            // Told apart from a refusal: the daily batch goes on past a day posted already.
            OptionMtmResult posted = refused(QStringLiteral("Option MTM already Posted in this Date!"));
            posted.outcome = Outcome::AlreadyDone;
            return posted;
        }
        if (run.reversalDateReversed())
            return refused(QStringLiteral("Option MTM of Reversal Date already Reversed!"));
        LedgerJournal journal(s_, work);
        stage = 1;
        qint64 rows = run.reverse(journal);
        stage = 2;
        // With no short client the reversal is still committed, so the earlier date's value does
        // not stay in the ledger.
        if (run.selectClients() > 0)
            rows += run.post(journal, stage);
        journal.close();
        work.commit();
        return done(QStringLiteral("Option MTM Posted Successfully"), rows);
    } catch (const DateLocked& e) {
        return lockedDateRefusal<OptionMtmResult>(e);
    } catch (const std::exception& e) {
        // The stage in the message tells where it stopped: 0 before the reversal or in a deletion,
        // 1 the reversal, 2 the valuation, 3 the client lines, 4 the control lines or the closing
        // steps after them.
        OptionMtmResult r;
        r.outcome = Outcome::Failed;
        // Every client is posted by the same statements: no one client is at fault.
        r.message = {QStringLiteral("Error"),
                     QString::fromUtf8(e.what()) + QStringLiteral(" at Line No:%1:").arg(stage), ui::Icon::Information};
        return r;
    }
}

}  // namespace velto::billing
