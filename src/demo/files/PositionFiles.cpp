#include "PositionFiles.h"

#include <QLocale>

namespace velto::demo {

namespace {

QByteArray dayText(const QDate& d) { return QLocale::c().toString(d, QStringLiteral("dd-MMM-yyyy")).toLatin1(); }
QByteArray amount(double value) { return QByteArray::number(value, 'f', 4); }

}  // namespace

QByteArray nsePositionLine(const NsePositionLine& p) {
    QList<QByteArray> f(37, "0");
    f[0] = dayText(p.day);
    f[1] = "F";
    f[2] = "C";
    f[3] = p.clearingMember.toLatin1();
    f[4] = "M";
    f[5] = p.tradingMember.toLatin1();
    f[6] = "C";
    f[7] = p.client.toLatin1();
    f[8] = p.contract.instrumentType.toLatin1();
    f[9] = p.contract.symbol.toLatin1();
    f[10] = dayText(p.contract.expiry);
    f[11] = amount(p.contract.strikePrice);
    f[12] = p.contract.optionType.isEmpty() ? QByteArray("FF") : p.contract.optionType.toLatin1();
    f[14] = QByteArray::number(p.bfLong);
    f[15] = amount(p.bfLongValue);
    f[16] = QByteArray::number(p.bfShort);
    f[17] = amount(p.bfShortValue);
    f[18] = QByteArray::number(p.bought);
    f[19] = amount(p.boughtValue);
    f[20] = QByteArray::number(p.sold);
    f[21] = amount(p.soldValue);
    f[32] = amount(p.settlement);
    f[34] = amount(p.mtm);
    return f.join(',');
}

}  // namespace velto::demo
