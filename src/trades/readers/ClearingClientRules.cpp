#include "ClearingClientRules.h"

namespace velto::trades {

namespace {

using K = ClientStatement::Key;
using Rows = ClientStatement::Rows;

const QList<ClientStatement>& statements() {
    static const QList<ClientStatement> list = {
        {1,
         &tables::TM_CUST,
         "CLIENTID",
         {K{"CPCODE", "CPCODE"}, K{"EXCHANGE", "EXCHANGE"}, K{"TMID", "TMID"}},
         nullptr,
         Rows::CpCode},
        {2,
         &tables::CP_TMMST,
         "CLIENTCD",
         {K{"CP_CODE", "CPCODE"}, K{"UCC", "ORGCLIENTID"}, K{"EXCHANGE", "EXCHANGE"}}},
        {3, &tables::CP_TMMST, "CLIENTCD", {K{"TMID", "TMID"}, K{"CP_CODE", "CPCODE"}, K{"EXCHANGE", "EXCHANGE"}}},
        {4, &tables::CP_TMMST, "CLIENTCD", {K{"TMID", "TMID"}, K{"EXCHANGE", "EXCHANGE"}, K{"UCC", "ORGCLIENTID"}}},
        {5, &tables::TM_CUST, "CLIENTID", {K{"CPCODE", "CPCODE"}, K{"EXCHANGE", "EXCHANGE"}}, nullptr, Rows::CpCode},
        {6, &tables::TMMASTER, "CLIENTID", {K{"TMID", "TMID"}, K{"EXCHANGE", nullptr}, K{"UCC", "ORGCLIENTID"}}},
        {7, &tables::TMMASTER, "CLIENTID", {K{"TMID", "TMID"}, K{"EXCHANGE", nullptr}}, "M.UCC IS NULL"},
    };
    return list;
}

}  // namespace

const ClientStatement& clientStatement(int number) { return statements().at(number - 1); }

QList<int> clientStatements(const FirmVariants& v, const QList<int>& cpMasters) {
    QList<int> list;
    if (v.cpByMember)
        list << 1;
    else if (v.cpMasters)
        list << cpMasters;
    return list << 6 << 7;
}

const QList<FixedClientCode>& fixedClientCodes() {
    static const QList<FixedClientCode> codes = {
        {"3861", "QUTAV0000107", nullptr, "RG2895"},
        {"3861", "QUTAV0005293", "09142", "IT0012"},
    };
    return codes;
}

void mapClearingClients(const Session& s, const TradeScope& scope, const QList<int>& numbers,
                        const QList<FixedClientCode>& fixed) {
    db::Connection& c = s.db();
    const QString self = scope.sql(s);
    for (const int number : numbers) {
        const ClientStatement& st = clientStatement(number);
        const QString master = s.table(*st.master);
        // The master rows of the staged row `row`, and their values.
        const auto matching = [&](const QString& row) {
            QStringList match;
            db::Params params;
            for (const K& key : st.keys) {
                if (key.staged) {
                    match << QStringLiteral("M.%1 = %2.%3")
                                 .arg(QLatin1String(key.master), row, QLatin1String(key.staged));
                } else {
                    match << QStringLiteral("M.%1 = ?").arg(QLatin1String(key.master));
                    params.add(scope.exchange);
                }
            }
            if (st.masterCondition)
                match << QLatin1String(st.masterCondition);
            return std::pair{QStringLiteral("FROM %1 M WHERE %2").arg(master, match.join(QStringLiteral(" AND "))),
                             params};
        };
        const auto changed = [&](const QString& row) {
            return st.rows == Rows::Empty
                       ? QStringLiteral("%1.CLIENTCODE IS NULL").arg(row)
                       : QStringLiteral("%1.CPCODE IN (SELECT C.CPCODE FROM %2 C WHERE C.CPCODE IS NOT NULL)")
                             .arg(row, s.table(tables::TM_CUST));
        };
        const auto [inT, paramsT] = matching(QStringLiteral("T"));
        const std::optional<db::Row> twice =
            c.queryRow(QStringLiteral("SELECT T.TMID, T.CPCODE, T.ORGCLIENTID FROM %1 T WHERE %2 AND %3 AND "
                                      "(SELECT COUNT(*) %4) > 1 LIMIT 1")
                           .arg(self, scope.where(QStringLiteral("T")), changed(QStringLiteral("T")), inT),
                       joined({scope.params(), paramsT}));
        if (twice)
            throw db::DbError(db::ora::SubqueryManyRows,
                              QStringLiteral("single-row subquery returns more than one row (%1 holds two clients "
                                             "for member %2, CP code %3, code %4)")
                                  .arg(st.master->text(), twice->text(0), twice->text(1), twice->text(2)));
        const auto [inSelf, paramsSelf] = matching(self);
        QString sql = QStringLiteral("UPDATE %1 SET CLIENTCODE = (SELECT MIN(M.%2) %3) WHERE %4 AND %5")
                          .arg(self, QLatin1String(st.code), inSelf, scope.where(), changed(self));
        db::Params params = joined({paramsSelf, scope.params()});
        if (st.rows == Rows::Empty) {
            sql += QStringLiteral(" AND EXISTS (SELECT 1 %1)").arg(inSelf);
            params = joined({params, paramsSelf});
        }
        c.execute(sql, params);
    }
    for (const FixedClientCode& f : fixed) {
        db::Params params{QString::fromLatin1(f.clientCode)};
        params = joined({params, scope.params(), {QString::fromLatin1(f.orgClientId), QString::fromLatin1(f.cpCode)}});
        QString sql = QStringLiteral("UPDATE %1 SET CLIENTCODE = ? WHERE %2 AND ORGCLIENTID = ? AND CPCODE = ?")
                          .arg(self, scope.where());
        if (f.tmId) {
            sql += QStringLiteral(" AND TMID = ?");
            params.add(QString::fromLatin1(f.tmId));
        }
        c.execute(sql, params);
    }
}

}  // namespace velto::trades
