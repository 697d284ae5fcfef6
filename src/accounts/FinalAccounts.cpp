/*
 * Sorts the account balances that Balances streams into the lines of the balance sheet, its
 * drill-down and the profit and loss statement. Balances are credit positive throughout; signs are
 * turned where a line is shown as an asset, a debit or an unsigned amount. The functions differ in
 * the options they pass and in the key they add balances under, and the ordered maps give most
 * results their sort order. Accounts missing from the master are tested for separately, as they
 * have no group to be sorted by. The two row sources hold the session by reference, so it must
 * outlive them.
 */
#include "FinalAccounts.h"

#include <QMap>
#include <map>

namespace velto::accounts {

namespace {

// An invalid `from` is passed on as it is, and the exchange is left unset.
BalanceOptions optionsOf(const Period& period) {
    BalanceOptions o;
    o.from = period.from;
    o.to = period.to;
    return o;
}

// Adds to one side and leaves the other alone: -300 adds 300 to the debit, and zero goes to the
// credit without effect.
void split(Paise balance, Paise& debit, Paise& credit) {
    if (balance < Paise{})
        debit += -balance;
    else
        credit += balance;
}

// The totals add each side without netting: lines of -100 and 40 give debit 100 and credit 40. The
// map's key order becomes the order of the lines.
GroupDetail detailOf(const std::map<QString, std::pair<QString, Paise>>& byKey) {
    GroupDetail detail;
    for (const auto& [key, value] : byKey) {
        DetailLine line{key, value.first, {}, {}};
        split(value.second, line.debit, line.credit);
        detail.debit += line.debit;
        detail.credit += line.credit;
        detail.lines.append(line);
    }
    return detail;
}

// Revenue and Expenditure netted per account name, without their opening
// lines; the codes missing from the master, by code, into `missing` when given.
std::map<QString, Paise> profitLossByName(const Session& s, const QString& exchange, const QDate& asOn,
                                          std::map<QString, Paise>* missing = nullptr) {
    BalanceOptions o;
    o.to = asOn;
    o.exchange = exchange;
    o.openingLines = false;
    std::map<QString, Paise> byName;
    Balances(s, o).forEach([&](const AccountBalance& b) {
        if (!b.inMaster) {
            if (missing)
                (*missing)[b.code] += b.balance();
        } else if (b.mainGroup == QLatin1String(kRevenueGroup) || b.mainGroup == QLatin1String(kExpenditureGroup)) {
            // Accounts that share a name become one entry: 500 and -200 leave 300.
            byName[b.name] += b.balance();
        }
    });
    return byName;
}

}  // namespace

// An unknown caption gives zero, just as a line without a balance does.
Paise BalanceSheetGrid::amountOf(const QString& caption) const {
    for (const SheetLine& l : lines)
        if (l.caption == caption)
            return l.amount;
    return {};
}

BalanceSheetGrid balanceSheetGrid(const Session& s, const Period& period) {
    // Keyed by address, so fixedGroupOf has to return entries of the same table that fixedGroups()
    // walks below.
    QMap<const FixedGroup*, Paise> amounts;
    BalanceSheetGrid grid;
    Paise debtors, creditors;
    Balances(s, optionsOf(period)).forEach([&](const AccountBalance& b) {
        const Paise balance = b.balance();
        if (!b.inMaster) {
            // The first missing account sets the value even if its balance is zero; the return
            // keeps it out of every line.
            grid.notInMaster = grid.notInMaster.value_or(Paise{}) + balance;
            return;
        }
        // Clients are not netted against each other: balances of -700 and 300 give debtors of 700
        // and creditors of 300, not debtors of 400.
        if (b.mainGroup == QLatin1String(kClientsGroup)) {
            // Each client on the side of his own balance.
            if (balance < Paise{})
                debtors += balance;
            else
                creditors += balance;
        } else if (b.mainGroup == QLatin1String(kRevenueGroup) || b.mainGroup == QLatin1String(kExpenditureGroup)) {
            grid.profitLoss += balance;
        } else if (const FixedGroup* g = fixedGroupOf(b.mainGroup)) {
            // A group outside the fixed table gets no line and shows up through the difference
            // alone.
            amounts[g] += balance;
        }
    });
    for (const FixedGroup& g : fixedGroups()) {
        const QLatin1String caption(g.caption);
        Paise balance = amounts.value(&g);
        if (caption == QLatin1String(kSundryDebtors))
            balance = debtors;
        else if (caption == QLatin1String(kSundryCreditors))
            balance = creditors;
        else if (caption == QLatin1String(kProfitLoss))
            balance = grid.profitLoss;
        // A debit balance of -700 is shown as 700 under assets, so the two totals can be compared
        // directly.
        const Paise shown = g.side == Side::Assets ? -balance : balance;
        grid.lines.append({QString::fromLatin1(g.caption), g.side, g.row, shown});
        (g.side == Side::Assets ? grid.assets : grid.liabilities) += shown;
    }
    // This is the net of the balances that got a line. If the books balance as a whole and a group
    // outside the table holds a credit of 50, the difference is -50.
    if (grid.liabilities != grid.assets)
        grid.difference = grid.liabilities - grid.assets;
    return grid;
}

GroupDetail subGroupsOf(const Session& s, const Period& period, const QString& mainGroup) {
    const bool missing = mainGroup == QLatin1String(kNotInMaster);
    BalanceOptions o = optionsOf(period);
    o.masterOnly = !missing;
    if (!missing)
        o.mainGroup = mainGroup;
    std::map<QString, std::pair<QString, Paise>> bySubGroup;
    Balances(s, o).forEach([&](const AccountBalance& b) {
        // Keeps master accounts for an ordinary group, and those without a master row for
        // kNotInMaster, where masterOnly is off and both kinds may come.
        if (missing == b.inMaster)
            return;
        const QString key = b.subGroup.isEmpty() ? QString::fromLatin1(kNoSubGroup) : b.subGroup;
        bySubGroup[key].second += b.balance();
    });
    return detailOf(bySubGroup);
}

// A named sub-group ignores `mainGroup`. For kNoSubGroup the main group narrows the selection, and
// the callback then drops accounts that have a sub-group. With kNotInMaster as well, neither
// option is set and the callback does all the choosing.
GroupDetail accountsOf(const Session& s, const Period& period, const QString& subGroup, const QString& mainGroup) {
    const bool none = subGroup == QLatin1String(kNoSubGroup);
    const bool missing = none && mainGroup == QLatin1String(kNotInMaster);
    BalanceOptions o = optionsOf(period);
    o.masterOnly = !missing;
    if (none && !missing)
        o.mainGroup = mainGroup;
    else if (!none)
        o.subGroup = subGroup;
    std::map<QString, std::pair<QString, Paise>> byCode;
    Balances(s, o).forEach([&](const AccountBalance& b) {
        if ((none && !b.subGroup.isEmpty()) || missing == b.inMaster)
            return;
        auto& entry = byCode[b.code];
        entry.first = b.name;
        entry.second += b.balance();
    });
    return detailOf(byCode);
}

report::RowSource balanceSheetRows(const Session& s, const QString& exchange, const QDate& asOn) {
    return report::RowSource({QStringLiteral("GROUPCODE"), QStringLiteral("GROUPLEVEL1"), QStringLiteral("PAR_NAME"),
                              QStringLiteral("BALANCE")},
                             [&s, exchange, asOn](const report::RowSource::Sink& sink) {
                                 BalanceOptions o;
                                 o.to = asOn;
                                 o.exchange = exchange;
                                 // Accounts alike in group, sub-group and name share a row. Rows
                                 // go out after all balances are read, still credit positive and
                                 // with zero ones included.
                                 std::map<std::tuple<QString, QString, QString>, Paise> rows;
                                 // A posted account the master lacks is listed by its code in a
                                 // group of its own rather than dropped from the sheet.
                                 Balances(s, o).forEach([&](const AccountBalance& b) {
                                     if (b.inMaster)
                                         rows[{b.mainGroup, b.subGroup, b.name}] += b.balance();
                                     else
                                         rows[{QString::fromLatin1(kNotInMaster), QString(), b.code}] += b.balance();
                                 });
                                 for (const auto& [key, balance] : rows)
                                     sink({std::get<0>(key), std::get<1>(key), std::get<2>(key), balance.amount()});
                             });
}

report::RowSource profitLossRows(const Session& s, const QString& exchange, const QDate& asOn) {
    return report::RowSource({QStringLiteral("MAINHEAD"), QStringLiteral("AC_NAME"), QStringLiteral("BAL")},
                             [&s, exchange, asOn](const report::RowSource::Sink& sink) {
                                 // By head, then by the name as shown.
                                 std::map<std::pair<bool, QString>, Paise> rows;
                                 std::map<QString, Paise> missing;
                                 // The call fills `missing` before the loop starts. The sign of
                                 // the net balance picks the head, not the account's main group: a
                                 // Revenue account at -200 is listed under Expenditure as 200.
                                 // Names that titleCase makes equal merge within a head, and false
                                 // sorts first, so Expenditure leads.
                                 for (const auto& [name, balance] : profitLossByName(s, exchange, asOn, &missing))
                                     if (!balance.isZero())
                                         rows[{balance > Paise{}, titleCase(name)}] += balance;
                                 for (const auto& [key, balance] : rows)
                                     sink({QString::fromLatin1(key.first ? kRevenueGroup : kExpenditureGroup),
                                           key.second, balance.abs().amount()});
                                 // Listed rather than dropped, as on the balance sheet.
                                 for (const auto& [code, balance] : missing)
                                     if (!balance.isZero())
                                         sink({QString::fromLatin1(kNotInMaster), code, balance.amount()});
                             });
}

// Without a map for them, codes missing from the master are skipped. Entries of 500 and -200 give
// a profit of 300.
Paise profitLossResult(const Session& s, const QString& exchange, const QDate& asOn) {
    Paise net;
    for (const auto& [name, balance] : profitLossByName(s, exchange, asOn))
        net += balance;
    return net;
}

}  // namespace velto::accounts
