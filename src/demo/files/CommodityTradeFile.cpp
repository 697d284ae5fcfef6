/*
 * Recasts a trade as one in the gold future by overwriting its contract fields and price on a
 * copy, and writes a trade as one line of the commodity layout.
 */
#include "CommodityTradeFile.h"

#include <QList>

namespace velto::demo {

NseTradeLine commodityTradeOf(NseTradeLine t) {
    t.instrumentType = QStringLiteral("FUTCOM");
    t.symbol = CommodityFuture::kSymbol;
    t.expiry = CommodityFuture::kExpiry;
    t.strikePrice = 0;
    t.optionType.clear();
    // Rupees for ten grams, in the range of the day's currency price.
    t.price = 28000 + t.price;
    return t;
}

QByteArray mcxCommodityTradeLine(const NseTradeLine& t) {
    // The list starts as 26 empty fields, so a place not assigned below still gets its comma.
    QList<QByteArray> f(26);
    f[0] = QByteArray::number(t.tradeNo);
    f[1] = t.status.toLatin1();
    f[3] = t.instrumentType.toLatin1();
    f[4] = t.symbol.toLatin1();
    f[5] = expiryText(t.expiry).replace(' ', QByteArray());
    f[13] = t.userId.toLatin1();
    f[14] = t.buy ? "1" : "2";
    f[15] = QByteArray::number(t.quantity);
    f[16] = QByteArray::number(t.price, 'f', 2);
    f[18] = t.clientCode.toLatin1();
    f[19] = t.tmId.toLatin1();
    f[23] = stamp(t.tradeTime);
    f[24] = t.orderNo.toLatin1();
    return f.join(',');
}

}  // namespace velto::demo
