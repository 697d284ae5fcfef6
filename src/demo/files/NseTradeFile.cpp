#include "NseTradeFile.h"

#include <QList>

namespace velto::demo {

namespace {
const char* const kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
}  // namespace

QByteArray expiryText(const QDate& d) {
    return QByteArray::number(d.day()).rightJustified(2, '0') + ' ' + kMonths[d.month() - 1] + ' ' +
           QByteArray::number(d.year());
}

QByteArray stamp(const QDateTime& t) {
    const QByteArray month = QByteArray(kMonths[t.date().month() - 1]);
    return QByteArray::number(t.date().day()).rightJustified(2, '0') + ' ' + month.left(1) + month.mid(1).toLower() +
           ' ' + QByteArray::number(t.date().year()) + ' ' + t.time().toString(QStringLiteral("hh:mm:ss")).toLatin1();
}

QByteArray nseTradeLine(const NseTradeLine& t) {
    QList<QByteArray> f(25);
    f[0] = QByteArray::number(t.tradeNo);
    f[1] = t.status.toLatin1();
    f[2] = t.symbol.toLatin1();
    f[3] = t.instrumentType.toLatin1();
    f[4] = expiryText(t.expiry);
    f[5] = QByteArray::number(t.strikePrice, 'f', 4);
    f[6] = t.optionType.toLatin1();
    f[10] = t.userId.toLatin1();
    f[12] = t.buy ? "1" : "2";
    f[13] = QByteArray::number(t.quantity);
    f[14] = QByteArray::number(t.price, 'f', 4);
    f[16] = t.clientCode.toLatin1();
    f[17] = t.tmId.toLatin1();
    f[19] = stamp(t.tradeTime);
    f[20] = stamp(t.tradeTime);
    f[21] = t.orderNo.toLatin1();
    f[23] = stamp(t.orderTime);
    f[24] = t.ctclId.toLatin1();
    return f.join(',');
}

}  // namespace velto::demo
