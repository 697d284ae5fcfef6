/*
 * Nets a client's deposited securities out of SECURITYDEPOSIT and adds one receipt or issue to it.
 * record turns bad input away before it opens a transaction; for an issue it then takes the
 * client's lock, has holding net the stock again and refuses what exceeds it. Lock, check and
 * insert must keep that order inside the one transaction, or two issues could both pass on the
 * same stock.
 */
#include "SecurityDeposits.h"

#include "platform/db/Dialect.h"

namespace velto::margin {

namespace {

RunResult refused(const QString& text, ui::Icon icon = ui::Icon::Warning) {
    RunResult result;
    result.outcome = Outcome::Refused;
    result.message = {QStringLiteral("Validate"), text, icon, ui::Buttons::Ok};
    return result;
}

}  // namespace

QString depositLock(const QString& client) { return QStringLiteral("deposit:") + client; }

std::optional<qint64> SecurityDeposits::holding(const QString& client, const QString& scrip, const QString& marketType,
                                                const QString& exchange, DeliveryType delivery) const {
    // Each column is defaulted before the subtraction: a NULL on either side would make the
    // difference NULL, and SUM would skip that row's quantity.
    const QString sum = delivery == DeliveryType::Demat
                            ? QStringLiteral("SUM(COALESCE(DQTYCREDIT, 0) - COALESCE(DQTYDEBIT, 0))")
                            : QStringLiteral("SUM(COALESCE(PQTYCREDIT, 0) - COALESCE(PQTYDEBIT, 0))");
    db::Params params{client, scrip, marketType};
    // Rows without an exchange need IS NULL, since no row satisfies EXCH = NULL. The exchange's
    // parameter is added last because its condition stands last in the statement.
    QString pool = QStringLiteral("EXCH IS NULL");
    if (!exchange.trimmed().isEmpty()) {
        pool = QStringLiteral("EXCH = ?");
        params.add(exchange.trimmed());
    }
    const db::Row row =
        s_.db().singleRow(QStringLiteral("SELECT COUNT(*), %2 FROM %1 WHERE CLIENTCD = ? AND SCRIPCD = ? AND "
                                         "MKTTYPE = ? AND %3")
                              .arg(s_.table(tables::SECURITYDEPOSIT), sum, pool),
                          params);
    // An aggregate without GROUP BY gives one row even when nothing matches, so the count tells
    // "no movement" from a net of 0: 100 in and 100 out gives 0, no rows give none.
    if (row.integer(0) == 0)
        return std::nullopt;
    return row.integer(1);
}

RunResult SecurityDeposits::record(const DepositMovement& m) const {
    if (m.quantity == 0)
        return refused(QStringLiteral("No Security Deposited in the Stock to Issue"));
    if (m.client.isEmpty())
        return refused(QStringLiteral("Please Specify Client Code"));
    if (m.scrip.isEmpty())
        return refused(QStringLiteral("Please Specify Scrip Code"));
    if (!m.date.isValid())
        return refused(QStringLiteral("Invalid Date"));
    db::Connection& c = s_.db();
    db::Transaction transaction(c);
    if (m.issued) {
        if (!c.dialect().tryLock(c, depositLock(m.client)))
            return refused(QStringLiteral("Securities of %1 are being issued on another workstation!").arg(m.client));
        // No movement counts as 0 held. With 100 held, an issue of 100 passes and one of 101 is
        // refused.
        if (holding(m.client, m.scrip, m.marketType, m.exchange, m.delivery).value_or(0) < m.quantity)
            return refused(QStringLiteral("Qty Can't Be Greater then Stock Qty"));
    }
    const bool demat = m.delivery == DeliveryType::Demat;
    // One of the four columns takes the quantity and the others 0: a demat issue of 50 gives
    // dDebit 50.
    const qint64 pDebit = !demat && m.issued ? m.quantity : 0, pCredit = !demat && !m.issued ? m.quantity : 0;
    const qint64 dDebit = demat && m.issued ? m.quantity : 0, dCredit = demat && !m.issued ? m.quantity : 0;
    // Blank texts are stored as NULL. For the exchange this is a rule, as holding finds the pool
    // without one by IS NULL.
    const auto text = [](const QString& t) { return t.trimmed().isEmpty() ? QVariant() : QVariant(t); };
    c.execute(
        QStringLiteral("INSERT INTO %1 (CLIENTCD, SCRIPCD, TRXDATE, PQTYDEBIT, PQTYCREDIT, DQTYDEBIT, DQTYCREDIT, "
                       "REFNO, MKTTYPE, SEC_DPID, SEC_DPCLIENTID, PURPOSE, EXCH) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(s_.table(tables::SECURITYDEPOSIT)),
        {m.client, m.scrip, m.date, pDebit, pCredit, dDebit, dCredit, text(m.refNo), m.marketType, text(m.dpId),
         text(m.dpAccount), text(m.purpose), text(m.exchange.trimmed())});
    transaction.commit();
    RunResult result;
    result.outcome = Outcome::Done;
    result.rows = 1;
    result.message = {QStringLiteral("Message"), QStringLiteral("Scrip Successfully Created"), ui::Icon::Information,
                      ui::Buttons::Ok};
    return result;
}

}  // namespace velto::margin
