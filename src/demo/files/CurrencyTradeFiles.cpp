/*
 * Writes one trade in four comma-separated layouts, and the count line that ends one of them. Each
 * writer sizes a list to its layout's field count, fills places by zero-based index and joins
 * them, so an unassigned place stays empty but keeps its comma. Strike and option type go through
 * helpers that blank them for futures, and the two-sided layouts share one routine that places the
 * member's side.
 */
#include "CurrencyTradeFiles.h"

#include <QList>

namespace velto::demo {

namespace {

bool isOption(const NseTradeLine& t) { return t.instrumentType == QLatin1String("OPTCUR"); }

// Four decimals, so 84.5 is written as "84.5000"; a future gets an empty field and not "0.0000".
QByteArray strikeOf(const NseTradeLine& t) {
    return isOption(t) ? QByteArray::number(t.strikePrice, 'f', 4) : QByteArray();
}
QByteArray optionOf(const NseTradeLine& t) { return isOption(t) ? t.optionType.toLatin1() : QByteArray(); }

// One side of a two-sided line: the member's side at its own places, the
// other side blank.
struct SidePlaces {
    int tmId, userId, orderNo, clientCode, ctclId;
};
// Assigns by index, so the list must already be longer than the highest place given for the side.
void placeSide(QList<QByteArray>& f, const NseTradeLine& t, const SidePlaces& buy, const SidePlaces& sell) {
    const SidePlaces& ours = t.buy ? buy : sell;
    f[ours.tmId] = t.tmId.toLatin1();
    f[ours.userId] = t.userId.toLatin1();
    f[ours.orderNo] = t.orderNo.toLatin1();
    f[ours.clientCode] = t.clientCode.toLatin1();
    f[ours.ctclId] = t.ctclId.toLatin1();
}

}  // namespace

QByteArray mcxTradeLine(const NseTradeLine& t) {
    QList<QByteArray> f(35);
    f[0] = QByteArray::number(t.tradeNo);
    f[1] = t.status.toLatin1();
    f[2] = "CUR";
    f[3] = t.instrumentType.toLatin1();
    f[4] = t.symbol.toLatin1();
    // With its blanks removed, "28 MAR 2012" becomes "28MAR2012".
    f[5] = expiryText(t.expiry).replace(' ', QByteArray());
    f[7] = strikeOf(t);
    f[8] = optionOf(t);
    f[13] = t.userId.toLatin1();
    f[15] = t.buy ? "1" : "2";
    f[16] = QByteArray::number(t.quantity);
    f[17] = QByteArray::number(t.price, 'f', 4);
    f[19] = t.clientCode.toLatin1();
    f[22] = t.tmId.toLatin1();
    f[24] = stamp(t.tradeTime);
    f[26] = t.orderNo.toLatin1();
    f[29] = stamp(t.orderTime);
    f[34] = t.ctclId.toLatin1();
    return f.join(',');
}

QByteArray mcxGreekTradeLine(const NseTradeLine& t) {
    QList<QByteArray> f(26);
    f[0] = QByteArray::number(t.tradeNo);
    // This layout gets a constant here; the trade's own status is not written.
    f[1] = "N";
    f[2] = t.instrumentType.toLatin1();
    f[3] = t.symbol.toLatin1();
    f[4] = expiryText(t.expiry).replace(' ', QByteArray());
    f[5] = strikeOf(t);
    f[6] = optionOf(t);
    f[11] = t.userId.toLatin1();
    f[13] = t.buy ? "1" : "2";
    f[14] = QByteArray::number(t.quantity);
    f[15] = QByteArray::number(t.price, 'f', 4);
    f[17] = t.clientCode.toLatin1();
    f[18] = t.tmId.toLatin1();
    f[21] = stamp(t.tradeTime);
    f[22] = stamp(t.tradeTime);
    f[23] = t.orderNo.toLatin1();
    f[25] = stamp(t.orderTime);
    return f.join(',');
}

QByteArray mcxGreekTrailer(qint64 trades) { return QByteArray::number(trades); }

QByteArray useTradeLine(const NseTradeLine& t) {
    QList<QByteArray> f(47);
    f[0] = QByteArray::number(t.tradeNo);
    f[1] = stamp(t.tradeTime);
    f[2] = t.status.toLatin1();
    f[6] = isOption(t) ? "CUROPT" : "CURFUT";
    f[7] = t.symbol.toLatin1();
    f[8] = expiryText(t.expiry);
    f[9] = strikeOf(t);
    f[10] = optionOf(t);
    f[14] = QByteArray::number(t.price, 'f', 4);
    f[15] = QByteArray::number(t.quantity);
    // The places follow the order of SidePlaces: a buy puts the member at 12 and leaves 13 empty,
    // a sell does the reverse.
    placeSide(f, t, {12, 31, 33, 35, 17}, {13, 32, 34, 36, 20});
    f[43] = stamp(t.orderTime);
    f[44] = stamp(t.orderTime);
    return f.join(',');
}

QByteArray bseTradeLine(const NseTradeLine& t) {
    QList<QByteArray> f(45);
    // Characters 3 to 5 of "28 MAR 2012" are "MAR"; lowering all but the first letter below gives
    // "Mar".
    const QByteArray month = expiryText(t.expiry).mid(3, 3);
    f[0] = QByteArray::number(t.tradeNo);
    f[1] = stamp(t.tradeTime);
    f[2] = t.status.toLatin1();
    f[4] = t.instrumentType.toLatin1();
    f[5] = t.symbol.toLatin1();
    f[6] = QByteArray::number(t.expiry.day()).rightJustified(2, '0') + '-' + month.left(1) + month.mid(1).toLower() +
           '-' + QByteArray::number(t.expiry.year());
    f[7] = strikeOf(t);
    f[8] = optionOf(t);
    f[12] = QByteArray::number(t.price, 'f', 4);
    f[13] = stamp(t.tradeTime);
    f[14] = QByteArray::number(t.quantity);
    placeSide(f, t, {10, 30, 32, 34, 16}, {11, 31, 33, 35, 19});
    f[44] = stamp(t.orderTime);
    return f.join(',');
}

}  // namespace velto::demo
