#include "DeliveryRates.h"

#include "brokerage/BrokerageSettings.h"
#include "brokerage/SlabLookup.h"
#include "clients/ExchangeSettingsRepository.h"
#include "common/ContractMultiplier.h"
#include "common/Rounding.h"

#include <cmath>

namespace velto::commodity {

namespace {

const QString kDeliverySlabs = QStringLiteral("DL");
const QString kDefaultClient = QStringLiteral("ZZZZZZ");
const QString kUnit = QStringLiteral("Unit");

// A percentage of the price, at least the minimum.
double valueRate(double price, double fixedBrok, std::optional<double> fixMin) {
    const double rate = price * fixedBrok / 100;
    return fixMin && rate <= *fixMin ? *fixMin : rate;
}

// The market lot of a contract of the exchange: an empty lot is 1, a
// contract the exchange does not list has none.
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
    return Contract{row->text(0).trimmed(), multiplierOf(row->value(1)), row->isNull(2) ? 1.0 : row->number(2)};
}

// How the client's brokerage is applied on the exchange; a client without
// settings reads as empty ones, so that his delivery brokerage is worked
// out and shown (whether he is charged it is the net amount's to say).
brokerage::BrokerageSettings settingsOf(const Session& s, const QString& client, const QString& exchange) {
    return brokerage::BrokerageSettings::from(clients::ExchangeSettingsRepository(s).find(client.trimmed(), exchange));
}

// The slab of the first of `levels` valid on the day, or none.
std::optional<brokerage::Slab> slabOf(const Session& s, const QString& client, const QString& exchange,
                                      const QDate& day, const QString& symbol,
                                      const QList<brokerage::SlabLevel>& levels) {
    const auto lookup = brokerage::SlabLookup::load(s, exchange, kDeliverySlabs, day, day, client);
    const brokerage::Slab* slab = lookup.find({client, day, {}, symbol}, levels);
    return slab ? std::optional<brokerage::Slab>(*slab) : std::nullopt;
}

// The simple rate's slab: the client's undated delivery slab, else the
// exchange's default row of any slab type, the one stored last.
std::optional<db::Row> simpleSlab(const Session& s, const QString& client, const QString& exchange) {
    const QString slabs = s.table(tables::CUBROKSLAB);
    if (auto own = s.db().queryRow(QStringLiteral("SELECT FIXEDBROK, FIXMIN FROM %1 WHERE SLB_CLIENTCD = ? AND "
                                                  "EXCHANGE = ? AND SLB_BROKTYPE = ? ORDER BY ROW_ID DESC")
                                       .arg(slabs),
                                   {client.trimmed(), exchange, kDeliverySlabs}))
        return own;
    return s.db().queryRow(
        QStringLiteral("SELECT FIXEDBROK, FIXMIN FROM %1 WHERE SLB_CLIENTCD = ? AND EXCHANGE = ? ORDER BY ROW_ID DESC")
            .arg(slabs),
        {kDefaultClient, exchange});
}

}  // namespace

double DeliveryRates::Bcaldl(const DeliveryRateRequest& r) const {
    if (!r.quantity || !r.price || settingsOf(s_, r.client, r.exchange).ignored())
        return 0;
    const std::optional<Contract> contract = contractOf(s_, r.exchange, r.contract);
    if (!contract || contract->lot == 0)
        return 0;
    // The first level that has a slab wins. Older versions let each later
    // search replace the rate, so that a firm-wide slab overrode every
    // client's own.
    const auto slab = slabOf(s_, r.client, r.exchange, r.date, contract->symbol, brokerage::levels::delivery());
    if (!slab)
        return 0;
    const double fixedBrok = slab->fixedBrok.value_or(0);
    // A "Unit" slab's rate is for a lot: a unit pays its share of it.
    const double rate =
        slab->basisOrValue() == kUnit ? fixedBrok / contract->lot : valueRate(*r.price, fixedBrok, slab->fixMin);
    return roundDecimal(*r.quantity * rate * contract->multiplier, 2);
}

double DeliveryRates::allocationBrokerage(const QString& account, const QDate& day, const QString& exchange,
                                          const DeliveryBrokerageInputs& in) const {
    const std::optional<Contract> contract = contractOf(s_, exchange, in.contractName);
    if (!contract || contract->lot == 0)
        return 0;
    double rate = 0;
    if (const auto slab = slabOf(s_, account, exchange, day, in.symbol, brokerage::levels::deliveryAllocation())) {
        const double fixedBrok = slab->fixedBrok.value_or(0);
        rate = slab->basisOrValue() == kUnit ? fixedBrok * std::abs(in.quantity) / contract->lot
                                             : valueRate(in.price, fixedBrok, slab->fixMin);
    }
    return roundDecimal(in.quantity * rate * in.multiplier, 2);
}

double DeliveryRates::proposedRate(const QString& client, const QString& exchange) const {
    const std::optional<db::Row> slab = simpleSlab(s_, client, exchange);
    return slab ? slab->number(0) : 0;
}

double DeliveryRates::unitRate(const QString& client, const QString& exchange, double price) const {
    // FIXEDBROK is a percentage here too: older versions' MCX grid left out
    // the division and charged a hundred times the rate.
    const std::optional<db::Row> slab = simpleSlab(s_, client, exchange);
    return slab ? valueRate(price, slab->number(0), slab->number(1)) : 0;
}

SimpleBrokerage DeliveryRates::brokcal(const QString& slabClient, const QString& client, const QString& exchange,
                                       double price, double quantity, double multiplier) const {
    SimpleBrokerage out;
    const auto row = clients::ExchangeSettingsRepository(s_).find(client.trimmed(), exchange);
    const brokerage::BrokerageSettings settings = brokerage::BrokerageSettings::from(row);
    // A client without settings on the exchange has agreed no direction of
    // his delivery brokerage: the box keeps the one it shows.
    if (row)
        out.brokerageFlag = settings.method == QLatin1String("Charge") ? QStringLiteral("Dr") : QStringLiteral("Cr");
    if (settings.ignored())
        return out;
    out.brokerage = roundDecimal(quantity * unitRate(slabClient, exchange, price) * multiplier, 2);
    return out;
}

}  // namespace velto::commodity
