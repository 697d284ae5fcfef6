#pragma once

#include <QFile>
#include <QMap>
#include <QString>

#include <gtest/gtest.h>

namespace velto::test {

// The bank's reference rates of a day's rate file, by cross pair: the
// rupees of the pair's second currency.
inline QMap<QString, double> rupeesByCrossPair(const QString& path) {
    QMap<QString, double> rupees;
    QFile rates(path);
    EXPECT_TRUE(rates.open(QIODevice::ReadOnly)) << path.toStdString();
    rates.readLine();
    while (!rates.atEnd()) {
        const QList<QByteArray> f = rates.readLine().trimmed().split(',');
        rupees.insert(QString::fromLatin1(f[2]), f[5].toDouble());
    }
    return rupees;
}

}  // namespace velto::test
