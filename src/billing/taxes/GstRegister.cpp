#include "GstRegister.h"

#include "common/Rounding.h"
#include "common/TitleCase.h"
#include "platform/db/DayNumber.h"
#include "platform/db/Dialect.h"

#include <QHash>
#include <QMap>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velto::billing::taxes {

namespace {

// The heads that carry amounts, each with its four GST parts, in the
// register's order; the others (minimum brokerage, late payment, demat,
// shortfall) are always 0.
struct Head {
    const char* column;  // the charge's column
    const char* suffix;  // of its parts: CGST_<suffix> ...
    bool carried;        // false: always 0
};
constexpr std::array<Head, 11> kHeads{{{"BROK", "BROK", true},
                                       {"NSETAX", "TURN", true},
                                       {"TAX1", "TAX1", true},
                                       {"TAX2", "TAX2", true},
                                       {"TAX3", "TAX3", true},
                                       {"TOTMINBROK", "TOTM", false},
                                       {"LPC", "LPC", false},
                                       {"DEM", "DEM", false},
                                       {"SOFT", "SOFT", true},
                                       {"SHORT", "SHORT", false},
                                       {"CALL", "CALL", true}}};
constexpr std::array<const char*, 4> kTaxes{"CGST", "SGST", "IGST", "UTT"};
// Fixed, as the register always split them: the rate master is not read.
constexpr std::array<double, 4> kSplitRates{0.09, 0.09, 0.18, 0.09};

// Per carried head its charge and four parts, then the four totals: what a
// register row sums.
constexpr int kCarriedHeads = 7;
constexpr int kAmounts = kCarriedHeads * 5 + 4;
constexpr int kTotals = kCarriedHeads * 5;
constexpr int kSoft = 5 * 5;   // the expense charges' first amount
constexpr int kCall = 6 * 5;   // the call-and-trade charges'
constexpr int kBillHeads = 5;  // brokerage, turnover charge, TAX1 to TAX3
// FDate to CLSTATE: what a register row shows before its amounts.
constexpr int kPartyColumns = 9;

// The statement delivers rows of three kinds, each with all its keys: a
// bill as it is, and a client's call-and-trade or expense lines summed; the
// register's groups are formed in C++ from one forward read. A server
// groups the bills on a dozen keys several times slower than it reads them,
// and they must be grouped twice: a day's bills to split each head once,
// those groups into the register's rows.
enum LineKind { BillLine, CallTradeLine, ExpenseLine };
enum LineColumn {
    Kind,
    Exchange,
    Posted,  // the bill's or line's posting day, as days from 01-01-1970
    Traded,  // its trade day
    Client,
    ClientName,
    Branch,
    State,  // the dealing state's code, then its name in the state master
    StateName,
    ClientState,
    ClientStateName,
    Flag1,  // a bill's TAX1_GST to TAX3_GST, "N" where empty
    Amount0 = Flag1 + 3,
};
// A bill: its five heads, then its four stored taxes. Expense lines: their
// charge, four zeros, then the four taxes on it. Call-and-trade lines: their
// charge, four zeros, its 9 % and 18 % (each line rounded before the sum),
// and 1 where the client's state is a union territory, else 0: which taxes
// those make follows from the line's two states, compared in C++ rather than
// four times over in each client's row.
constexpr int kLineAmounts = 9;
constexpr int kLineTaxes = 5;  // where a line's four taxes begin
constexpr int kNine = kLineTaxes, kEighteen = kLineTaxes + 1, kUnionTerritory = kLineTaxes + 2;
const std::array<const char*, Amount0 + kLineAmounts> kLineNames{
    "KIND",       "EXCH",       "POSTED",       "TRADED", "CLIENT", "NAME", "BRANCH", "STATE_CD",
    "STATE_NAME", "CLSTATE_CD", "CLSTATE_NAME", "F1",     "F2",     "F3",   "A0",     "A1",
    "A2",         "A3",         "A4",           "A5",     "A6",     "A7",   "A8"};

// "SELECT v1 AS KIND, ...": the union's names are the first part's. The
// amounts travel as stored: PostgreSQL turns a decimal into a double through
// its text, which over a month's bills cost the server more than the
// program's reading of the decimals themselves.
QString selectLine(const QStringList& values) {
    QStringList out;
    for (qsizetype i = 0; i < values.size(); ++i)
        out << values[i] + QStringLiteral(" AS ") + QLatin1String(kLineNames[i]);
    return QStringLiteral("SELECT ") + out.join(QStringLiteral(", "));
}

// The filters on what a line or bill itself holds: its day, client and
// exchange.
void addLineFilters(const GstRegisterRequest& r, const QString& exchange, const QString& day, const QString& client,
                    QString& sql, db::Params& params) {
    sql += QStringLiteral(" AND %1 BETWEEN ? AND ?").arg(day);
    params.add(r.from).add(r.to);
    if (!r.client.isEmpty()) {
        sql += QStringLiteral(" AND %1 = ?").arg(client);
        params.add(r.client);
    }
    // Older installations chose the segment by its first letter.
    if (r.exchange != QLatin1String("All") && !r.exchange.isEmpty()) {
        sql += QStringLiteral(" AND SUBSTR(%1, 1, 1) = ?").arg(exchange);
        params.add(r.exchange.left(1));
    }
}

// The filters on what the client master adds: the branch shown, the
// sub-branch and the dealing state.
void addPartyFilters(const GstRegisterRequest& r, const QString& branch, const QString& dealing, QString& sql,
                     db::Params& params) {
    const std::pair<const QString*, QString> filters[] = {
        {&r.branch, branch}, {&r.subBranch, QStringLiteral("p.SUBBRANCHIND")}, {&r.dealingState, dealing}};
    for (const auto& [value, column] : filters)
        if (!value->isEmpty()) {
            sql += QStringLiteral(" AND %1 = ?").arg(column);
            params.add(*value);
        }
}

QString ledgerDay(const GstRegisterRequest& r) {
    return r.tradeDate ? QStringLiteral("l.VALUE_DATE") : QStringLiteral("l.WDATE");
}

// The ledger parts sum their lines per client (and per day where the
// register lists days) before the masters are read: a month holds a line a
// client a day, and no rounding is owed to their groups. The day the sums
// keep (LINEDAY), or none.
QString summedDay(const GstRegisterRequest& r) {
    if (r.clientWise)
        return {};
    return r.tradeDate ? QStringLiteral("l.VALUE_DATE") : QStringLiteral("l.WDATE");
}

QString dayColumn(const QString& day) { return day.isEmpty() ? QString() : day + QStringLiteral(" AS LINEDAY, "); }

QString dayKey(const QString& day) { return day.isEmpty() ? QString() : QStringLiteral(", ") + day; }

// The summed lines' posting and trade day as the bills' are delivered: the
// one the register lists.
QStringList ledgerDays(const Session& s, const GstRegisterRequest& r) {
    const QString day =
        summedDay(r).isEmpty() ? QStringLiteral("NULL") : s.db().dialect().dayNumberSql(QStringLiteral("k.LINEDAY"));
    return r.tradeDate ? QStringList{"NULL", day} : QStringList{day, "NULL"};
}

// The ledger parts keep only lines whose two states the state master
// names. Written so that the server joins the names last: as inner joins,
// PostgreSQL paired the branches with the exchanges and the states first
// and read the client master once for each pair and line.
QString bothStatesNamed() {
    return QStringLiteral("CASE WHEN ds.CODE IS NULL OR cs.CODE IS NULL THEN 0 ELSE 1 END = 1");
}

QStringList zeroList(int n) { return QStringList(n, QStringLiteral("0")); }
QStringList nullList(int n) { return QStringList(n, QStringLiteral("NULL")); }

// The bill part: each bill with its charges and the GST stored on it; the
// heads are split again at the fixed rates once a day's bills are grouped.
void billPart(const Session& s, const GstRegisterRequest& r, QString& sql, db::Params& params) {
    const QString branch = QStringLiteral("COALESCE(b.DEALING_BRCODE, p.BRANCHIND, 'HO')");
    const QString dealing = QStringLiteral("COALESCE(b.DEALING_STATECD, c.DEF_STCODE)");
    const db::Dialect& d = s.db().dialect();
    sql += selectLine({QString::number(BillLine),
                       "b.EXCHANGE",
                       d.dayNumberSql(QStringLiteral("b.BILLDATE")),
                       d.dayNumberSql(QStringLiteral("b.BDATE")),
                       "b.CLIENTID",
                       "p.PAR_NAME",
                       branch,
                       dealing,
                       "ds.NAME",
                       "COALESCE(b.CLIENT_STATECD, c.DEF_STCODE)",
                       "cs.NAME",
                       "COALESCE(b.TAX1_GST, 'N')",
                       "COALESCE(b.TAX2_GST, 'N')",
                       "COALESCE(b.TAX3_GST, 'N')",
                       "b.BROK",
                       "b.NSETAX",
                       "b.TAX1",
                       "b.TAX2",
                       "b.TAX3",
                       "b.CGST",
                       "b.SGST",
                       "b.IGST",
                       "b.UTT"}) +
           QStringLiteral(
               " FROM %1 b JOIN %2 p ON p.PAR_CODE = b.CLIENTID JOIN %3 c ON c.EXCHANGE = b.EXCHANGE "
               // A state is named by the bill's own code, never by the default.
               "LEFT JOIN %4 ds ON ds.CODE = b.DEALING_STATECD LEFT JOIN %4 cs ON cs.CODE = b.CLIENT_STATECD "
               // An exchange without an own clearing-member code leaves out nothing.
               "WHERE (c.COMCMID IS NULL OR b.CLIENTID <> c.COMCMID)")
               .arg(s.table(tables::CUBILL), s.table(tables::CUPARTYMST), s.table(tables::CUPARA),
                    s.table(tables::GSTSTATEMST));
    addLineFilters(r, QStringLiteral("b.EXCHANGE"),
                   r.tradeDate ? QStringLiteral("b.BDATE") : QStringLiteral("b.BILLDATE"), QStringLiteral("b.CLIENTID"),
                   sql, params);
    addPartyFilters(r, branch, dealing, sql, params);
}

// Each exchange's control account of call-and-trade charges, from its
// parameter row: "(l.EXCHANGE = ? AND l.PARTY_CD = ?) OR ...", or a
// condition no line meets where no row names one. Bound rather than joined:
// PostgreSQL, which cannot tell a joined account from any other, took the
// month's charges for a handful of lines, then sorted them past its memory
// and looked each client up in the masters one at a time.
QString controlAccounts(const Session& s, db::Params& params) {
    QStringList pairs;
    for (db::Query q = s.db().query(QStringLiteral("SELECT EXCHANGE, CLTR_CONTROLAC FROM %1 WHERE CLTR_CONTROLAC IS "
                                                   "NOT NULL ORDER BY EXCHANGE")
                                        .arg(s.table(tables::CUPARA)));
         q.next();) {
        pairs << QStringLiteral("(l.EXCHANGE = ? AND l.PARTY_CD = ?)");
        params.add(q.text(0)).add(q.text(1));
    }
    return pairs.isEmpty() ? QStringLiteral("1 = 0") : QStringLiteral("(") + pairs.join(QStringLiteral(" OR ")) + u')';
}

// The call-and-trade part: GST worked out per line from the dealing
// branch's and the client's states, each line rounded before it is summed.
// The states are the client's, so each client's lines are summed first and
// the taxes chosen after, by the program from the two states it reads.
void callTradePart(const Session& s, const GstRegisterRequest& r, QString& sql, db::Params& params) {
    const db::Dialect& d = s.db().dialect();
    const QString grain = summedDay(r);
    const QString dealing = QStringLiteral("COALESCE(br.STCODE, k.DEF_STCODE)");
    const QString clientState = QStringLiteral("COALESCE(p.GSTSTATECODE, k.DEF_STCODE)");
    const QStringList taxes{"k.NINE", "k.EIGHTEEN", "CASE WHEN st.UT = 'Y' THEN 1 ELSE 0 END", "0"};
    sql +=
        selectLine(QStringList{QString::number(CallTradeLine), "k.EXCHANGE"} + ledgerDays(s, r) +
                   QStringList{"k.CLIENT", "p.PAR_NAME", "COALESCE(p.BRANCHIND, 'HO')", dealing, "ds.NAME", clientState,
                               "cs.NAME"} +
                   nullList(3) + QStringList{"k.CREDIT"} + zeroList(4) + taxes) +
        QStringLiteral(
            " FROM (SELECT l.EXCHANGE AS EXCHANGE, l.ETAX_CLIENT AS CLIENT, c.DEF_STCODE AS DEF_STCODE, "
            "%1SUM(l.CREDIT) AS CREDIT, SUM(%2) AS NINE, SUM(%3) AS EIGHTEEN FROM %4 c CROSS JOIN %5 l "
            "WHERE l.EXCHANGE = c.EXCHANGE AND ")
            .arg(dayColumn(grain), d.roundSql(QStringLiteral("l.CREDIT * 0.09"), 2),
                 d.roundSql(QStringLiteral("l.CREDIT * 0.18"), 2), s.table(tables::CUPARA), s.table(tables::PARTYTRN));
    sql +=
        controlAccounts(s, params) + QStringLiteral(" AND l.TRN_TYPE = 'F' AND l.CREDIT > 0 AND l.BILLNO LIKE 'CNT%'");
    addLineFilters(r, QStringLiteral("l.EXCHANGE"), ledgerDay(r), QStringLiteral("l.ETAX_CLIENT"), sql, params);
    // The client leads the keys: where a server sorts the lines to group
    // them, a first key that tells them apart spares it comparing the
    // exchange, the same on every line, in the server's collation.
    sql += QStringLiteral(
               " GROUP BY l.ETAX_CLIENT, l.EXCHANGE, c.DEF_STCODE%1) k "
               "JOIN %2 p ON p.PAR_CODE = k.CLIENT JOIN %3 br ON br.CODE = COALESCE(p.BRANCHIND, 'HO') "
               "LEFT JOIN %4 st ON st.STATEID = p.GSTSTATECODE LEFT JOIN %5 ds ON ds.CODE = %6 "
               "LEFT JOIN %5 cs ON cs.CODE = %7 WHERE %8")
               .arg(dayKey(grain), s.table(tables::CUPARTYMST), s.table(tables::BRANCHMST), s.table(tables::STATEMST),
                    s.table(tables::GSTSTATEMST), dealing, clientState, bothStatesNamed());
    addPartyFilters(r, QStringLiteral("COALESCE(p.BRANCHIND, 'HO')"), dealing, sql, params);
}

// The expense part: the schedule's charges posted as "G" lines, and the
// GST lines the same posting wrote beside them, told apart by account code;
// summed per client and the lines' own branch and states before the masters
// are read.
void expensePart(const Session& s, const GstRegisterRequest& r, QString& sql, db::Params& params) {
    const QString grain = summedDay(r);
    const QString branch = QStringLiteral("COALESCE(k.DEALING_BRCODE, p.BRANCHIND, 'HO')");
    const QString dealing = QStringLiteral("COALESCE(k.DEALING_STATECD, c.DEF_STCODE)");
    const QString clientState = QStringLiteral("COALESCE(k.CLIENT_STATECD, c.DEF_STCODE)");
    const QString charge = QStringLiteral("l.PARTY_CD NOT LIKE '%GST%' AND l.PARTY_CD NOT LIKE '%UTT%'");
    QStringList sums{QStringLiteral("SUM(CASE WHEN %1 THEN l.CREDIT ELSE 0 END) AS SOFT").arg(charge)};
    db::Params taxAccounts;
    int t = 0;
    for (const char* prefix : {"CGS", "SGS", "IGS", "UTT"}) {
        sums << QStringLiteral("SUM(CASE WHEN l.PARTY_CD LIKE ? THEN l.CREDIT ELSE 0 END) AS T%1").arg(t++);
        taxAccounts.add(QLatin1String(prefix) + QLatin1Char('%'));
    }
    // The client first, as in the call-and-trade part.
    const QString keys =
        QStringLiteral("l.ETAX_CLIENT, l.EXCHANGE, l.DEALING_BRCODE, l.DEALING_STATECD, l.CLIENT_STATECD");
    sql += selectLine(QStringList{QString::number(ExpenseLine), "k.EXCHANGE"} + ledgerDays(s, r) +
                      QStringList{"k.ETAX_CLIENT", "p.PAR_NAME", branch, dealing, "ds.NAME", clientState, "cs.NAME"} +
                      nullList(3) + QStringList{"k.SOFT"} + zeroList(4) + QStringList{"k.T0", "k.T1", "k.T2", "k.T3"}) +
           QStringLiteral(
               " FROM (SELECT %1, %2%3 FROM %4 l WHERE l.TRN_TYPE = 'G' AND (%5 OR "
               "l.PARTY_CD LIKE 'CGS%' OR l.PARTY_CD LIKE 'SGS%' OR l.PARTY_CD LIKE 'IGS%' OR "
               "l.PARTY_CD LIKE 'UTT%')")
               .arg(keys, dayColumn(grain), sums.join(QStringLiteral(", ")), s.table(tables::PARTYTRN), charge);
    params.append(taxAccounts);
    addLineFilters(r, QStringLiteral("l.EXCHANGE"), ledgerDay(r), QStringLiteral("l.ETAX_CLIENT"), sql, params);
    sql += QStringLiteral(
               " GROUP BY %1%2) k JOIN %3 p ON p.PAR_CODE = k.ETAX_CLIENT JOIN %4 c ON c.EXCHANGE = k.EXCHANGE "
               "LEFT JOIN %5 ds ON ds.CODE = %6 LEFT JOIN %5 cs ON cs.CODE = %7 WHERE %8")
               .arg(keys, dayKey(grain), s.table(tables::CUPARTYMST), s.table(tables::CUPARA),
                    s.table(tables::GSTSTATEMST), dealing, clientState, bothStatesNamed());
    addPartyFilters(r, branch, dealing, sql, params);
}

}  // namespace

QString monthText(const QDate& day) {
    static const char* const months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    return QStringLiteral("%1-%2").arg(QLatin1String(months[day.month() - 1])).arg(day.year());
}

GstRegisterTexts gstRegisterTexts(const Session& s) {
    GstRegisterTexts texts;
    const QString parameters = s.table(tables::CUPARA);
    const std::optional<db::Row> nse = s.db().queryRow(
        QStringLiteral("SELECT TAX1NARR, TAX2NARR, TAX3NARR, TAX4NARR FROM %1 WHERE EXCHANGE = 'NSE'").arg(parameters));
    const char* const fallbacks[] = {"Sebi Charges", "Clearing Charges", "TAX3 Charges", "TAX4 Charges"};
    for (int i = 0; i < 4; ++i) {
        const QString narration = nse && !nse->isNull(i) ? nse->text(i) : QString::fromLatin1(fallbacks[i]);
        texts.narrations << (i == 0 && nse ? QStringLiteral("Clearing Charges/") + narration : narration);
    }
    const std::optional<db::Row> company = s.db().queryRow(
        QStringLiteral("SELECT COMP_OFF_NAME, COMP_OFF_CONT_NO, COMP_OFF_EMAIL, GREV_EMAIL, CINNO FROM %1 "
                       "WHERE EXCHANGE = ?")
            .arg(parameters),
        {s.vars.defaultExchange});
    for (int i = 0; i < 5; ++i)
        texts.company << (company ? company->text(i) : QString());
    if (const std::optional<db::Row> year = s.db().queryRow(
            QStringLiteral("SELECT FINYRFROM, FINYRTO FROM %1 WHERE FINYRFROM IS NOT NULL ORDER BY EXCHANGE")
                .arg(parameters))) {
        texts.financialFrom = year->date(0);
        texts.financialTo = year->date(1);
    }
    return texts;
}

QString stateText(const QString& code, const QString& name) { return code + QLatin1Char('-') + titleCase(name); }

const QStringList& gstRegisterColumns() {
    static const QStringList columns = [] {
        QStringList c{"FDate", "TDate", "STN", "WDATE", "BRANCH", "CLIENT", "NAME", "STATE", "CLSTATE"};
        for (const Head& h : kHeads) {
            c << QLatin1String(h.column);
            for (const char* tax : kTaxes)
                c << QStringLiteral("%1_%2").arg(QLatin1String(tax), QLatin1String(h.suffix));
        }
        for (const char* tax : kTaxes)
            c << QLatin1String(tax);
        return c;
    }();
    return columns;
}

GstRegisterQuery gstRegisterQuery(const Session& s, const GstRegisterRequest& r) {
    GstRegisterQuery query;
    billPart(s, r, query.sql, query.params);
    query.sql += QStringLiteral(" UNION ALL ");
    callTradePart(s, r, query.sql, query.params);
    query.sql += QStringLiteral(" UNION ALL ");
    expensePart(s, r, query.sql, query.params);
    return query;
}

namespace {

// Every value of a key as a number: keys of a dozen codes compare and hash
// as a dozen integers.
template <typename Value>
class Codes {
public:
    int of(const Value& value) {
        if (const auto it = codes_.constFind(value); it != codes_.constEnd())
            return *it;
        const int code = int(codes_.size());
        codes_.insert(value, code);
        return code;
    }

private:
    QHash<Value, int> codes_;
};

// A key of codes, hashed as they are.
template <std::size_t n>
struct CodeKey {
    std::array<int, n> codes;
    friend bool operator==(const CodeKey&, const CodeKey&) = default;
    friend std::size_t qHash(const CodeKey& key, std::size_t seed = 0) {
        return qHashRange(key.codes.begin(), key.codes.end(), seed);
    }
};

// A day column's codes, with the last value read: a day's bills mostly
// repeat the day of the bill before them, so most are told by one
// comparison rather than a look-up.
template <typename Value>
class ColumnCodes {
public:
    int of(const Value& value, Codes<Value>& codes) {
        if (last_ < 0 || value != lastValue_) {
            lastValue_ = value;
            last_ = codes.of(value);
        }
        return last_;
    }

private:
    Value lastValue_{};
    int last_ = -1;
};

// The statement's texts as numbers, told by the bytes the engine holds: a
// day's bills repeat the bill before them in exchange, branch, states and
// flags, so most are told by one comparison, and a text is made only for a
// value not seen before (a register of 200,000 bills made one for each of
// its texts, most of them a client code it had seen that day).
class TextCodes {
public:
    // The code of `column`'s text on the current row; -1 for NULL.
    int of(const db::Query& q, int column) {
        const QByteArrayView bytes = q.bytes(column);
        if (bytes.isNull())
            return -1;
        const std::string_view now(bytes.data(), std::size_t(bytes.size()));
        Last& last = last_[std::size_t(column)];
        if (last.code >= 0 && now == last.bytes)
            return last.code;
        // Kept before the text is asked for: making it may free the bytes.
        last.bytes.assign(now);
        if (const auto it = codes_.find(last.bytes); it != codes_.end()) {
            last.code = it->second;
            return last.code;
        }
        last.code = int(texts_.size());
        codes_.emplace(last.bytes, last.code);
        texts_.push_back(q.text(column));
        return last.code;
    }
    // The text of a code; the null text for -1.
    const QString& text(int code) const { return code < 0 ? null_ : texts_[std::size_t(code)]; }

private:
    struct Last {
        std::string bytes;
        int code = -1;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view bytes) const { return std::hash<std::string_view>{}(bytes); }
    };
    std::array<Last, Amount0> last_{};
    std::unordered_map<std::string, int, Hash, std::equal_to<>> codes_;
    std::vector<QString> texts_;
    const QString null_;
};

// A register row: what it shows of the party and the period, and its sums.
struct RegisterRow {
    QString exchange;
    QDate day;
    QString branch, client, name, state, stateName, clientState, clientStateName;
    std::array<double, kAmounts> sums{};
    bool shown = false;  // a line or a group of bills went into it
};

// A day's bills of one client, exchange, branch, pair of states and GST
// flags: its heads are split once.
struct BillGroup {
    qsizetype row;
    std::array<bool, 3> flagged;  // TAX1 to TAX3 bear GST
    std::array<double, kBillHeads> heads{};
    std::array<double, 4> taxes{};
    double gst = 0;  // the four taxes together
};

// Less than half a paisa: no tax. The stored taxes have two decimals; a
// sum of them as doubles is 0 give or take the doubles' last digits.
bool noTax(double amount) { return std::fabs(amount) < 0.005; }

// The register's rows from the statement's lines, in any order.
class RegisterFold {
public:
    explicit RegisterFold(const GstRegisterRequest& r) : r_(r) {}

    // The names follow from the codes (a state's from whether the master
    // names it): they are read for a new register row only.
    void add(const db::Query& q) {
        const qint64 kind = q.integer(Kind);
        const bool bill = kind == BillLine;
        Line line;
        for (int c = Exchange; c < (bill ? Amount0 : Flag1); ++c)
            line.codes[c - Exchange] = codeOf(q, c, line);
        if (bill)
            addBill(q, line);
        else if (kind == CallTradeLine)
            addLedgerLine(q, line, kCall, callTradeTaxes(q, line));
        else
            addLedgerLine(q, line, kSoft, postedTaxes(q));
    }

    // The rows in the register's order, every sum taken to the paisa.
    std::vector<const RegisterRow*> rows() {
        for (const BillGroup& group : std::as_const(bills_))
            addGroup(group);
        std::vector<const RegisterRow*> shown;
        for (RegisterRow& row : rows_)
            if (row.shown) {
                for (double& sum : row.sums)
                    if (sum != 0)  // most heads of most rows
                        sum = roundDecimal(sum, 2);
                shown.push_back(&row);
            }
        std::stable_sort(shown.begin(), shown.end(),
                         [this](const RegisterRow* a, const RegisterRow* b) { return before(*a, *b); });
        return shown;
    }

private:
    // A line's keys as read, and each as its number.
    struct Line {
        std::array<qint64, 2> days{};  // posted, traded: days from 01-01-1970
        std::array<int, Amount0 - Exchange> codes{};
    };
    // A bill's group: every key the day's bills are grouped on.
    using BillKey = CodeKey<Amount0 - Exchange>;
    // A register row's: the segment, the day (date-wise) or the client,
    // branch and both states with their names (client-wise); -2 where the
    // report type does not group on it.
    using RowKey = CodeKey<8>;

    void addBill(const db::Query& q, const Line& line) {
        const BillKey key{line.codes};
        auto at = billAt_.constFind(key);
        const bool added = at == billAt_.constEnd();
        if (added) {
            at = billAt_.insert(key, qsizetype(bills_.size()));
            bills_.emplace_back();
        }
        BillGroup& group = bills_[*at];
        if (added) {
            group.row = rowOf(q, line);
            for (int f = 0; f < 3; ++f)
                group.flagged[f] = texts_.text(line.codes[Flag1 + f - Exchange]) != QLatin1String("N");
        }
        for (int h = 0; h < kBillHeads; ++h)
            group.heads[h] += q.number(Amount0 + h);
        double gst = 0;
        for (int t = 0; t < 4; ++t) {
            const double tax = q.number(Amount0 + kBillHeads + t);
            group.taxes[t] += tax;
            gst += tax;
        }
        group.gst += gst;
    }

    using Taxes = std::array<double, 4>;

    // Call-and-trade or expense lines: their charge and its four taxes.
    void addLedgerLine(const db::Query& q, const Line& line, int head, const Taxes& taxes) {
        RegisterRow& row = rows_[rowOf(q, line)];
        row.sums[head] += q.number(Amount0);
        for (int t = 0; t < 4; ++t) {
            row.sums[head + 1 + t] += taxes[t];
            row.sums[kTotals + t] += taxes[t];
        }
        row.shown = true;
    }

    // The expense schedule posted its taxes beside the charge.
    static Taxes postedTaxes(const db::Query& q) {
        Taxes taxes;
        for (int t = 0; t < 4; ++t)
            taxes[t] = q.number(Amount0 + kLineTaxes + t);
        return taxes;
    }

    // Within the dealing branch's state, half as CGST and half as SGST, or
    // as UTT in a union territory; across states all as IGST. The statement
    // keeps only lines whose two states the master names: neither is null.
    static Taxes callTradeTaxes(const db::Query& q, const Line& line) {
        if (line.codes[State - Exchange] != line.codes[ClientState - Exchange])
            return {0, 0, q.number(Amount0 + kEighteen), 0};
        const double nine = q.number(Amount0 + kNine);
        if (q.integer(Amount0 + kUnionTerritory) != 0)
            return {nine, 0, 0, nine};
        return {nine, nine, 0, 0};
    }

    // A group of bills whose stored GST is not 0: its heads, each split at
    // the fixed rate into the taxes the bills bear, and its stored taxes.
    void addGroup(const BillGroup& group) {
        if (noTax(group.gst))
            return;
        RegisterRow& row = rows_[group.row];
        for (int h = 0; h < kBillHeads; ++h) {
            const double head = group.heads[h];
            row.sums[size_t(h) * 5] += head;
            if (head == 0 || (h >= 2 && !group.flagged[h - 2]))
                continue;
            for (int t = 0; t < 4; ++t)
                if (!noTax(group.taxes[t]))
                    row.sums[h * 5 + 1 + t] += roundDecimal(head * kSplitRates[t], 2);
        }
        for (int t = 0; t < 4; ++t)
            row.sums[kTotals + t] += group.taxes[t];
        row.shown = true;
    }

    // NULL apart from the empty text. A day travels as its number: a date
    // read as such is converted through the system's zone, which costs a
    // file read on each value.
    int codeOf(const db::Query& q, int column, Line& line) {
        switch (column) {
        case ClientName:
            return 0;
        case StateName:
        case ClientStateName:
            // Whether the master names the state keys the line; the name
            // itself is read for a new register row only.
            return q.isNull(column) ? 0 : 1;
        case Posted:
        case Traded:
            // A ledger line carries only the day the register lists, or none.
            if (q.isNull(column))
                return -1;
            line.days[column - Posted] = q.integer(column);
            return dayColumnCodes_[column - Posted].of(line.days[column - Posted], dayCodes_);
        default:
            return texts_.of(q, column);
        }
    }

    qsizetype rowOf(const db::Query& q, const Line& line) {
        auto code = [&](int column) { return line.codes[column - Exchange]; };
        RowKey key;
        key.codes.fill(-2);
        if (r_.exchangeWise)
            key.codes[0] = code(Exchange);
        if (r_.clientWise) {
            key.codes[2] = code(Client);
            for (int c = Branch; c <= ClientStateName; ++c)
                key.codes[3 + c - Branch] = code(c);
        } else {
            key.codes[1] = code(dayColumn());
        }
        const auto it = rowAt_.constFind(key);
        if (it != rowAt_.constEnd())
            return *it;
        const auto at = qsizetype(rows_.size());
        rowAt_.insert(key, at);
        auto t = [&](int column) { return texts_.text(code(column)); };
        rows_.push_back({t(Exchange), db::dayFromNumber(line.days[dayColumn() - Posted]), t(Branch), t(Client),
                         q.text(ClientName), t(State), q.text(StateName), t(ClientState), q.text(ClientStateName)});
        return at;
    }

    int dayColumn() const { return r_.tradeDate ? Traded : Posted; }

    // Date-wise by day; client-wise by the dealing state where the states
    // are shown, then client, branch, name and both states; by segment last.
    // An empty text sorts as the empty text.
    bool before(const RegisterRow& a, const RegisterRow& b) const {
        if (!r_.clientWise && a.day != b.day)
            return a.day < b.day;
        for (QString RegisterRow::*field : order_)
            if (const int c = QString::compare(a.*field, b.*field); c != 0)
                return c < 0;
        return false;
    }

    static std::vector<QString RegisterRow::*> orderOf(const GstRegisterRequest& r) {
        std::vector<QString RegisterRow::*> order;
        if (r.clientWise) {
            if (r.stateWise)
                order = {&RegisterRow::state, &RegisterRow::stateName};
            order.insert(order.end(),
                         {&RegisterRow::client, &RegisterRow::branch, &RegisterRow::name, &RegisterRow::state,
                          &RegisterRow::stateName, &RegisterRow::clientState, &RegisterRow::clientStateName});
        }
        if (r.exchangeWise)
            order.push_back(&RegisterRow::exchange);
        return order;
    }

    const GstRegisterRequest& r_;
    const std::vector<QString RegisterRow::*> order_ = orderOf(r_);
    TextCodes texts_;
    Codes<qint64> dayCodes_;
    std::array<ColumnCodes<qint64>, 2> dayColumnCodes_;
    std::deque<RegisterRow> rows_;
    QHash<RowKey, qsizetype> rowAt_;
    // The groups apart from their keys: most bills open a group of their
    // own, and the look-up stays small while the groups are added to.
    QHash<BillKey, qsizetype> billAt_;
    std::vector<BillGroup> bills_;
};

// What the register's rows show: the heads that are always 0 put back in
// their places.
class RowShapes {
public:
    explicit RowShapes(const GstRegisterRequest& r) : r_(r) {}

    // One row's values, written over the last row's: a register of 10,000
    // clients shapes 680,000 values, and an amount written over an amount
    // is stored in place. A sink that keeps a row keeps its own copy, which
    // the next row leaves as it was.
    const QVariantList& of(const RegisterRow& k) {
        auto text = [](const QString& value) { return value.isNull() ? QVariant() : QVariant(value); };
        if (row_.isEmpty())
            row_.resize(gstRegisterColumns().size());
        QVariant* out = row_.data();
        out[0] = r_.from;
        out[1] = r_.to;
        out[2] = r_.exchangeWise ? QVariant(k.exchange + QStringLiteral("-SX")) : QVariant();
        out[3] = r_.clientWise ? QVariant() : QVariant(k.day);
        out[4] = r_.clientWise && r_.branchWise ? text(k.branch) : QVariant();
        out[5] = r_.clientWise ? text(k.client) : QVariant();
        out[6] = r_.clientWise ? text(k.name) : QVariant();
        const bool states = r_.clientWise && r_.stateWise;
        out[7] = states ? QVariant(stateOf(k.state, k.stateName)) : QVariant();
        out[8] = states ? QVariant(stateOf(k.clientState, k.clientStateName)) : QVariant();
        QVariant* value = out + kPartyColumns;
        int amount = 0;
        for (const Head& h : kHeads)
            for (int i = 0; i < 5; ++i)
                (value++)->setValue(h.carried ? k.sums[amount++] : 0.0);
        for (int t = 0; t < 4; ++t)
            (value++)->setValue(k.sums[amount++]);
        return row_;
    }

private:
    // A register lists thousands of clients in a few dozen states: each
    // state's text is written once, and a client in the state of the one
    // before is told by one comparison rather than a look-up.
    QString stateOf(const QString& code, const QString& name) {
        if (!lastText_.isNull() && code == lastCode_ && name == lastName_)
            return lastText_;
        const std::pair<QString, QString> key{code, name};
        auto it = states_.constFind(key);
        if (it == states_.constEnd())
            it = states_.insert(key, stateText(code, name));
        lastCode_ = code;
        lastName_ = name;
        lastText_ = *it;
        return lastText_;
    }

    const GstRegisterRequest& r_;
    QHash<std::pair<QString, QString>, QString> states_;
    QString lastCode_, lastName_, lastText_;
    QVariantList row_;
};

// The month-wise register from the date-wise rows: each month's sums in
// calendar order, by segment within a month.
void foldMonths(const std::vector<QVariantList>& days, const report::RowSource::Sink& sink) {
    QMap<std::pair<int, QString>, QVariantList> months;
    for (const QVariantList& day : days) {
        const QDate d = day[3].toDate();
        QVariantList& month = months[{d.year() * 100 + d.month(), day[2].toString()}];
        if (month.isEmpty()) {
            month = day;
            month[3] = monthText(d);
            continue;
        }
        for (qsizetype c = kPartyColumns; c < day.size(); ++c)
            month[c] = roundDecimal(month[c].toDouble() + day[c].toDouble(), 2);
    }
    for (const QVariantList& month : months)
        sink(month);
}

}  // namespace

report::RowSource gstRegister(const Session& s, const GstRegisterRequest& r) {
    const GstRegisterQuery query = gstRegisterQuery(s, r);
    return report::RowSource(gstRegisterColumns(), [&s, r, query](const report::RowSource::Sink& sink) {
        RegisterFold fold(r);
        for (db::Query q = s.db().queryTyped(query.sql, query.params); q.next();)
            fold.add(q);
        const std::vector<const RegisterRow*> rows = fold.rows();
        RowShapes shapes(r);
        if (!r.clientWise && r.monthWise) {
            std::vector<QVariantList> days;
            days.reserve(rows.size());
            for (const RegisterRow* row : rows)
                days.push_back(shapes.of(*row));
            foldMonths(days, sink);
            return;
        }
        for (const RegisterRow* row : rows)
            sink(shapes.of(*row));
    });
}

}  // namespace velto::billing::taxes
