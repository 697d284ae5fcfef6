#include "DepositoryParticipants.h"

#include "common/LikePattern.h"

#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>

namespace velto::clients {

bool isParticipantPhone(const QString& phone) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{0,8}$"));
    return digits.match(phone).hasMatch();
}

std::optional<Participant> DepositoryParticipants::find(const QString& code, const QString& exchange) const {
    auto q = s_.db().query(QStringLiteral("SELECT DPCODE, DPNAME, ADD1, ADD2, ADD3, PHNOS, EXCHANGE FROM %1 "
                                          "WHERE DPCODE = ? AND EXCHANGE = ?")
                               .arg(s_.table(tables::DPMASTER)),
                           {code, exchange});
    if (!q.next())
        return std::nullopt;
    return Participant{q.text(0), q.text(1), q.text(2), q.text(3), q.text(4), q.text(5), q.text(6)};
}

void DepositoryParticipants::save(const Participant& p) const {
    if (!isParticipantPhone(p.phone))
        throw std::invalid_argument("a participant's phone number is at most eight digits");
    db::Connection& c = s_.db();
    const QString table = s_.table(tables::DPMASTER);
    db::Transaction transaction(c);
    // Two workstations saving one new code would otherwise both insert it.
    c.lock(table + QLatin1Char(':') + p.exchange + QLatin1Char(':') + p.code);
    const bool known =
        c.exists(QStringLiteral("SELECT 1 FROM %1 WHERE DPCODE = ? AND EXCHANGE = ?").arg(table), {p.code, p.exchange});
    if (known)
        c.execute(QStringLiteral("UPDATE %1 SET DPNAME = ?, ADD1 = ?, ADD2 = ?, ADD3 = ?, PHNOS = ? "
                                 "WHERE DPCODE = ? AND EXCHANGE = ?")
                      .arg(table),
                  {p.name, p.address1, p.address2, p.address3, p.phone, p.code, p.exchange});
    else
        c.execute(QStringLiteral("INSERT INTO %1 (DPCODE, DPNAME, ADD1, ADD2, ADD3, PHNOS, EXCHANGE) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?)")
                      .arg(table),
                  {p.code, p.name, p.address1, p.address2, p.address3, p.phone, p.exchange});
    transaction.commit();
}

void DepositoryParticipants::remove(const QString& code, const QString& exchange) const {
    s_.db().execute(QStringLiteral("DELETE FROM %1 WHERE DPCODE = ? AND EXCHANGE = ?").arg(s_.table(tables::DPMASTER)),
                    {code, exchange});
}

QList<Participant> DepositoryParticipants::list(const QString& exchange, const QString& namePrefix) const {
    QString sql = QStringLiteral("SELECT DPCODE, DPNAME FROM %1 WHERE 1 = 1").arg(s_.table(tables::DPMASTER));
    db::Params params;
    if (!exchange.isEmpty()) {
        sql += QStringLiteral(" AND EXCHANGE = ?");
        params.add(exchange);
    }
    if (!namePrefix.isEmpty()) {
        sql += QStringLiteral(" AND DPNAME LIKE ? ESCAPE '\\'");
        params.add(beginsWith(namePrefix));
    }
    QList<Participant> rows;
    auto q = s_.db().query(sql, params);
    while (q.next()) {
        Participant p;
        p.code = q.text(0);
        p.name = q.text(1);
        rows.append(p);
    }
    // By code on both engines, whatever the server's collation.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Participant& a, const Participant& b) { return a.code < b.code; });
    return rows;
}

}  // namespace velto::clients
