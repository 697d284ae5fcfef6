#include "DemoCompany.h"

#include "common/Session.h"
#include "platform/db/Connection.h"
#include "schema/Tables.h"

namespace velto::demo {

namespace {

void insert(Session& s, const schema::Table& table, const QStringList& columns, const db::Params& values) {
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    s.db().execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(s.table(table), columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                   values);
}

const QStringList kParty{QStringLiteral("PAR_CODE"), QStringLiteral("PAR_NAME")};

// The client, his NSE settings and his slab.
void open(Session& s, const DemoClient& c) {
    insert(s, tables::CUPARTYMST, kParty, {c.code, c.name});
    insert(s, tables::CUPARTYMST_FIXES,
           {QStringLiteral("PARTY_CD"), QStringLiteral("EXCHANGE"), QStringLiteral("BROKERAGEMETHOD"),
            QStringLiteral("BROKUPTODECIMAL"), QStringLiteral("CUSTODIAN")},
           {c.code, QStringLiteral("NSE"), c.method, c.decimals, QStringLiteral("N")});
    insert(s, tables::CUBROKSLAB,
           {QStringLiteral("EXCHANGE"), QStringLiteral("SLB_CLIENTCD"), QStringLiteral("SLBFROM"),
            QStringLiteral("SLBTO"), QStringLiteral("SLB_BROKTYPE"), QStringLiteral("SLB_INSTRUMENT"),
            QStringLiteral("BROKTYPE"), QStringLiteral("FIXEDBROK"), QStringLiteral("FIXMIN")},
           {QStringLiteral("NSE"), c.code, QDate(2000, 1, 1), QDate(2050, 12, 31), QStringLiteral("NN"),
            QStringLiteral("FUTCUR"), c.basis, c.rate, c.perLot});
}

}  // namespace

void seedCompany(Session& s, const DemoDay& day) {
    db::Transaction work(s.db());
    for (const QString& own : {DemoDay::kProCode, DemoDay::kBroker})
        insert(s, tables::CUPARTYMST, kParty, {own, QStringLiteral("Own account ") + own});
    for (const DemoClient& c : day.clients())
        open(s, c);
    s.db().execute(QStringLiteral("UPDATE %1 SET TRFMAIN = 'Y', PROCODE = ?, COMCMID = ?, NSETRDID = ? "
                                  "WHERE EXCHANGE = 'NSE'")
                       .arg(s.table(tables::CUPARA)),
                   {DemoDay::kProCode, DemoDay::kBroker, DemoDay::kMember});
    work.commit();
}

void openAccount(Session& s, const DemoClient& client) {
    db::Transaction work(s.db());
    open(s, client);
    work.commit();
}

}  // namespace velto::demo
