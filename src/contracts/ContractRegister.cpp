#include "ContractRegister.h"

namespace velto::contracts {

NoteTables noteTables(bool custodial) {
    if (custodial)
        return {tables::CUCTRNMAST, tables::CUPARTYCONT_CUST};
    return {tables::CUTRNMAST, tables::CUPARTYCONT};
}

QString numberLabel(const QString& exchange) {
    return exchange == QLatin1String("MCX") ? QStringLiteral("MSEI") : exchange;
}

QDate serialStartDate(const Session& s, const QString& exchange) {
    const auto row = s.db().queryRow(
        QStringLiteral("SELECT COCONTINITDATE, FINYRFROM FROM %1 WHERE EXCHANGE = ?").arg(s.table(tables::CUPARA)),
        {exchange});
    if (!row)
        return {};
    const QDate init = row->date(0);
    return init.isValid() ? init : row->date(1);
}

QDate lastNumberedDay(const Session& s, const QString& exchange, bool custodial) {
    return db::toDateTime(s.db().scalar(QStringLiteral("SELECT MAX(PDATE) FROM %1 WHERE EXCHANGE = ?")
                                            .arg(s.table(noteTables(custodial).notes)),
                                        {exchange}))
        .date();
}

ui::Message noSerialStartDate(const QString& exchange) {
    return {
        QStringLiteral("Validate"),
        QStringLiteral("Contract Initialization Date of ") + exchange + QStringLiteral(" is not set in Parameters!"),
        ui::Icon::Information};
}

}  // namespace velto::contracts
