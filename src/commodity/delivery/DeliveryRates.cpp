#include "DeliveryRates.h"

#include "brokerage/SlabLookup.h"
#include "clients/ExchangeSettingsRepository.h"
#include "common/Rounding.h"

#include <cmath>

namespace velto::commodity {

namespace {

using brokerage::SlabLevel;

const QString kDeliverySlabs = QStringLiteral("DL");
const QString kDefaultClient = QStringLiteral("ZZZZZZ");
const QString kUnit = QStringLiteral("Unit");
const QString kValue = QStringLiteral("Value");

// The first that has a slab wins. Older versions let each later search
// replace the rate, so that a firm-wide slab overrode every client's own.
QList<SlabLevel> deliveryLevels() {
    using O = SlabLevel::Owner;
    using S = SlabLevel::Symbol;
    using I = SlabLevel::Instrument;
    return {{O::Client, S::Trade, I::Any, kUnit},
            {O::Client, S::Trade, I::Any, kValue},
            {O::Client, S::None, I::Any, kValue},
            {O::Common, S::Trade, I::Any, kValue},
            {O::Common, S::None, I::Any, kValue}};
}

// A percentage of the price, at least the minimum.
double valueRate(double price, double fixedBrok, std::optional<double> fixMin) {
    const double rate = price * fixedBrok / 100;
    return fixMin && rate <= *fixMin ? *fixMin : rate;
}

struct Contract {
    QString symbol;
    double multiplier = 0, lot = 0;
};

std::optional<Contract> contractOf(const Session& s, const QString& exchange, const QString& name) {
    const auto row = s.db().queryRow(QStringLiteral("SELECT SYMBOL, COMULTIPLIER, MKTLOT FROM %1 WHERE CONTNAME = ? "
                                                    "AND EXCHANGE = ?")
                                         .arg(s.table(tables::COCONTRACTS)),
                                     {name, exchange});
    if (!row)
        return std::nullopt;
    return Contract{row->text(0).trimmed(), row->isNull(1) ? 1.0 : row->number(1),
                    row->isNull(2) ? 1.0 : row->number(2)};
}

}  // namespace

double DeliveryRates::Bcaldl(const DeliveryRateRequest& r) const {
    if (!r.quantity || !r.price)
        return 0;
    const std::optional<Contract> contract = contractOf(s_, r.exchange, r.contract);
    if (!contract || contract->lot == 0)
        return 0;
    const auto lookup = brokerage::SlabLookup::load(s_, r.exchange, kDeliverySlabs, r.date, r.date, r.client);
    const brokerage::Slab* slab = lookup.find({r.client, r.date, {}, contract->symbol}, deliveryLevels());
    if (!slab)
        return 0;
    const double fixedBrok = slab->fixedBrok.value_or(0);
    // A "Unit" slab's rate is for a lot: a unit pays its share of it.
    const double rate =
        slab->basisOrValue() == kUnit ? fixedBrok / contract->lot : valueRate(*r.price, fixedBrok, slab->fixMin);
    return roundDecimal(*r.quantity * rate * contract->multiplier, 2);
}

double DeliveryRates::unitRate(const QString& client, const QString& exchange, double price) const {
    const QString slabs = s_.table(tables::CUBROKSLAB);
    std::optional<db::Row> row = s_.db().queryRow(
        QStringLiteral("SELECT FIXEDBROK, FIXMIN FROM %1 WHERE SLB_CLIENTCD = ? AND EXCHANGE = ? AND SLB_BROKTYPE = ? "
                       "ORDER BY ROW_ID DESC")
            .arg(slabs),
        {client, exchange, kDeliverySlabs});
    if (!row)
        row =
            s_.db().queryRow(QStringLiteral("SELECT FIXEDBROK, FIXMIN FROM %1 WHERE SLB_CLIENTCD = ? AND EXCHANGE = ? "
                                            "ORDER BY ROW_ID DESC")
                                 .arg(slabs),
                             {kDefaultClient, exchange});
    // FIXEDBROK is a percentage here too: older versions' MCX grid left out
    // the division and charged a hundred times the rate.
    return row ? valueRate(price, row->number(0), row->number(1)) : 0;
}

SimpleBrokerage DeliveryRates::brokcal(const QString& slabClient, const QString& client, const QString& exchange,
                                       double price, double quantity, double multiplier) const {
    SimpleBrokerage out;
    // A client without settings is charged, as the bill runs charge him.
    const std::optional<QString> method = clients::ExchangeSettingsRepository(s_)
                                              .find(client, exchange)
                                              .value_or(clients::ExchangeSettings{})
                                              .brokerageMethod;
    if (!method || *method == QLatin1String("Charge"))
        out.brokerageFlag = QStringLiteral("Dr");
    else
        out.brokerageFlag = QStringLiteral("Cr");
    if (method && *method == QLatin1String("Ignore"))
        return out;
    out.brokerage = roundDecimal(quantity * unitRate(slabClient, exchange, price) * multiplier, 2);
    return out;
}

}  // namespace velto::commodity
