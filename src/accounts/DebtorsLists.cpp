/*
 * Builds two lists of client balances as row sources, whose queries run when the rows are asked
 * for. The debtors list gathers balances from the local ledger, and from the sibling's if
 * requested, in a sorted map, then filters and splits them into debit and credit. The age-wise
 * list has the database sum each client's lines into the eight bands of ageBands and takes the
 * closing balance from those sums. In both, a balance is credit minus debit, so debtors are
 * negative.
 */
#include "DebtorsLists.h"

#include "Balances.h"
#include "MainGroups.h"
#include "common/LedgerAmounts.h"

#include <QRegularExpression>
#include <map>
#include <tuple>

namespace velto::accounts {

namespace {

// By branch first: the list is laid out by branch as its rows pass.
struct DebtorKey {
    QString code, name, branch;
    bool operator<(const DebtorKey& o) const {
        // The name is part of the key, so one code takes separate rows when its names or branches
        // differ.
        return std::tie(branch, code, name) < std::tie(o.branch, o.code, o.name);
    }
};

}  // namespace

double leadingNumber(const QString& text) {
    // Takes an optional sign, then digits with an optional fraction, or a bare fraction: " 250.5
    // Dr" gives 250.5, ".5" gives 0.5 and "Dr 250" gives 0.
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    const auto match = number.match(text);
    return match.hasMatch() ? match.captured(0).trimmed().toDouble() : 0.0;
}

report::RowSource debtorsList(const Session& s, const DebtorsRequest& r) {
    // The request is copied but the session is held by reference, so the session must outlive the
    // returned source.
    return report::RowSource(
        {QStringLiteral("asondate"), QStringLiteral("party_cd"), QStringLiteral("par_name"),
         QStringLiteral("branchind"), QStringLiteral("Debit"), QStringLiteral("Credit")},
        [&s, r](const report::RowSource::Sink& sink) {
            // Found (and its owner opened) before the snapshot begins.
            const QString sibling = r.includeCapital ? siblingLedgerTable(s) : QString();
            const db::ReadSnapshot moment(s.db(), ledgerOwners(s));
            BalanceOptions o;
            o.to = r.asOn;
            o.exchange = r.exchange;
            // Openings come from the master here, so the ledger's own opening lines stay out; with
            // both, an opening would count twice.
            leaveOutOpeningLines(o);
            o.openingFromMaster = true;
            o.masterOnly = true;
            o.subGroup = r.subGroup;
            o.branch = r.branch;
            o.groupClient = r.groupClient;
            o.marginAccounts = r.showMarginCodes;
            o.margin = r.showMarginCodes ? MarginLines::Counted : MarginLines::LeftOut;
            const QString notDefined = QStringLiteral("Not Defined");
            std::map<DebtorKey, Paise> rows;
            Balances(s, o).forEach([&](const AccountBalance& b) {
                rows[{b.code, b.name, b.branch.isEmpty() ? notDefined : b.branch}] += b.balance();
            });
            if (!sibling.isEmpty()) {
                BalanceOptions c = o;
                c.exchange.clear();
                // The sibling is read the other way round: its opening lines are counted and the
                // master's openings are not.
                c.openingLines = c.opBalNarrations = true;
                c.openingFromMaster = false;
                c.marginBill = QStringLiteral("F&OMarg");
                c.ledgerTable = sibling;
                Balances(s, c).forEach([&](const AccountBalance& b) {
                    // With the same name and branch the sibling's balance adds to the local row:
                    // -500 and 200 give one row of -300. The suffix keeps them as two rows.
                    const QString name = r.mergeWithCode ? b.name : b.name + QStringLiteral("- Capital Code");
                    rows[{b.code, name, b.branch.isEmpty() ? notDefined : b.branch}] += b.balance();
                });
            }
            const bool filtered = !r.filterValue.trimmed().isEmpty();
            // Typed text without a number gives a floor of 0, which drops nothing further, as zero
            // balances go anyway.
            const Paise floor = Paise::fromAmount(leadingNumber(r.filterValue));
            for (const auto& [key, balance] : rows) {
                // The floor itself is dropped too: with 100 typed, a balance of -100.00 is left
                // out and -100.01 is kept.
                if (balance.isZero() || (r.side == DebtorSide::Debtors && balance > Paise{}) ||
                    (r.side == DebtorSide::Creditors && balance < Paise{}) || (filtered && !(balance.abs() > floor)))
                    continue;
                const bool debit = balance < Paise{};
                sink({r.asOn, key.code, key.name, key.branch, debit ? balance.abs().amount() : 0.0,
                      debit ? 0.0 : balance.amount()});
            }
        });
}

std::array<AgeBand, 8> ageBands(const QDate& asOn) {
    // Days in each band, newest first; the last band is open.
    constexpr int widths[] = {3, 3, 3, 16, 16, 31, 91};
    std::array<AgeBand, 8> bands;
    QDate last = asOn;
    for (int k = 0; k < 7; ++k) {
        // Both ends count, so a band of 3 days starts 2 days before its last. The next band ends
        // the day before this one starts, leaving no gap or overlap: days 0-2, 3-5, 6-8, 9-24,
        // 25-40, 41-71 and 72-162 back, then 163 and older.
        bands[k] = {last.addDays(-(widths[k] - 1)), last};
        last = bands[k].first.addDays(-1);
    }
    bands[7] = {QDate(), last};
    return bands;
}

report::RowSource ageWiseList(const Session& s, const AgeWiseRequest& r) {
    QStringList fields{QStringLiteral("exchange"), QStringLiteral("asondate"), QStringLiteral("party_cd"),
                       QStringLiteral("name"), QStringLiteral("Clos_Bal")};
    for (int k = 1; k <= 8; ++k)
        fields << QStringLiteral("Range%1").arg(k);
    return report::RowSource(fields, [&s, r](const report::RowSource::Sink& sink) {
        const db::ReadSnapshot moment(s.db(), ledgerOwners(s));
        const auto bands = ageBands(r.asOn);
        const QString net = paiseSql(s.db().dialect(), QStringLiteral("p.CREDIT")) + QStringLiteral(" - ") +
                            paiseSql(s.db().dialect(), QStringLiteral("p.DEBIT"));
        QStringList sums;
        db::Params params;
        for (const AgeBand& band : bands) {
            if (band.first.isValid()) {
                // The upper bound is the day after the band's last, exclusive, so a WDATE with a
                // time of day still falls in its band.
                sums << sumPaiseSql(
                    QStringLiteral("CASE WHEN p.WDATE >= ? AND p.WDATE < ? THEN %1 ELSE 0 END").arg(net));
                params.add(band.first).add(band.last.addDays(1));
            } else {
                sums << sumPaiseSql(QStringLiteral("CASE WHEN p.WDATE < ? THEN %1 ELSE 0 END").arg(net));
                params.add(band.last.addDays(1));
            }
        }
        QString sql = QStringLiteral(
                          "SELECT p.PARTY_CD, m.PAR_NAME, %1 FROM %2 p JOIN %3 m ON m.PAR_CODE = p.PARTY_CD "
                          "WHERE m.GROUPCODE = ? AND p.WDATE < ?")
                          .arg(sums.join(QStringLiteral(", ")), s.table(tables::PARTYTRN), s.table(tables::CUPARTYMST));
        // Values are bound in the order of their placeholders: the bands' dates in the select list
        // first, then the group and the end date, and the exchange last.
        params.add(QString::fromLatin1(kClientsGroup)).add(r.asOn.addDays(1));
        if (!isAllExchanges(r.exchange)) {
            sql += QStringLiteral(" AND p.EXCHANGE = ?");
            params.add(r.exchange);
        }
        sql += QStringLiteral(" GROUP BY p.PARTY_CD, m.PAR_NAME ORDER BY p.PARTY_CD, m.PAR_NAME");
        auto q = s.db().query(sql, params);
        while (q.next()) {
            Paise closing;
            QVariantList bandValues;
            for (int k = 0; k < 8; ++k) {
                const Paise band{q.integer(2 + k)};
                // Summed before clipping, so the closing is the true net. For debtors, bands of
                // -500 and 200 close at -300 but show as -500 and 0; the ranges shown need not add
                // up to Clos_Bal.
                closing += band;
                const bool clipped = r.creditors ? band < Paise{} : band > Paise{};
                bandValues << (clipped ? 0.0 : band.amount());
            }
            if (closing.isZero() || (r.creditors ? closing < Paise{} : closing > Paise{}))
                continue;
            QVariantList row{r.exchange, r.asOn, q.text(0), q.text(1).left(35), closing.amount()};
            row << bandValues;
            sink(row);
        }
    });
}

}  // namespace velto::accounts
