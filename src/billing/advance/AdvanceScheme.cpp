/*
 * Moves advance schemes between table rows and AdvanceScheme values, and supplies the ledger line,
 * voucher copy, narrations and value chunking used in posting them. Reading and writing rest on
 * one column list whose order the positional code must follow: schemesWhere selects by it and
 * hands each row to readScheme, and insertSchemes goes the other way. No transaction is opened
 * here, so the inserts belong to whatever transaction the caller has open.
 */
#include "AdvanceScheme.h"

#include "AdvanceSettings.h"
#include "common/DateText.h"

namespace velto::billing {

namespace {

// The position in this list is the index readScheme reads and the order in which insertSchemes
// binds. A column added or moved here must be added or moved in both, or values land in the wrong
// fields.
const QStringList kColumns = {"EXCHANGE",         "ADVCLIENTCD",       "ADVLINKCD",      "ADVEXCHANGE",
                              "ADVBROKSTARTDATE", "ADVBROKENDDATE",    "ADVTYPE",        "ADVPERIOD",
                              "ADVSTAX",          "ADVBROKAMT",        "ADVCHQNO",       "ADVBANKCD",
                              "ADVBANKRECVOUNO",  "ADVBANKRECVOUDATE", "ADVJVNO",        "ADVJVDATE",
                              "PRECLOSUREDATE",   "AUTORENEW",         "AUTORENEW_TYPE", "CHANGE_SLABDATE_PREEXPIRY"};
const QString kRenewalDefault = QStringLiteral("AMOUNT TRANSFER");
// Bound values per statement, as few as the posting door writes a
// statement: SQLite's parse of one grows with the square of its values.
constexpr int kValuesPerStatement = 3000;

}  // namespace

// Only an exact "D" counts days: a period of 30 from 31 March gives 30 April.
QDate AdvanceScheme::afterPeriod(const QDate& from) const {
    return type == QLatin1String("D") ? from.addDays(period) : AddMonths(from, period);
}

QString schemeColumns() {
    QStringList qualified;
    for (const QString& c : kColumns)
        qualified << QStringLiteral("a.") + c;
    return qualified.join(QStringLiteral(", "));
}

AdvanceScheme readScheme(const db::Row& r) {
    AdvanceScheme a;
    a.exchange = r.text(0);
    a.client = r.text(1);
    a.link = r.text(2);
    a.advExchange = r.text(3);
    a.start = r.date(4);
    a.end = r.date(5);
    a.type = r.text(6);
    a.period = int(r.number(7));
    a.serviceTax = r.text(8);
    a.amount = r.number(9);
    a.chequeNo = r.rawValue(10);
    a.bank = r.text(11);
    a.bankVoucherNo = r.text(12);
    a.bankVoucherDate = r.date(13);
    a.jvNo = r.text(14);
    a.jvDate = r.date(15);
    a.preClosure = r.date(16);
    a.autoRenew = r.text(17);
    a.renewType = r.text(18);
    a.changeSlabDate = r.text(19);
    return a;
}

// The exchange is bound first because its mark stands first in the statement; the values of
// `params` follow in the order of the marks in `condition`. The brackets around the condition keep
// an OR in it from reaching schemes of other exchanges.
QList<AdvanceScheme> schemesWhere(const Session& s, const QString& exchange, const QString& condition,
                                  const db::Params& params) {
    db::Params all{exchange};
    for (const auto& [name, value] : params.items())
        all.add(value);
    auto q = s.db().query(QStringLiteral("SELECT %1 FROM %2 a WHERE a.EXCHANGE = ? AND (%3) "
                                         "ORDER BY a.ADVCLIENTCD, a.ADVBROKSTARTDATE")
                              .arg(schemeColumns(), s.table(tables::ADVANCEBROKMST), condition),
                          all);
    QList<AdvanceScheme> schemes;
    while (q.next())
        schemes << readScheme(q.row());
    return schemes;
}

void insertSchemes(const Session& s, const QList<AdvanceScheme>& schemes) {
    // With 20 columns this is 150 rows a statement, so 400 schemes go out as 150, 150 and 100. An
    // empty list runs no statement.
    const qsizetype perStatement = kValuesPerStatement / kColumns.size();
    const QString row = QLatin1Char('(') + db::placeholders(kColumns.size()) + QLatin1Char(')');
    for (qsizetype first = 0; first < schemes.size(); first += perStatement) {
        const qsizetype count = std::min(perStatement, schemes.size() - first);
        db::Params params;
        for (qsizetype i = first; i < first + count; ++i) {
            const AdvanceScheme& a = schemes[i];
            params.add(a.exchange).add(a.client).add(a.link).add(a.advExchange).add(a.start).add(a.end);
            params.add(a.type).add(a.period).add(a.serviceTax).add(a.amount).add(a.chequeNo).add(a.bank);
            params.add(a.bankVoucherNo).add(a.bankVoucherDate).add(a.jvNo).add(a.jvDate).add(a.preClosure);
            params.add(a.autoRenew).add(a.renewType).add(a.changeSlabDate);
        }
        s.db().execute(QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                           .arg(s.table(tables::ADVANCEBROKMST), kColumns.join(QStringLiteral(", ")),
                                QStringList(count, row).join(QStringLiteral(", "))),
                       params);
    }
}

// Sets neither a settlement nor a change time: stageRenewals fills in both on the line it gets,
// the scheme save only the settlement.
LedgerLine advanceLine(const Session& s, const QString& exchange, const QString& number, const QDate& valueDate,
                       const QString& flag, const QString& account, const QString& narration, double debit,
                       double credit) {
    LedgerLine l;
    l.account = account;
    l.exchange = exchange;
    l.narration = narration;
    l.billNo = number;
    l.valueDate = valueDate;
    l.debit = debit;
    l.credit = credit;
    l.tranType = QStringLiteral("V");
    l.tranFlag = flag;
    l.posted = QStringLiteral("A");
    l.userId = s.vars.loginName;
    return l;
}

VoucherCopy advanceVoucher(const Session& s, const QString& number) {
    return VoucherCopy{QStringLiteral("JV"), number, s.vars.loginName, QStringLiteral("A"), QStringLiteral("N")};
}

// `before` is bound ahead of the chunk, so its marks must come first in the caller's statement;
// `placeholders` covers the chunk alone. 7000 values give three calls, of 3000, 3000 and 1000, and
// an empty list gives none. Conditions must hold chunk by chunk: a NOT IN over one chunk knows
// nothing of the others.
void inChunks(const QVariantList& values, const db::Params& before,
              const std::function<void(const QString& placeholders, const db::Params& params)>& run) {
    for (qsizetype first = 0; first < values.size(); first += kValuesPerStatement) {
        const QVariantList chunk = values.mid(first, kValuesPerStatement);
        db::Params params = before;
        for (const QVariant& v : chunk)
            params.add(v);
        run(db::placeholders(chunk.size()), params);
    }
}

void inChunks(const QStringList& values, const db::Params& before,
              const std::function<void(const QString& placeholders, const db::Params& params)>& run) {
    QVariantList list;
    for (const QString& v : values)
        list << v;
    inChunks(list, before, run);
}

AdvanceNarrations AdvanceNarrations::read(const Session& s) {
    // The renewal texts start at their default and give way only to a stored text that is not
    // empty. The three daily texts are taken as stored, even when empty.
    AdvanceNarrations n{{}, {}, {}, kRenewalDefault, kRenewalDefault};
    if (const auto stored = AdvanceSettings::read(s)) {
        n.transferDebit = stored->transferDebit;
        n.transferCredit = stored->transferCredit;
        n.forfeited = stored->forfeited;
        if (!stored->renewalCredit.isEmpty())
            n.renewalCredit = stored->renewalCredit;
        if (!stored->renewalDebit.isEmpty())
            n.renewalDebit = stored->renewalDebit;
    }
    return n;
}

}  // namespace velto::billing
