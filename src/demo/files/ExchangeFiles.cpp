#include "ExchangeFiles.h"

#include <QList>

namespace velto::demo {

namespace {
QByteArray dayText(const QDate& d) { return d.toString(QStringLiteral("dd-MM-yyyy")).toLatin1(); }
QByteArray amount(double value) { return QByteArray::number(value, 'f', 4); }
}  // namespace

QByteArray nseContractLine(const ContractRow& c, int token) {
    QList<QByteArray> f(7);
    f[0] = QByteArray::number(token);
    f[1] = c.instrumentType.toLatin1();
    f[2] = c.symbol.toLatin1();
    f[3] = dayText(c.expiry);
    f[4] = amount(c.strikePrice);
    f[5] = c.optionType.isEmpty() ? QByteArray("XX") : c.optionType.toLatin1();
    f[6] = "0";
    return f.join(',');
}

QByteArray nseClosingPriceLine(const QDate& day, const ContractRow& c) {
    QList<QByteArray> f(19);
    f[0] = dayText(day);
    f[1] = c.instrumentType.toLatin1();
    f[2] = c.symbol.toLatin1();
    f[3] = dayText(c.expiry);
    f[4] = amount(c.strikePrice);
    f[5] = c.optionType.isEmpty() ? QByteArray("FF") : c.optionType.toLatin1();
    for (int i = 6; i <= 9; ++i)  // open, high, low, close
        f[i] = amount(c.closingPrice);
    for (int i = 10; i <= 17; ++i)
        f[i] = "0";
    f[18] = amount(c.closingPrice);
    return f.join(',');
}

QByteArray referenceRateHeading() { return "Date,Instrument,Symbol,Expiry,Strike,Rate"; }

QByteArray referenceRateLine(const QDate& day, const QString& pair, const QDate& expiry, double rate) {
    return dayText(day) + ",FUTCUR," + pair.toLatin1() + ',' + dayText(expiry) + ",0," + amount(rate);
}

}  // namespace velto::demo
