#include "RegistrationSelection.h"

#include "common/Dictionary.h"

namespace velto::clients::ucc {

namespace {

// Non-empty once blanks are taken off (Oracle read '' as NULL; PostgreSQL
// does not). Written as an inequality, which a server's planner takes for
// what it is in a client master, nearly every row: a length compared with
// nought it guesses as true of one row in three, and a selection testing
// ten columns so would be planned for a handful of clients and probe the
// settings one client at a time.
QString filled(const QString& column) { return QStringLiteral("TRIM(%1) <> ''").arg(column); }
// Its NULL test apart, which a server weighs by the column's own figures: a
// column NULL in nearly every client (MEMBER) is so planned for the whole
// client master, where a length compared with nought would be guessed true
// of one client in two hundred.
QString blank(const QString& column) { return QStringLiteral("(%1 IS NULL OR TRIM(%1) = '')").arg(column); }
QString unexported() { return QStringLiteral("(%1 OR TRIM(F.EXPFLAG) = 'N')").arg(blank(QStringLiteral("F.EXPFLAG"))); }

RegistrationSelection selection(const QStringList& chosen, std::vector<DataCheck> checks, db::Params params) {
    QStringList all = chosen;
    for (const DataCheck& check : checks)
        all << check.condition;
    return {all.join(QStringLiteral(" AND ")), std::move(params), chosen.join(QStringLiteral(" AND ")),
            std::move(checks)};
}

}  // namespace

// The accounts that serve another client (his margin, MTM or daily
// difference account), read once as one list: a test per client of whether
// any other names him would search both masters whole for every client, and
// a registration of 100,000 clients would never end.
QString servesNoOther(const Session& s) {
    const QString clients = s.table(tables::CUPARTYMST);
    const QString settings = s.table(tables::CUPARTYMST_FIXES);
    QStringList served;
    for (const char* column : {"MARGINACCOUNT", "MARGINACCOUNTCODE", "FODAILYDIFFCODE"})
        served << QStringLiteral("SELECT %1 FROM %2 WHERE %1 IS NOT NULL").arg(QLatin1String(column), clients);
    for (const char* column : {"CASHMARGINACCOUNTCODE", "DAILYMARGINACCOUNTCODE", "MTMACCOUNTCODE", "MARGINACCOUNT"})
        served << QStringLiteral("SELECT %1 FROM %2 WHERE %1 IS NOT NULL").arg(QLatin1String(column), settings);
    return QStringLiteral("P.PAR_CODE NOT IN (%1)").arg(served.join(QStringLiteral(" UNION ")));
}

RegistrationSelection nseSelection(const Session& s, const UccFilters& f, bool activeOnly) {
    QStringList c;
    db::Params p;
    std::vector<DataCheck> checks;
    c << QStringLiteral("P.GROUPCODE = 'Sundry Debtors/Creditors' AND (%1 OR TRIM(P.MEMBER) = 'N')")
             .arg(blank(QStringLiteral("P.MEMBER")));
    if (activeOnly)
        checks.push_back(
            {QStringLiteral("not marked active on NSE"), QStringLiteral("SUBSTR(P.ACTIVEFLAG, 1, 1) = '1'")});
    if (f.needPan)
        checks.push_back({QStringLiteral("no PAN of 10 characters"), QStringLiteral("LENGTH(TRIM(P.ITAXNO)) = 10")});
    if (f.needAddress1)
        checks.push_back({QStringLiteral("no first address line"), filled(QStringLiteral("P.PAR_ADD1"))});
    if (f.needPin)
        checks.push_back({QStringLiteral("no pin code"), filled(QStringLiteral("P.PINCODE"))});
    if (f.needAddress2)
        checks.push_back({QStringLiteral("no second address line"), filled(QStringLiteral("P.PAR_ADD2"))});
    if (f.needAddress3)
        checks.push_back({QStringLiteral("no third address line"), filled(QStringLiteral("P.PAR_ADD3"))});
    if (f.missingOnly) {
        c << QStringLiteral("(COALESCE(LENGTH(TRIM(P.ITAXNO)), 0) <> 10 OR %1 OR %2)")
                 .arg(blank(QStringLiteral("P.PAR_ADD1")), blank(QStringLiteral("P.PINCODE")));
        c << servesNoOther(s);
    }
    if (f.openedFrom.isValid() && f.openedTo.isValid()) {
        c << QStringLiteral("P.INTRODATE >= ? AND P.INTRODATE < ?");
        p.add(f.openedFrom).add(f.openedTo.addDays(1));
    }
    if (!f.clientCode.isEmpty()) {
        c << QStringLiteral("P.PAR_CODE = ?");
        p.add(f.clientCode);
    }
    if (f.tradedFrom.isValid() && f.tradedTo.isValid()) {
        const QString trades = QStringLiteral(
                                   "SELECT 1 FROM %1 T WHERE T.CLIENTCODE = P.PAR_CODE AND "
                                   "T.TRADE_DATE >= ? AND T.TRADE_DATE < ?")
                                   .arg(s.table(tables::CUTRNMAST));
        if (f.active) {
            c << QStringLiteral("EXISTS (%1)").arg(trades);
            p.add(f.tradedFrom).add(f.tradedTo.addDays(1));
        } else {
            c << QStringLiteral("NOT EXISTS (%1)").arg(trades);
            p.add(f.tradedFrom).add(f.tradedTo.addDays(1));
            // The sister back office's trades, where it shares the schema.
            if (TableExists(s, QStringLiteral("TRNMAST"))) {
                c << QStringLiteral(
                         "NOT EXISTS (SELECT 1 FROM %1 S WHERE S.TRN_CLIENTCD = P.PAR_CODE AND "
                         "S.TRN_DATE >= ? AND S.TRN_DATE < ?)")
                         .arg(s.table(schema::Table{"TRNMAST"}));
                p.add(f.tradedFrom).add(f.tradedTo.addDays(1));
            }
        }
    }
    if (f.incremental)
        c << blank(QStringLiteral("F.EXPFLAG"));
    return selection(c, std::move(checks), std::move(p));
}

RegistrationSelection screenSelection(const ScreenFilters& f) {
    QStringList c;
    db::Params p;
    std::vector<DataCheck> checks;
    checks.push_back({f.shortCode ? QStringLiteral("no short code") : QStringLiteral("no client code"),
                      filled(f.shortCode ? QStringLiteral("F.SHORTCODE") : QStringLiteral("P.PAR_CODE"))});
    c << QStringLiteral("P.CATG = 'CLIENT' AND P.GROUPCODE = 'Sundry Debtors/Creditors'");
    c << QStringLiteral("SUBSTR(P.PAR_NAME, 1, 3) NOT IN ('SM-', 'DM-')");
    const std::pair<const char*, const char*> needed[] = {
        {"ITAXNO", "no PAN"},      {"PAR_NAME", "no name"}, {"PAR_ADD1", "no first address line"},
        {"CITY", "no city"},       {"STATE", "no state"},   {"COUNTRY", "no country"},
        {"PINCODE", "no pin code"}};
    for (const auto& [column, lacking] : needed)
        checks.push_back({QLatin1String(lacking), filled(QStringLiteral("P.") + QLatin1String(column))});
    if (f.incremental || f.alwaysUnexported)
        c << unexported();
    if (f.activePosition > 0)
        checks.push_back({QStringLiteral("not marked active on the exchange"),
                          QStringLiteral("SUBSTR(P.ACTIVEFLAG, %1, 1) = '1'").arg(f.activePosition)});
    if (f.incremental && f.openedFrom.isValid() && f.openedTo.isValid()) {
        c << QStringLiteral("P.INTRODATE >= ? AND P.INTRODATE < ?");
        p.add(f.openedFrom).add(f.openedTo.addDays(1));
    }
    return selection(c, std::move(checks), std::move(p));
}

RegistrationSelection notYetSent(RegistrationSelection selection) {
    selection.where = QStringLiteral("(%1) AND %2").arg(selection.where, unexported());
    selection.chosen = QStringLiteral("(%1) AND %2").arg(selection.chosen, unexported());
    return selection;
}

}  // namespace velto::clients::ucc
