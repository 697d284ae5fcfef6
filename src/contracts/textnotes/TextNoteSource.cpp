/*
 * Joins the register's notes with their trades, bills, rates and lots. The constructor reads
 * everything but the trades into memory and opens the trade query; next() then walks the register
 * and the trade stream side by side, as in a merge. That works only while both come in the same
 * order, the one compareRow checks. What cannot be printed is collected in leftOut_ with a reason,
 * partly while the register is read and partly while the trades pass.
 */
#include "TextNoteSource.h"

#include "FixedLine.h"
#include "common/Parameters.h"
#include "common/SettingsRows.h"
#include "contracts/ContractNoteSource.h"

#include <algorithm>

namespace velto::contracts {

namespace {

// The separator keeps client and day apart, so two different pairs cannot run together into one
// key. readBills and next() must both build their keys here.
QString billKey(const QString& client, const QDate& day) {
    return client + QLatin1Char('\x1f') + day.toString(Qt::ISODate);
}

}  // namespace

TextNoteSource::TextNoteSource(Session& s, const TextNoteLayout& layout, const NoteReportRequest& selection,
                               ComplianceOfficer officer)
    : s_(s), layout_(layout), sel_(selection), officer_(std::move(officer)) {
    // The register comes first because readRates takes its days from it. The trade stream is
    // opened last and placed on its first row; an empty stream is dropped at once, which next()
    // reads as no trades left.
    readRegister();
    readBills();
    readRates();
    readLots();
    trades_.emplace(ContTradeQuery(s_, sel_).open(s_.db()));
    if (!trades_->next())
        trades_.reset();
}

void TextNoteSource::readRegister() {
    // The exchange goes in first because the settings join's placeholder stands before those of
    // the conditions in the statement.
    db::Params params{sel_.exchange};
    const QString conditions = firmNoteConditions(s_, sel_, params);
    db::Query q = s_.db().query(
        QStringLiteral("SELECT c.PARTY_CD, c.PDATE, c.CONTNO, m.PAR_NAME, m.PAR_ADD1, m.PAR_ADD2, m.PAR_ADD3, "
                       "m.PAR_ADD4, m.ITAXNO, m.BRANCHIND, b.CODE, b.ADD1, b.ADD2, b.ADD3, b.ADD4, f.PARTY_CD, "
                       "f.SHORTCODE FROM %1 c JOIN %2 m ON m.PAR_CODE = c.PARTY_CD "
                       "LEFT JOIN %3 f ON f.PARTY_CD = c.PARTY_CD AND f.EXCHANGE = ? "
                       "LEFT JOIN %4 b ON b.CODE = COALESCE(m.BRANCHIND, 'HO') WHERE %5 ORDER BY %6")
            .arg(s_.table(tables::CUPARTYCONT), s_.table(tables::CUPARTYMST),
                 settingsJoinSql(s_, {QStringLiteral("SHORTCODE")}), s_.table(tables::BRANCHMST), conditions,
                 firmNoteOrder(s_)),
        params);
    while (q.next()) {
        Entry e;
        TextNote& n = e.note;
        n.client = q.text(0);
        n.day = q.date(1);
        // A branch code held twice in the branch master still gives one note.
        if (!register_.isEmpty() && register_.last().note.client == n.client && register_.last().note.day == n.day)
            continue;
        // Kept apart from contNo, where a missing number looks like an empty one, because
        // compareRow sorts the two differently.
        e.noNumber = q.isNull(2);
        n.contNo = q.text(2);
        n.name = q.text(3);
        for (int i = 0; i < 4; ++i) {
            n.address[i] = q.text(4 + i);
            n.branchAddress[i] = q.text(11 + i);
        }
        n.itaxNo = q.text(8);
        // The client code steps in only for a NULL short code.
        n.actualCode = q.isNull(16) ? n.client : q.text(16);
        n.officer = officer_;
        // The left joins keep such rows in the result so that they can be reported here. Their
        // trades are still in the stream, and next() passes over them.
        if (layout_.needsSettings && q.isNull(15)) {
            leftOut_ << NoteProblem{n.client, n.day,
                                    QStringLiteral("the client has no settings for %1").arg(sel_.exchange)};
            continue;
        }
        if (layout_.needsBranch && q.isNull(10)) {
            // Repeats the fallback of the join, so the message names the branch that was looked
            // for.
            const QString branch = q.isNull(9) ? QStringLiteral("HO") : q.text(9);
            leftOut_ << NoteProblem{n.client, n.day,
                                    QStringLiteral("the branch %1 is not in the branch master").arg(branch)};
            continue;
        }
        register_ << e;
    }
}

void TextNoteSource::readBills() {
    // The bill numbers' type is compared as it is written: "dlymtm" is none of the day's MTM bills.
    const QString mtmOnly =
        layout_.dailyMtmBillsOnly ? QStringLiteral(" AND SUBSTR(BILLNO, 1, 6) = 'DLYMTM'") : QString();
    // One statement covers all clients of the exchange and the period. NULL amounts count as 0, so
    // a single empty column does not spoil a sum.
    db::Query q =
        s_.db().query(QStringLiteral("SELECT CLIENTID, BDATE, SUM(COALESCE(BROK, 0)), SUM(COALESCE(STAX, 0)), "
                                     "SUM(COALESCE(STAMP, 0)), SUM(COALESCE(NSETAX, 0)), SUM(COALESCE(STAX_TURN, 0)), "
                                     "SUM(COALESCE(NETAMT, 0)), SUM(COALESCE(STAX_STAMP, 0)) FROM %1 WHERE BDATE >= ? "
                                     "AND BDATE <= ? AND EXCHANGE = ?%2 "
                                     "GROUP BY CLIENTID, BDATE")
                          .arg(s_.table(tables::CUBILL), mtmOnly),
                      {sel_.from, sel_.to, sel_.exchange});
    // The values fill TextNoteBills by position, so the order of the selected sums must follow the
    // order of its fields.
    while (q.next())
        bills_.insert(billKey(q.text(0), q.date(1)),
                      {q.number(2), q.number(3), q.number(4), q.number(5), q.number(6), q.number(7), q.number(8)});
}

// Asks once per distinct day, however many notes share it.
void TextNoteSource::readRates() {
    for (const Entry& e : register_)
        if (!rates_.contains(e.note.day))
            rates_.insert(e.note.day, GetStaxRate(s_, e.note.day, sel_.exchange));
}

// When the listings differ, the largest lot counts: 50 and 75 give 75. A NULL lot counts as 1, but
// a stored 0 stays 0 and is dealt with in take().
void TextNoteSource::readLots() {
    // A contract listed twice gives one lot, so that its trades print once.
    db::Query q = s_.db().query(
        QStringLiteral("SELECT CONTNAME, MAX(COALESCE(MKTLOT, 1)) FROM %1 WHERE EXCHANGE = ? GROUP BY CONTNAME")
            .arg(s_.table(tables::CUCONTRACTS)),
        {sel_.exchange});
    while (q.next())
        lots_.insert(q.text(0), q.number(1));
}

// Rows without a number come last, then number, day and client decide. Numbers are compared as
// text, so "10" comes before "9". This must match the sorting of both queries; otherwise next()
// would pass over trades that belong to a later note.
int TextNoteSource::compareRow(const db::Query& q, const Entry& e) {
    if (const bool noNumber = q.isNull(2); noNumber != e.noNumber)
        return noNumber ? 1 : -1;
    if (const int c = QString::compare(q.text(2), e.note.contNo, Qt::CaseSensitive))
        return c;
    if (const QDate day = q.date(1); day != e.note.day)
        return day < e.note.day ? -1 : 1;
    return QString::compare(q.text(0), e.note.client, Qt::CaseSensitive);
}

// A returned reason condemns the whole note, while an empty string lets it go on, even where the
// trade itself was dropped.
QString TextNoteSource::take(const db::Query& q, TextNote& note) {
    const QString tradeNo = textOf(q.value(5));
    const auto why = [&](const QString& what) { return QStringLiteral("trade %1 has %2").arg(tradeNo, what); };
    if (q.isNull(8))
        return why(QStringLiteral("no contract name"));
    if (q.isNull(11))
        return why(QStringLiteral("no quantity"));
    if (q.isNull(12))
        return why(QStringLiteral("no price"));
    if (q.isNull(15))
        return why(QStringLiteral("no brokerage"));
    const auto lot = lots_.constFind(q.text(8));
    if (lot == lots_.constEnd()) {
        // The trade is left out as the contract master's join always left it, but said.
        leftOut_ << NoteProblem{note.client, note.day,
                                QStringLiteral("trade %1 left out: %2 is not in the contracts of %3")
                                    .arg(tradeNo, q.text(8), sel_.exchange)};
        // Empty on purpose: only this trade is missing, and the note still prints with the others.
        return {};
    }
    // Layouts in units never print the lot, so a 0 stops only those that divide by it for their
    // lines.
    if (layout_.lots && *lot == 0)
        return why(QStringLiteral("the market lot 0 of %1").arg(q.text(8)));
    TextTrade t;
    t.orderNo = textOf(q.value(3));
    t.orderTime = textOf(q.value(4));
    t.tradeNo = tradeNo;
    t.tradeTime = textOf(q.value(6));
    t.securityName = q.text(8);
    t.quantity = q.number(11);
    t.price = q.number(12);
    t.total = noteTradeTotal(t.quantity, t.price, q.value(13), q.value(14));
    t.brokerage = q.number(15);
    // The rate is a percentage: brokerage of 200 at 12 gives 24. Each note comes from the
    // register, so its day has an entry in rates_.
    t.serviceTax = t.brokerage * rates_.value(note.day) / 100;
    t.lot = *lot;
    t.key.orderTime = q.text(4);
    t.key.secName = noteSecurityName(q.text(7), t.securityName, q.value(9), q.text(10));
    t.key.serial = q.integer(16);
    note.trades << t;
    return {};
}

// Notes that fail are skipped inside the loop, so false means the register is exhausted. A note
// without trades is still returned.
bool TextNoteSource::next(TextNote& note) {
    while (position_ < register_.size()) {
        const Entry& e = register_[position_++];
        note = e.note;
        QString problem;
        // A row before this note belongs to one left out earlier and is passed over; a row after
        // it stays put for a later call. Once a problem is found, the note's remaining rows are
        // still read past but no longer examined.
        while (trades_) {
            db::Query& q = *trades_;
            const int order = compareRow(q, e);
            if (order > 0)
                break;
            if (order == 0 && problem.isEmpty())
                problem = take(q, note);
            if (!q.next())
                trades_.reset();
        }
        if (!problem.isEmpty()) {
            leftOut_ << NoteProblem{note.client, note.day, problem};
            continue;
        }
        // The stream is ordered by note only, so the trades are sorted here; those with equal keys
        // keep the order in which they arrived.
        std::stable_sort(note.trades.begin(), note.trades.end(),
                         [](const TextTrade& a, const TextTrade& b) { return noteTradeBefore(a.key, b.key); });
        // Without a matching bill this gives a record of zeros.
        note.bills = bills_.value(billKey(note.client, note.day));
        return true;
    }
    return false;
}

}  // namespace velto::contracts
