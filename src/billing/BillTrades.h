#pragma once

#include "BillType.h"
#include "common/Session.h"

#include <QDate>
#include <QList>
#include <cmath>
#include <optional>

namespace velto::billing {

// One trade of a client's bill, as the per-client charges read it.
struct BillTrade {
    qint64 tradeNo = 0;
    double qty = 0;  // signed: purchases positive
    double tradePrice = 0;
    std::optional<double> refPrice;
    double multiplier = 0;  // NULL reads as 0, as it multiplied in SQL
    double strike = 0;
    double brok = 0;  // NVL(TRN_BROK, 0)
    QString status;   // empty for a NULL status, which fails every NOT IN
    QString instrument;
    QString symbol;
    QString exchNew;
    QString apFlag;

    double price() const { return amountPrice(tradePrice, refPrice); }
    double quantity() const { return std::fabs(qty); }
    double turnover() const { return quantity() * price() * multiplier; }
    double strikeTurnover() const { return quantity() * strike * multiplier; }
    double premiumPlusStrikeTurnover() const { return quantity() * (price() + strike) * multiplier; }
    // Neither brought nor carried forward: the rows charges count.
    bool charged() const { return !status.isEmpty() && status != QLatin1String("BF") && status != QLatin1String("CF"); }
    bool hasStatus(const char* code) const { return status == QLatin1String(code); }
    bool isOption() const { return instrument.startsWith(QLatin1String("OPT")); }
    bool isRateFuture() const { return instrument.startsWith(QLatin1String("FUTIR")); }
    // The per-client amount and brokerage take options of type OPTCUR only.
    bool currencyOption() const { return instrument == QLatin1String("OPTCUR"); }
    // Where the trade was done; empty counts as NSE.
    QString executedOn() const { return exchNew.isEmpty() ? QStringLiteral("NSE") : exchNew; }
};

// The trades of a client's bill (options by 'OPT%', brought- and
// carried-forward rows included), in one query, by trade number.
QList<BillTrade> billTrades(const Session& s, const QDate& tradeDate, const QString& exchange, const QString& client,
                            BillType type);

}  // namespace velto::billing
