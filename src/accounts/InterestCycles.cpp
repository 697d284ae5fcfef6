#include "InterestCycles.h"

#include "common/LikePattern.h"

#include <algorithm>

namespace velto::accounts {

namespace {

constexpr int kLastCycleNumber = 99999;

ui::Message plain(const QString& text) { return {ui::applicationTitle(), text, ui::Icon::None, ui::Buttons::Ok}; }

QString cycleText(int number) { return QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0')); }

}  // namespace

QList<InterestCycle> interestCycles(const Session& s) {
    QList<InterestCycle> cycles;
    auto q =
        s.db().query(QStringLiteral("SELECT CYCLENO, PERIODFROM, PERIODTO FROM %1").arg(s.table(tables::INTCYCLE)));
    while (q.next())
        cycles.append({q.text(0), q.date(1), q.date(2)});
    std::stable_sort(cycles.begin(), cycles.end(), [](const InterestCycle& a, const InterestCycle& b) {
        return a.number.toLongLong() > b.number.toLongLong();
    });
    return cycles;
}

ui::Message createInterestCycle(Session& s, const QDate& from, const QDate& to) {
    if (!from.isValid() || !to.isValid() || to < from)
        return plain(QStringLiteral("Invalid Date"));
    const QString table = s.table(tables::INTCYCLE);
    db::Transaction work(s.db());
    s.db().lock(QStringLiteral("intcycle"));
    if (s.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE PERIODFROM <= ? AND PERIODTO >= ?").arg(table),
                      {to, from}))
        return plain(QStringLiteral("This cycle is already created."));
    int highest = 0;
    for (const InterestCycle& cycle : interestCycles(s))
        highest = std::max(highest, cycle.number.trimmed().toInt());
    if (highest >= kLastCycleNumber)
        return plain(
            QStringLiteral("No further Interest Cycle can be created: cycle numbers end at %1.").arg(kLastCycleNumber));
    s.db().execute(QStringLiteral("INSERT INTO %1 (CYCLENO, PERIODFROM, PERIODTO) VALUES (?, ?, ?)").arg(table),
                   {cycleText(highest + 1), from, to});
    work.commit();
    return plain(QStringLiteral("Interest Cycle is created successfully."));
}

ui::Message deleteInterestCycle(Session& s, const QString& number) {
    if (number.isEmpty())
        return plain(QStringLiteral("No Interest Cycle Selected."));
    db::Transaction work(s.db());
    s.db().lock(QStringLiteral("intcycle"));
    if (s.db().exists(QStringLiteral("SELECT 1 FROM %1 WHERE BILLNO LIKE ? ESCAPE '\\'").arg(s.table(tables::PARTYTRN)),
                      {beginsWith(QStringLiteral("PEN/%1/").arg(number))}))
        return plain(QStringLiteral("Interest Cycle Can Not Deleted Because Some Posting Found."));
    s.db().execute(QStringLiteral("DELETE FROM %1 WHERE CYCLENO = ?").arg(s.table(tables::INTCYCLE)), {number});
    work.commit();
    return plain(QStringLiteral("Interest Cycle Deleted Successfully."));
}

}  // namespace velto::accounts
