/*
 * Charges late-payment interest day by day on client or group balances and lays the result out as
 * grid lines. latePaymentInterest picks the report; clientsOf reads the clients' openings and
 * movements in group order, byGroup cuts that list into groups, and for the interest reports Walk
 * carries a balance through each day of the range. A movement is credit less debit, so a debit
 * balance and its interest are negative. Sums stay in Paise, and only the interest formula works
 * in double. latePaymentPrint separately turns headings and rows of text into a six-column report.
 */
#include "LatePaymentInterest.h"

#include "common/Rounding.h"
#include "platform/reports/Report.h"

#include <QMap>
#include <algorithm>

namespace velto::accounts {

namespace {

// Percent and days of the year in one divisor, 100 * 365: balance-days of -10000 at 18 give
// -180000 / 36500 = -4.93.
constexpr double kDayBasis = 36500;
const QString kDateForm = QStringLiteral("dd-MM-yyyy");

struct Movement {
    QDate day;
    Paise amount;
};

struct Client {
    QString group, code;
    Paise opening;
    QList<Movement> movements;  // by date, within the range
};

// One movement per date, in date order: several records of a date add up.
QList<Movement> byDate(QList<Movement> records) {
    // An unstable sort is enough, since records of one date are summed anyway. Once sorted, a date
    // needs comparing only with the last one written.
    std::sort(records.begin(), records.end(), [](const Movement& a, const Movement& b) { return a.day < b.day; });
    QList<Movement> out;
    for (const Movement& m : records)
        if (!out.isEmpty() && out.last().day == m.day)
            out.last().amount += m.amount;
        else
            out << m;
    return out;
}

// The branch restriction of the report screens, on the clients of the
// master as `alias`, where the session names one.
QString branchCondition(const Session& s, db::Params& params, const QString& alias = QStringLiteral("m")) {
    if (s.USERFLAG == QLatin1String("BRANCH")) {
        params.add(s.BRANCHNAME);
        return QStringLiteral(" AND %1.BRANCHIND = ?").arg(alias);
    }
    if (s.USERFLAG == QLatin1String("SUBBRANCH")) {
        params.add(s.SubBranchname);
        return QStringLiteral(" AND %1.GROUPCLIENT = ?").arg(alias);
    }
    return {};
}

// The groups the group box offers, those of the clients of the master as
// `alias` that the branch restriction leaves: the report lists no others,
// whether a group is chosen or the box is left empty.
QString offeredGroups(const Session& s, db::Params& params, const QString& alias) {
    return alias + QStringLiteral(".GROUPCLIENT IS NOT NULL") + branchCondition(s, params, alias);
}

// The clients of the report's groups (the chosen one, else every group the
// group box offers), each with his opening and movements: every client, so
// that a group keeps its rows when none of its clients is the one asked
// for. `restricted`: the branch restriction applies to the balances.
QList<Client> clientsOf(const Session& s, const LatePaymentRequest& r, bool restricted) {
    const QString master = s.table(tables::CUPARTYMST), balances = s.table(tables::BALANCEFILE);
    db::Params params;
    QString where = QStringLiteral("m.GROUPCLIENT IS NOT NULL");
    if (!r.group.isEmpty()) {
        where += QStringLiteral(" AND m.GROUPCLIENT = ?");
        params.add(r.group);
    }
    where += QStringLiteral(" AND m.GROUPCLIENT IN (SELECT g.GROUPCLIENT FROM %1 g WHERE %2)")
                 .arg(master, offeredGroups(s, params, QStringLiteral("g")));
    // Kept apart from params because the branch condition stands before the group conditions in
    // the first query and after them in the second.
    db::Params branch;
    const QString branchSql = restricted ? branchCondition(s, branch) : QString();
    QList<Client> clients;
    QHash<QString, qsizetype> at;
    {
        // The order of the question marks: the date and branch condition of the join, then the
        // conditions of the WHERE.
        db::Params p{r.from};
        p.append(branch);
        p.append(params);
        // The branch condition belongs in the ON clause: in the WHERE it would drop the clients of
        // other branches, who here keep a row without matching balances. The order by group is
        // what byGroup relies on.
        auto q = s.db().query(
            QStringLiteral("SELECT m.GROUPCLIENT, m.PAR_CODE, %1 FROM %2 m LEFT JOIN %3 b ON "
                           "b.PARTY_CODE = m.PAR_CODE AND b.BDATE < ?%4 WHERE %5 "
                           "GROUP BY m.GROUPCLIENT, m.PAR_CODE ORDER BY m.GROUPCLIENT, m.PAR_CODE")
                .arg(balancePaiseSql(s.db().dialect(), QStringLiteral("b")), master, balances, branchSql, where),
            p);
        while (q.next()) {
            at.insert(q.text(1), clients.size());
            clients << Client{q.text(0), q.text(1), Paise{q.integer(2)}, {}};
        }
    }
    // A reversed range has no days, so the openings are all there is to return.
    if (r.to < r.from)
        return clients;
    // The upper bound is the day after the last, exclusive, so a record of the last day counts
    // whatever its time: up to 31 March means before 1 April.
    db::Params p{r.from, r.to.addDays(1)};
    p.append(params);
    p.append(branch);
    // Each record's own amount, neither grouped nor ordered: on the server a
    // sort and a numeric sum over a month of every client's records cost
    // several times the read itself, while each client's few dates are
    // summed and put in order here at once.
    auto q = s.db().query(
        QStringLiteral("SELECT m.PAR_CODE, b.BDATE, %1 - %2 FROM %3 m JOIN %4 b ON b.PARTY_CODE = "
                       "m.PAR_CODE WHERE b.BDATE >= ? AND b.BDATE < ? AND %5%6")
            .arg(paiseSql(s.db().dialect(), QStringLiteral("b.CREDIT")),
                 paiseSql(s.db().dialect(), QStringLiteral("b.DEBIT")), master, balances, where, branchSql),
        p);
    // Both queries must select the same clients: value() gives 0 for an unknown code, which is the
    // first client's place.
    while (q.next())
        clients[at.value(q.text(0))].movements << Movement{q.date(1), Paise{q.integer(2)}};
    for (Client& c : clients)
        c.movements = byDate(std::move(c.movements));
    return clients;
}

// The rows of one group, in client order.
template <typename Fn>
void byGroup(const QList<Client>& clients, Fn fn) {
    // Takes runs of neighbours, so the list must be sorted by group; a group split in two would be
    // reported twice. An empty list never reaches fn.
    for (qsizetype i = 0; i < clients.size();) {
        qsizetype end = i;
        while (end < clients.size() && clients[end].group == clients[i].group)
            ++end;
        fn(clients[i].group, clients.mid(i, end - i));
        i = end;
    }
}

// Holds the request by reference, so it must not outlive it; the rate is read from its text once.
class Walk {
public:
    explicit Walk(const LatePaymentRequest& r) : r_(r), rate_(format::leadingNumber(r.rateText)) {}

    // Takes one day's balance or a sum of several days' balances, as the formula is linear in
    // both; rounds to two decimals, a tie to the even digit.
    Paise interestOn(double balanceDays) const {
        return Paise::fromAmount(roundDecimal(balanceDays * rate_ / kDayBasis, 2, RoundingRule::HalfEven));
    }
    // Each day of the range with the balance after its movement.
    template <typename Fn>
    void days(Paise opening, const QList<Movement>& movements, Fn fn) const {
        Paise balance = opening;
        qsizetype next = 0;
        // Movements must be in date order, one per date and within the range: a date that never
        // comes up would hold back all later ones. Opening -1000 with 400 on the second of three
        // days hands fn -1000, -600 and -600, and moved is null on the first and third.
        for (QDate day = r_.from; day <= r_.to; day = day.addDays(1)) {
            const Movement* moved = nullptr;
            if (next < movements.size() && movements[next].day == day) {
                moved = &movements[next++];
                balance += moved->amount;
            }
            fn(day, balance, moved);
        }
    }
    bool bears(Paise balance) const { return r_.includeCredit || balance < Paise{}; }

private:
    const LatePaymentRequest& r_;
    double rate_;
};

GridLine row(const QStringList& cells, bool bold = false) { return GridLine::of(QStringList{QString()} + cells, bold); }

QString number(Paise p) { return plainAmount(p); }

// The client reports: each group's clients and the group's total.
void clientReport(const QList<Client>& clients, const LatePaymentRequest& r, const Walk& walk, LatePaymentGrid& out) {
    const bool detail = r.report == LatePaymentReport::ClientDetail;
    byGroup(clients, [&](const QString& group, const QList<Client>& members) {
        out.lines << row({QStringLiteral("GROUP:"), group}, true);
        Paise groupInterest;
        for (const Client& c : members) {
            // The group's heading and total are still written when this skips clients, and the
            // total then covers the chosen client alone.
            if (!r.client.isEmpty() && c.code != r.client)
                continue;
            Paise interest;
            if (detail)
                out.lines << row({QStringLiteral("Client:"), c.code}, true)
                          << row({QStringLiteral("Opening Bal."), number(c.opening)});
            walk.days(c.opening, c.movements, [&](const QDate& day, Paise balance, const Movement*) {
                // Rounded per day, then added: -100 at 18 is -0.05 a day, so thirty days make
                // -1.50, where groupSummary rounds the client's balance-days once and gets -1.48.
                const Paise today = walk.interestOn(balance.amount());
                if (detail)
                    out.lines << row({day.toString(kDateForm), number(balance), number(today)});
                // The day's line shows its interest in any case; only the total depends on whether
                // the balance bears interest.
                if (walk.bears(balance))
                    interest += today;
            });
            if (detail)
                out.lines << row({QStringLiteral("Int % "), r.rateText, QStringLiteral("Total Interest"),
                                  number(interest)},
                                 true)
                          << GridLine{};
            else
                out.lines << row({c.code, number(interest)});
            groupInterest += interest;
        }
        out.lines << row({QStringLiteral("Group Total"), number(groupInterest)});
    });
}

// Each group's combined balance: its debit days make its balance-days.
void groupDetail(const QList<Client>& clients, const LatePaymentRequest& r, const Walk& walk, LatePaymentGrid& out) {
    byGroup(clients, [&](const QString& group, const QList<Client>& members) {
        Paise opening;
        // Merges the clients' movements of a date and keeps them in date order, one per date, as
        // walk.days requires.
        QMap<QDate, Paise> byDay;
        for (const Client& c : members) {
            opening += c.opening;
            for (const Movement& m : c.movements)
                byDay[m.day] += m.amount;
        }
        QList<Movement> movements;
        for (auto it = byDay.cbegin(); it != byDay.cend(); ++it)
            movements << Movement{it.key(), it.value()};
        out.lines << row({QStringLiteral("Group:"), group}, true)
                  << row({QStringLiteral("Opening Bal."), number(opening)});
        // shown holds the opening until the first movement and afterwards the latest movement's
        // amount. Opening -1000 and 400 on the second of three days print -1000, 400, 400 beside
        // balances of -1000, -600, -600, and balanceDays ends at -2200.
        Paise shown = opening, balanceDays;
        walk.days(opening, movements, [&](const QDate& day, Paise balance, const Movement* moved) {
            if (moved)
                shown = moved->amount;
            out.lines << row({day.toString(kDateForm), number(shown), number(balance)});
            if (balance < Paise{})
                balanceDays += balance;
        });
        // One rounding for the whole group, on the combined balance, so that a client's credit has
        // already offset another's debit: -2200 at 18 gives -1.08.
        out.lines << row({QStringLiteral("Total Amount"), number(balanceDays), QStringLiteral("Int % "), r.rateText,
                          QStringLiteral("Total Interest"), number(walk.interestOn(balanceDays.amount()))},
                         true)
                  << GridLine{};
    });
}

// One line per group: its clients' balance-days and their interest, each
// client's rounded before they are added.
void groupSummary(const QList<Client>& clients, const Walk& walk, LatePaymentGrid& out) {
    byGroup(clients, [&](const QString& group, const QList<Client>& members) {
        Paise balanceDays, interest;
        for (const Client& c : members) {
            // Here nothing is offset between clients before the interest: each one's bearing days
            // are summed on their own.
            Paise own;
            walk.days(c.opening, c.movements, [&](const QDate&, Paise balance, const Movement*) {
                if (walk.bears(balance))
                    own += balance;
            });
            balanceDays += own;
            interest += walk.interestOn(own.amount());
        }
        out.lines << row({group, number(balanceDays), number(interest)});
    });
}

// The group's opening, then each client's net of each date, the date on the
// first row of its date alone.
void groupMovements(const QList<Client>& clients, const LatePaymentRequest& r, LatePaymentGrid& out) {
    Paise opening;
    QList<std::pair<Movement, QString>> rows;
    for (const Client& c : clients) {
        opening += c.opening;
        for (const Movement& m : c.movements)
            rows << std::pair{m, c.code};
    }
    // Without a movement not even the opening is listed.
    if (rows.isEmpty())
        return;
    // Rows arrive in client order, and the stable sort keeps that order within a date.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first.day < b.first.day; });
    out.lines << row({r.group, QStringLiteral("Opening Bal."), number(opening)}, true);
    QDate last;
    for (const auto& [m, code] : rows) {
        out.lines << row({m.day == last ? QString() : m.day.toString(kDateForm), code, number(m.amount)});
        last = m.day;
    }
}

report::Item printed(report::Item::Kind kind, const QString& nameOrText, double left, double width, bool bold) {
    report::Item item;
    item.kind = kind;
    (kind == report::Item::Kind::Field ? item.name : item.text) = nameOrText;
    item.left = left;
    item.width = width;
    item.bold = bold;
    return item;
}

}  // namespace

std::shared_ptr<report::Report> latePaymentPrint(const QStringList& headings, const QList<QStringList>& rows,
                                                 const QString& from, const QString& to) {
    // Six columns of 31 end at 186, inside the 190 of the title lines; each item is 1 narrower to
    // leave a gap.
    constexpr double kColumnMm = 31;
    using Kind = report::Item::Kind;
    report::Layout layout;
    layout.name = QStringLiteral("Late Payment Charges Report");
    report::Item title = printed(Kind::Text, QStringLiteral("Late Payment Charges"), 0, 190, true);
    title.underline = true;
    title.align = report::Align::Center;
    report::Item range = printed(Kind::Text, QStringLiteral("Date Range : %1 To %2").arg(from, to), 0, 190, true);
    range.align = report::Align::Center;
    report::Line heading, detail;
    report::ReportData data;
    // C1 to C6 tie the detail items to the data. value() gives an empty string past the end, so
    // shorter headings and rows are padded, and cells beyond the sixth are dropped.
    for (int c = 0; c < 6; ++c) {
        const QString field = QStringLiteral("C%1").arg(c + 1);
        data.fields << field;
        heading.push_back(printed(Kind::Text, headings.value(c), c * kColumnMm, kColumnMm - 1, true));
        detail.push_back(printed(Kind::Field, field, c * kColumnMm, kColumnMm - 1, false));
    }
    layout.pageHeader.lines = {{title}, {range}, {}, heading};
    layout.detail.lines = {detail};
    for (const QStringList& row : rows) {
        QVariantList values;
        for (int c = 0; c < 6; ++c)
            values << row.value(c);
        data.rows.push_back(values);
    }
    auto out = std::make_shared<report::Report>(layout);
    out->setDataSource(std::move(data));
    return out;
}

QStringList latePaymentGroups(const Session& s) {
    db::Params params;
    // The same condition as in clientsOf, so a group offered here is one the report accepts.
    const QString offered = offeredGroups(s, params, QStringLiteral("m"));
    QStringList groups;
    auto q = s.db().query(QStringLiteral("SELECT DISTINCT m.GROUPCLIENT FROM %1 m WHERE %2 ORDER BY m.GROUPCLIENT")
                              .arg(s.table(tables::CUPARTYMST), offered),
                          params);
    while (q.next())
        groups << q.text(0);
    return groups;
}

LatePaymentGrid latePaymentInterest(const Session& s, const LatePaymentRequest& r) {
    LatePaymentGrid out;
    const Walk walk(r);
    switch (r.report) {
    case LatePaymentReport::ClientDetail:
        out.headings = {QStringLiteral("As On Date"), QStringLiteral("Balance"), QStringLiteral("Interest")};
        clientReport(clientsOf(s, r, true), r, walk, out);
        break;
    case LatePaymentReport::ClientSummary:
        out.headings = {QStringLiteral("Client"), QStringLiteral("Interest"), QString()};
        clientReport(clientsOf(s, r, true), r, walk, out);
        break;
    case LatePaymentReport::GroupDetail:
        out.headings = {QStringLiteral("As On Date"), QStringLiteral("Balance"), QStringLiteral("Cumm. Bal.")};
        groupDetail(clientsOf(s, r, true), r, walk, out);
        break;
    case LatePaymentReport::GroupSummary:
        out.headings = {QStringLiteral("Group"), QStringLiteral("Balance Days"), QStringLiteral("Interest")};
        groupSummary(clientsOf(s, r, true), walk, out);
        break;
    case LatePaymentReport::GroupMovements:
        out.headings = {QStringLiteral("Date"), QStringLiteral("Client"), QStringLiteral("Balance")};
        // Only the headings come back here, without the end line.
        if (r.group.isEmpty())
            return out;
        // The balances are read without the branch restriction, though the group must still be one
        // of those offered.
        groupMovements(clientsOf(s, r, false), r, out);
        break;
    }
    GridLine end = row({QStringLiteral("**** End Of Report ****")});
    end.merged = true;
    out.lines << end;
    return out;
}

}  // namespace velto::accounts
