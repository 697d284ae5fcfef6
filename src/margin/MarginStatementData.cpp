/*
 * Supplies the rows behind the margin statements. marginStatementRows() picks one of four row
 * shapes; each pairs a list of field names with a function that reads the margins and hands
 * finished rows to a sink. Names and values are matched by position alone, so a field added to a
 * list needs its value at the same place in the row. The new forms load the clients' securities
 * first and repeat each margin row for every security held.
 */
#include "MarginStatementData.h"

#include "MarginStatementSecurities.h"

#include <QHash>

namespace velto::margin {

namespace {

using Kind = db::FieldKind;

const QString kMg13 = QStringLiteral("MG13");

// A margin row of the statement, NULL amounts as 0.
struct MarginRow {
    // Day, address, contact and exchange stay QVariant and are passed on as they were read, while
    // amounts are plain numbers that can be added.
    QVariant day;
    QString client, name, fileCode;
    double margin = 0, initial = 0, extremeLoss = 0, deposit = 0, special = 0, netBuyPremium = 0;
    double securityCr = 0, marginCr = 0, fdr = 0, adjust = 0, demat = 0, cash = 0, regular = 0, mcxSpecial = 0;
    QVariant add1, add2, add3, phones, email, exchange;
};

const schema::Table& marginTable(bool interestFutures) {
    return interestFutures ? tables::CUMARGIN_INTFUT : tables::CUMARGIN;
}

// The day's MG13 rows of the request, by client code.
void readMarginRows(const Session& s, const MarginStatementRequest& r,
                    const std::function<void(const MarginRow&)>& each) {
    // The inner join leaves out rows whose client code has no party record. The file type is fixed
    // to MG13, and the cells below are read by their position in this list.
    QString sql = QStringLiteral(
                      "SELECT f.WDATE, f.CLIENTCD, p.PAR_NAME, f.ACTUALCODE, f.MARGIN, f.INITMARGIN, f.MTMVALUE, "
                      "f.DEPOSITMARGIN, f.SPLMGN1, f.NET_BUY_PREMIUM, f.SECURITYCR, f.MARGINCR, f.FDRVAL, "
                      "f.MARGINADJUST, f.DEMVAL, f.CASHCR, p.PAR_ADD1, p.PAR_ADD2, p.PAR_ADD3, p.PHNOS, p.EMAILNO, "
                      "f.EXCHANGE, f.REGMGN, f.SPLMGN FROM %1 f JOIN %2 p ON f.CLIENTCD = p.PAR_CODE "
                      "WHERE f.WDATE = ? AND f.FILETYPE = ? AND f.EXCHANGE = ?")
                      .arg(s.table(marginTable(r.interestFutures)), s.table(tables::CUPARTYMST));
    db::Params params{r.marginDate, kMg13, r.exchange};
    // Short against the row's total margin, also where MARGIN shows the initial one.
    if (r.shortOnly)
        sql += QStringLiteral(" AND f.DEPOSITMARGIN < f.MARGIN");
    // The client's parameter goes last, as its condition is appended after the others; the
    // short-only condition binds nothing.
    if (!r.client.isEmpty()) {
        sql += QStringLiteral(" AND f.CLIENTCD = ?");
        params.add(r.client);
    }
    // Keeps a client's rows together, in file code order.
    sql += QStringLiteral(" ORDER BY f.CLIENTCD, f.ACTUALCODE");
    auto q = s.db().query(sql, params);
    while (q.next()) {
        MarginRow m;
        m.day = QVariant(q.date(0));
        m.client = q.text(1);
        m.name = q.text(2);
        m.fileCode = q.text(3);
        m.margin = q.number(4);
        m.initial = q.number(5);
        m.extremeLoss = q.number(6);
        m.deposit = q.number(7);
        m.special = q.number(8);
        m.netBuyPremium = q.number(9);
        m.securityCr = q.number(10);
        m.marginCr = q.number(11);
        m.fdr = q.number(12);
        m.adjust = q.number(13);
        m.demat = q.number(14);
        m.cash = q.number(15);
        m.add1 = q.value(16);
        m.add2 = q.value(17);
        m.add3 = q.value(18);
        m.phones = q.value(19);
        m.email = q.value(20);
        m.exchange = q.value(21);
        m.regular = q.number(22);
        m.mcxSpecial = q.number(23);
        // Called while the query is still open, so the callback must not start one of its own.
        each(m);
    }
}

// The plain form counts the FDR value in the margin account.
QVariantList tail(const MarginRow& m, bool withFdr) {
    // Twelve values in the order of kTail, with ADDMAR as a constant 0. With a margin credit of
    // 1000 and an FDR value of 500, the plain form shows 1500 and the new one 1000.
    return {m.securityCr,
            withFdr ? m.marginCr + m.fdr : m.marginCr,
            m.adjust,
            m.demat,
            m.cash,
            m.add1,
            m.add2,
            m.add3,
            m.phones,
            m.email,
            0,
            m.exchange};
}

const QStringList kHead{QStringLiteral("WDATE"), QStringLiteral("CLIENTCD"), QStringLiteral("PAR_NAME"),
                        QStringLiteral("ACTUALCODE"), QStringLiteral("MARGIN")};
// The first five are amounts, and the regular and special margins are inserted right after them.
// EXCHANGE has to stay last, because the clearing corporation is written over the last value of
// the row.
const QStringList kTail{QStringLiteral("SECURITYCR"), QStringLiteral("MARGINCR"), QStringLiteral("MARGINADJUST"),
                        QStringLiteral("DEMVAL"),     QStringLiteral("CASHCR"),   QStringLiteral("PAR_ADD1"),
                        QStringLiteral("PAR_ADD2"),   QStringLiteral("PAR_ADD3"), QStringLiteral("PHNOS"),
                        QStringLiteral("EMAILNO"),    QStringLiteral("ADDMAR"),   QStringLiteral("EXCHANGE")};
const QStringList kSecurityFields{QStringLiteral("SCRIPCD"), QStringLiteral("QTY"), QStringLiteral("SEC_VALUE"),
                                  QStringLiteral("CLOSPRICE"), QStringLiteral("VARIANCE")};
const QStringList kRegularAndSpecial{QStringLiteral("REGMGN"), QStringLiteral("SPLMGN")};
// Filled with extreme loss, deposit and initial margin, in that order.
const QStringList kAmounts{QStringLiteral("MTMVALUE"), QStringLiteral("DEPOSITMARGIN"), QStringLiteral("INITMARGIN")};

// A name that is neither WDATE nor in the text list counts as a number, so a new text field must
// be added to the list as well.
std::vector<Kind> kindsOf(const QStringList& fields) {
    static const QStringList texts{QStringLiteral("CLIENTCD"), QStringLiteral("PAR_NAME"), QStringLiteral("ACTUALCODE"),
                                   QStringLiteral("PAR_ADD1"), QStringLiteral("PAR_ADD2"), QStringLiteral("PAR_ADD3"),
                                   QStringLiteral("PHNOS"),    QStringLiteral("EMAILNO"),  QStringLiteral("EXCHANGE"),
                                   QStringLiteral("SCRIPCD"),  QStringLiteral("ILIQUID")};
    std::vector<Kind> kinds;
    for (const QString& f : fields)
        kinds.push_back(f == QLatin1String("WDATE") ? Kind::Date : texts.contains(f) ? Kind::Text : Kind::Number);
    return kinds;
}

// The new forms: each margin row once per security of its client, or once
// with the security fields empty.
report::RowSource withSecurities(const Session& s, const MarginStatementRequest& r, bool rates) {
    // Without rates there is one field more, SPLMGN1, directly after MARGIN.
    const QStringList fields =
        kHead + (rates ? QStringList{} : QStringList{QStringLiteral("SPLMGN1")}) + kAmounts + kTail + kSecurityFields;
    // The function keeps its own copy of the request but a reference to the session, so the
    // session must outlive the row source.
    return report::RowSource(
        fields,
        [&s, r, rates](const report::RowSource::Sink& sink) {
            // The securities first: one query streams at a time.
            const SecuritiesByClient held = rates ? securitiesAtRates(s, r) : securitiesAtValuePrices(s, r);
            readMarginRows(s, r, [&](const MarginRow& m) {
                // The MARGIN field shows the total margin in the rates form and the initial margin
                // in the other. The initial margin also follows under its own name.
                QVariantList head{m.day, m.client, m.name, m.fileCode, rates ? m.margin : m.initial};
                if (!rates)
                    head << m.special;
                head << m.extremeLoss << m.deposit << m.initial;
                head += tail(m, false);
                const auto found = held.find(m.client);
                if (found == held.end()) {
                    // Five empty values keep the row as wide as the field list for a client with
                    // no securities.
                    sink(head + QVariantList{QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
                    return;
                }
                // A client with one margin row and three securities gives three rows with the same
                // margin amounts, so adding those up over the rows would count them three times.
                for (const HeldSecurity& h : found->second)
                    sink(head + QVariantList{h.scrip, h.quantity, h.value, h.price, h.variance});
            });
        },
        kindsOf(fields));
}

}  // namespace

// MARGIN carries the initial margin here, and SPLMGN1 the special margin plus the net buy premium:
// 200 and 50 show as 250. Unlike in the new form, SPLMGN1 comes after the three amounts.
report::RowSource plainStatementRows(const Session& s, const MarginStatementRequest& r) {
    const QStringList fields = kHead + kAmounts + QStringList{QStringLiteral("SPLMGN1")} + kTail;
    return report::RowSource(
        fields,
        [&s, r](const report::RowSource::Sink& sink) {
            readMarginRows(s, r, [&](const MarginRow& m) {
                sink(QVariantList{m.day, m.client, m.name, m.fileCode, m.initial, m.extremeLoss, m.deposit, m.initial,
                                  m.special + m.netBuyPremium} +
                     tail(m, true));
            });
        },
        kindsOf(fields));
}

report::RowSource securitiesStatementRows(const Session& s, const MarginStatementRequest& r) {
    // The check runs when the source is asked for, before any row is read, and its flag must agree
    // with the one given to withSecurities().
    refuseTwicePricedScrips(s, r, false);
    return withSecurities(s, r, false);
}

report::RowSource ratesStatementRows(const Session& s, const MarginStatementRequest& r) {
    refuseTwicePricedScrips(s, r, true);
    return withSecurities(s, r, true);
}

report::RowSource regularAndSpecialStatementRows(const Session& s, const MarginStatementRequest& r) {
    // The same prefix test as in marginStatementRows(); it chooses the source of the security
    // prices, not the fields.
    const bool rates = s.vars.compPrefix == QLatin1String("TIZ");
    if (r.newForm)
        refuseTwicePricedScrips(s, r, rates);
    // The tail is cut after its fifth name to put REGMGN and SPLMGN between CASHCR and the
    // address. The row below is cut at the same place, so both cuts must change together.
    const QStringList client = kHead + kAmounts + kTail.mid(0, 5) + kRegularAndSpecial + kTail.mid(5);
    const QStringList fields = r.newForm ? client + kSecurityFields + QStringList{QStringLiteral("ILIQUID")} : client;
    return report::RowSource(
        fields,
        [&s, r, rates](const report::RowSource::Sink& sink) {
            // Stays empty in the plain form, which has no security fields. The loading is finished
            // before the margin query opens.
            SecuritiesByClient held;
            if (r.newForm)
                held = rates ? securitiesAtRates(s, r) : securitiesAtValuePrices(s, r);
            // A null value means that no corporation is set, and the row keeps its own exchange.
            const QVariant corporation =
                r.rules.clearingCorporation.isEmpty() ? QVariant() : QVariant(r.rules.clearingCorporation);
            readMarginRows(s, r, [&](const MarginRow& m) {
                const QVariantList rest = tail(m, !r.newForm);
                // MARGIN is the row's total margin here, in both forms.
                QVariantList row =
                    QVariantList{m.day, m.client, m.name, m.fileCode, m.margin, m.extremeLoss, m.deposit, m.initial} +
                    rest.mid(0, 5) + QVariantList{m.regular, m.mcxSpecial} + rest.mid(5);
                // Must come before security values are appended, while EXCHANGE is still the last
                // value.
                if (!corporation.isNull())
                    row.last() = corporation;
                if (!r.newForm) {
                    sink(row);
                    return;
                }
                const auto found = held.find(m.client);
                if (found == held.end()) {
                    // Six empty values, one more than in withSecurities(), because of ILIQUID.
                    sink(row + QVariantList{QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
                    return;
                }
                for (const HeldSecurity& h : found->second) {
                    // An illiquid security is listed with its quantity and price, but its value
                    // and variance are shown as 0: 100 at a price of 50 gives 0, not 5000.
                    const bool illiquid = h.illiquid == QLatin1String("Y");
                    sink(row + QVariantList{h.scrip, h.quantity, illiquid ? QVariant(0.0) : h.value, h.price,
                                            illiquid ? QVariant(0.0) : h.variance, h.illiquid});
                }
            });
        },
        kindsOf(fields));
}

// The regular and special margins rule is tested first, since that shape handles both the plain
// and the new form itself. The company prefix matters in the remaining cases just for the new
// form.
report::RowSource marginStatementRows(const Session& s, const MarginStatementRequest& r) {
    if (r.rules.regularAndSpecialMargins)
        return regularAndSpecialStatementRows(s, r);
    if (!r.newForm)
        return plainStatementRows(s, r);
    return s.vars.compPrefix == QLatin1String("TIZ") ? ratesStatementRows(s, r) : securitiesStatementRows(s, r);
}

QStringList statementClients(const Session& s, const MarginStatementRequest& r) {
    // Each client comes once, in code order. A NULL file type counts as MG13 and so is kept, where
    // a bare NOT IN would drop it. The request's client and short-only filters are not applied
    // here.
    auto q = s.db().query(QStringLiteral("SELECT DISTINCT f.CLIENTCD FROM %1 f JOIN %2 p ON f.CLIENTCD = p.PAR_CODE "
                                         "WHERE f.WDATE = ? AND f.EXCHANGE = ? "
                                         "AND COALESCE(f.FILETYPE, ?) NOT IN (?, ?) ORDER BY f.CLIENTCD")
                              .arg(s.table(marginTable(r.interestFutures)), s.table(tables::CUPARTYMST)),
                          {r.marginDate, r.exchange, kMg13, QStringLiteral("MG17"), QStringLiteral("MG16")});
    QStringList clients;
    while (q.next())
        clients << q.text(0);
    return clients;
}

}  // namespace velto::margin
