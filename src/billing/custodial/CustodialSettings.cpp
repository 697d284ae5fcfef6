/*
 * Reads and writes ten custodial settings on one client's row of the client master. The load turns
 * stored NULLs into the lists' defaults and the save turns empty texts back into NULL, so a list
 * cleared and saved reads back as its default.
 */
#include "CustodialSettings.h"

namespace velto::billing {

namespace {
// The load reads these by position, so a column moved or inserted here shifts the indexes 0 to 9
// used there.
const QString kColumns = QStringLiteral(
    "SEBI_REGNO, CPCODE, UCC_CODE, STPDECIMAL_FO, STP_BROKROUND_FO, MRATEDEC_FO, INCLUDE_STAX, CUST_STAMP_DUTY, "
    "CUST_SEBI_CHRG, CUST_TRXN_CHRG");

QString orDefault(const QString& stored, const QString& otherwise) { return stored.isEmpty() ? otherwise : stored; }
// A number column's value as the list shows it; NULL when the list is empty.
QVariant number(const QString& text) { return text.isEmpty() ? QVariant() : QVariant(text.toDouble()); }
QVariant text(const QString& value) { return value.isEmpty() ? QVariant() : QVariant(value); }
}  // namespace

std::optional<CustodialSettings> CustodialSettings::load(const Session& s, const QString& client) {
    db::Query q = s.db().query(
        QStringLiteral("SELECT %1 FROM %2 WHERE PAR_CODE = ?").arg(kColumns, s.table(tables::CUPARTYMST)), {client});
    if (!q.next())
        return std::nullopt;
    CustodialSettings c;
    c.sebiRegNo = q.text(0);
    c.cpCode = q.text(1);
    c.uccCode = q.text(2);
    // The new object already holds the defaults, so passing the field itself as the fallback keeps
    // them: a NULL STPDECIMAL_FO leaves decimals at "4".
    c.decimals = orDefault(q.text(3), c.decimals);
    c.rounding = orDefault(q.text(4), c.rounding);
    c.rateDecimals = orDefault(q.text(5), c.rateDecimals);
    c.includeStax = orDefault(q.text(6), c.includeStax);
    c.stamp = orDefault(q.text(7), c.stamp);
    c.sebi = orDefault(q.text(8), c.sebi);
    c.trxn = orDefault(q.text(9), c.trxn);
    return c;
}

// Values are bound in the order of the SET list, with the client last for the WHERE. It only
// updates: a client without a row gets none, and the count of 0 gives false.
bool CustodialSettings::save(const Session& s, const QString& client) const {
    return s.db().execute(QStringLiteral("UPDATE %1 SET SEBI_REGNO = ?, CPCODE = ?, UCC_CODE = ?, STPDECIMAL_FO = ?, "
                                         "STP_BROKROUND_FO = ?, MRATEDEC_FO = ?, INCLUDE_STAX = ?, "
                                         "CUST_STAMP_DUTY = ?, CUST_SEBI_CHRG = ?, CUST_TRXN_CHRG = ? "
                                         "WHERE PAR_CODE = ?")
                              .arg(s.table(tables::CUPARTYMST)),
                          {text(sebiRegNo), text(cpCode), text(uccCode), number(decimals), text(rounding),
                           number(rateDecimals), text(includeStax), text(stamp), text(sebi), text(trxn), client}) > 0;
}

}  // namespace velto::billing
