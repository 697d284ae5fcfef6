/*
 * Builds the ledger tax registers, which share one SELECT over PARTYTRN and differ by kind in
 * columns, conditions and grouping. taxRegister takes the kind's profile for column names and
 * value types, adds the kind's own SQL and binds the values in the order their marks appear. It
 * returns a row source that runs the statement only when it is opened. taxRegisterReport puts that
 * source on the profile's layout, and taxRegisterYear supplies the opening dates. A new kind needs
 * an enum value, a profile at the same position and a case in the switch.
 */
#include "TaxRegisters.h"

#include "common/ParameterRow.h"
#include "platform/db/Connection.h"

namespace velto::billing::taxes {

namespace {

// The first four columns of the per-line registers. Their order has to match the names that line()
// gives in taxRegisterProfile and the first four field kinds there, because values are read by
// position.
const QString kLineColumns = QStringLiteral("L.PARTY_CD, P.PAR_NAME, L.BILLNO, L.WDATE");

// The statement of a kind beyond the common conditions (date range and
// exchange, bound first): its columns, the further conditions, the order.
struct Shape {
    QString select;
    // Joined straight after "L.EXCHANGE = ?", so each condition has to bring its own leading "
    // AND"; the tail likewise starts with a blank.
    QString where;
    QString tail;  // GROUP BY and ORDER BY
};

// A missing parameter row and an empty column both come back as an empty string, so the caller has
// one case to test.
QString controlAccount(const Session& s, const QString& exchange, const QString& column) {
    const std::optional<ParameterRow> row = ParameterRow::of(s, exchange, {column});
    return row ? row->text(column) : QString();
}

}  // namespace

// The array is built on the first call and lives until the program ends, so the returned reference
// stays valid. It is indexed by the enum's value: ServiceTaxLiability is 0 and TransactionTax is
// 4, and reordering either list alone would hand a window another register's profile. Within a
// profile, columns and kinds run in parallel with the SELECT list.
const TaxRegisterProfile& taxRegisterProfile(TaxRegisterKind kind) {
    using K = db::FieldKind;
    const auto line = [](const QString& amount) {
        return QStringList{QStringLiteral("PARTY_CD"), QStringLiteral("par_name"), QStringLiteral("billno"),
                           QStringLiteral("wdate"), amount};
    };
    const std::vector<K> lineKinds{K::Text, K::Text, K::Text, K::Date, K::Number};
    const QString exported = QStringLiteral("Export Successfully.");
    static const TaxRegisterProfile profiles[] = {
        {QStringLiteral("Staxreg"),
         QStringLiteral("Service Tax Liability(Clientwise)"),
         QStringLiteral("staxL"),
         {QStringLiteral("etax_client"), QStringLiteral("par_name"), QStringLiteral("Brokerage"),
          QStringLiteral("Credit")},
         {K::Text, K::Text, K::Number, K::Number},
         true,
         true,
         false,
         exported},
        {QStringLiteral("staxsm"),
         QStringLiteral("Service Tax Summarized-Date Wise"),
         QStringLiteral("staxsumm"),
         {QStringLiteral("Exchange"), QStringLiteral("wdate"), QStringLiteral("Brokerage"), QStringLiteral("debit"),
          QStringLiteral("Credit")},
         {K::Text, K::Date, K::Number, K::Number, K::Number},
         true,
         false,
         false,
         exported},
        {QStringLiteral("Staxreg1"),
         QStringLiteral("Service Tax Register"),
         QStringLiteral("staxrg"),
         line(QStringLiteral("brok")) << QStringLiteral("stax"),
         {K::Text, K::Text, K::Text, K::Date, K::Number, K::Number},
         false,
         true,
         false,
         QStringLiteral("Exported Successfully.")},
        {QStringLiteral("StampReg"), QStringLiteral("Stampduty Register"), QStringLiteral("StampRg"),
         line(QStringLiteral("stamp")), lineKinds, false, true, true, exported},
        {QStringLiteral("TurnTaxReg"), QStringLiteral("Transaction Tax Register"), QStringLiteral("TTaxReg"),
         line(QStringLiteral("wnsetax")), lineKinds, false, true, false, exported},
    };
    return profiles[static_cast<int>(kind)];
}

report::RowSource taxRegister(const Session& s, const TaxRegisterRequest& r) {
    db::Params params{r.from, r.to, r.exchange};
    Shape shape;
    const QString accountsLeftOut = QStringLiteral(" AND L.PARTY_CD NOT IN ('ETAX', 'SERTAX')");
    // The stamp-duty and transaction-tax registers leave their control
    // account out; an exchange without one leaves nobody out.
    const auto withoutControl = [&](const QString& column) {
        // Adds a value together with its mark, so it has to run before the client range is added
        // below. A stamp-duty register with both binds from, to, exchange, account, clientFrom,
        // clientTo; without a control account the fourth value and its mark are both absent.
        const QString account = controlAccount(s, r.exchange, column);
        if (account.isEmpty())
            return QString();
        params.add(account);
        return QStringLiteral(" AND L.PARTY_CD <> ?");
    };
    switch (r.kind) {
    case TaxRegisterKind::ServiceTaxLiability:
        // Lines without brokerage are dropped before summing, and their tax goes with them: lines
        // of brokerage 100 with tax 12 and of brokerage 0 with tax 3 give an account 100 and 12,
        // not 15.
        shape = {QStringLiteral("L.PARTY_CD, P.PAR_NAME, SUM(L.BROK), SUM(L.STAX)"),
                 accountsLeftOut + QStringLiteral(" AND L.BROK <> 0"),
                 QStringLiteral(" GROUP BY L.PARTY_CD, P.PAR_NAME ORDER BY L.PARTY_CD")};
        break;
    case TaxRegisterKind::ServiceTaxSummary:
        // Reads just the ETAX account, which the other two service-tax registers leave out. Every
        // line of that account counts here, with brokerage or without.
        shape = {QStringLiteral("L.EXCHANGE, L.WDATE, SUM(L.BROK), SUM(L.DEBIT), SUM(L.CREDIT)"),
                 QStringLiteral(" AND L.PARTY_CD = 'ETAX'"),
                 QStringLiteral(" GROUP BY L.WDATE, L.EXCHANGE ORDER BY L.WDATE")};
        break;
    case TaxRegisterKind::ServiceTax:
        shape = {kLineColumns + QStringLiteral(", L.BROK, L.STAX"),
                 accountsLeftOut + QStringLiteral(" AND L.BROK <> 0"), QStringLiteral(" ORDER BY L.WDATE, L.PARTY_CD")};
        break;
    case TaxRegisterKind::StampDuty:
        // The test against 0 also drops lines whose STAMP is NULL, since SQL does not take such a
        // comparison as true.
        shape = {kLineColumns + QStringLiteral(", L.STAMP"),
                 withoutControl(QStringLiteral("STAMPDUTYCONTROL")) + QStringLiteral(" AND L.STAMP <> 0"),
                 QStringLiteral(" ORDER BY L.WDATE, L.PARTY_CD")};
        break;
    case TaxRegisterKind::TransactionTax:
        shape = {kLineColumns + QStringLiteral(", L.WNSETAX"),
                 withoutControl(QStringLiteral("NSETAXCD")) + QStringLiteral(" AND L.WNSETAX <> 0"),
                 QStringLiteral(" ORDER BY L.WDATE, L.PARTY_CD")};
        break;
    }
    const TaxRegisterProfile& profile = taxRegisterProfile(r.kind);
    if (profile.clientRange && !r.clientFrom.isEmpty()) {
        // The comparison is by text: a range from "C1" to "C2" takes in "C10" but not "C3".
        shape.where += QStringLiteral(" AND %1 BETWEEN ? AND ?")
                           .arg(r.kind == TaxRegisterKind::ServiceTaxLiability ? QStringLiteral("L.ETAX_CLIENT")
                                                                               : QStringLiteral("L.PARTY_CD"));
        params.add(r.clientFrom).add(r.clientTo);
    }
    // An inner join, so a ledger line whose account has no row in the client master is missing
    // from the register. The summary shows no name and needs no join; its ETAX lines are listed
    // whether or not the master knows that account.
    const QString names =
        r.kind == TaxRegisterKind::ServiceTaxSummary
            ? QString()
            : QStringLiteral(" JOIN %1 P ON P.PAR_CODE = L.PARTY_CD").arg(s.table(tables::CUPARTYMST));
    const QString sql = QStringLiteral("SELECT %1 FROM %2 L%3 WHERE L.WDATE BETWEEN ? AND ? AND L.EXCHANGE = ?%4%5")
                            .arg(shape.select, s.table(tables::PARTYTRN), names, shape.where, shape.tail);
    const std::vector<db::FieldKind> kinds = profile.kinds;
    // The source keeps its own copies of the statement, values and kinds, but refers to the
    // session, which therefore has to outlive it. Kind i decides how result column i is read.
    return report::RowSource(
        profile.columns,
        [&s, sql, params, kinds](const report::RowSource::Sink& sink) {
            auto rows = s.db().query(sql, params);
            QVariantList row;
            while (rows.next()) {
                row.clear();
                for (int i = 0; i < int(kinds.size()); ++i)
                    row << (kinds[i] == db::FieldKind::Date     ? QVariant(rows.date(i))
                            : kinds[i] == db::FieldKind::Number ? QVariant(rows.number(i))
                                                                : QVariant(rows.text(i)));
                sink(row);
            }
        },
        kinds);
}

std::shared_ptr<report::Report> taxRegisterReport(const Session& s, const TaxRegisterRequest& request) {
    const TaxRegisterProfile& profile = taxRegisterProfile(request.kind);
    auto r = std::make_shared<report::Report>(report::namedLayout(profile.layout));
    const auto dmy = [](const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")); };
    // These texts come from the same request as the rows, so the printed period and exchange agree
    // with what the statement selects.
    r->setText(QStringLiteral("company"), s.vars.companyName);
    r->setText(QStringLiteral("period"), QStringLiteral("(From %1 To %2)").arg(dmy(request.from), dmy(request.to)));
    r->setText(QStringLiteral("exchange"), QStringLiteral("Exchange: ") + request.exchange);
    r->setDataSource(taxRegister(s, request));
    return r;
}

FinancialYear taxRegisterYear(const Session& s, TaxRegisterKind kind, const QString& exchange) {
    const QStringList columns{QStringLiteral("FINYRFROM"), QStringLiteral("FINYRTO")};
    const std::optional<ParameterRow> row =
        ParameterRow::of(s, taxRegisterProfile(kind).typedDates ? QStringLiteral("NCDEX") : exchange, columns);
    // Without a parameter row both ends are invalid dates, so a caller has to test them before
    // use.
    if (!row)
        return {};
    return {row->date(columns[0]), row->date(columns[1])};
}

}  // namespace velto::billing::taxes
