#pragma once

#include <QStringList>

namespace velto::test {

// One line of MCX's comma-separated trade file, its fields as the exchange
// numbers them from 1.
struct McxLine {
    const char* tradeNo = "1001";
    const char* instrument = "FUTCOM";
    const char* symbol = "GOLD";
    const char* expiry = "05APR2012";
    const char* user = "777";
    const char* side = "1";
    const char* quantity = "2";
    const char* price = "13500.50";
    const char* client = "CL001";
    const char* member = "12345";
    const char* when = "26 MAR 2012 10:15:20";
    const char* orderNo = "5001";

    // The comma-separated file's line, or the text file's, whose user id
    // sits in field 13, time in field 25 and order number in field 26.
    QString text(bool textFile = false) const {
        QStringList f(26);
        f[0] = QLatin1String(tradeNo);
        f[1] = QStringLiteral("11");
        f[3] = QLatin1String(instrument);
        f[4] = QLatin1String(symbol);
        f[5] = QLatin1String(expiry);
        f[textFile ? 12 : 13] = QLatin1String(user);
        f[14] = QLatin1String(side);
        f[15] = QLatin1String(quantity);
        f[16] = QLatin1String(price);
        f[18] = QLatin1String(client);
        f[19] = QLatin1String(member);
        f[23] = QLatin1String(when);
        f[textFile ? 24 : 23] = QLatin1String(when);
        f[textFile ? 25 : 24] = QLatin1String(orderNo);
        return f.join(QLatin1Char(','));
    }
};

// One line of NCDEX's text trade file, its fields as the exchange numbers
// them from 1.
struct NcdexTextLine {
    const char* tradeNo = "2001";
    const char* instrument = "FUTCOM";
    const char* user = "555";
    const char* side = "1";
    const char* quantity = "3";
    const char* client = "CL001";
    const char* member = "00321";
    const char* date21 = "26 MAR 2012";
    const char* date22 = "26 MAR 2012";
    const char* orderNo = "7001";

    QString text() const {
        QStringList f(24);
        f[0] = QLatin1String(tradeNo);
        f[1] = QStringLiteral(" 11 ");
        f[2] = QLatin1String(instrument);
        f[3] = QStringLiteral("GUARSEED");
        f[4] = QStringLiteral("20APR2012");
        f[11] = QLatin1String(user);
        f[13] = QLatin1String(side);
        f[14] = QLatin1String(quantity);
        f[15] = QStringLiteral("2750.5");
        f[17] = QLatin1String(client);
        f[18] = QLatin1String(member);
        f[20] = QLatin1String(date21);
        f[21] = QLatin1String(date22) + QStringLiteral(" 10:15:20");
        f[22] = QStringLiteral("26 MAR 2012 10:15:20");
        f[23] = QLatin1String(orderNo);
        return f.join(QLatin1Char(','));
    }
};

// One line of NCDEX's comma-separated trade file, its fields as the exchange
// numbers them from 1: both sides by default.
struct NcdexCsvLine {
    const char* tradeNo = "3001";  // after the clearing house's eight characters
    const char* date = "26-MAR-2012";
    bool buys = true;
    bool sells = true;
    const char* price = "2450.50";
    const char* time = "26-MAR-2012 10:15:20";
    const char* quantity = "3";
    const char* buyUser = "555";
    const char* sellUser = "556";
    const char* buyOrder = "7001";
    const char* sellOrder = "7002";
    const char* buyClient = "CL001";
    const char* sellClient = "CL002";
    int fields = 42;

    QString text() const {
        QStringList f(42);
        f[0] = QStringLiteral("NCDXCL01") + QLatin1String(tradeNo);
        f[1] = QLatin1String(date);
        f[4] = QStringLiteral("FUTCOM");
        f[5] = QStringLiteral("SOYBEAN");
        f[6] = QStringLiteral("20-APR-2012");
        f[7] = QStringLiteral("0");
        f[8] = QStringLiteral("FF");
        f[10] = buys ? QStringLiteral("B") : QString();
        f[11] = sells ? QStringLiteral("S") : QString();
        f[12] = QLatin1String(price);
        f[13] = QLatin1String(time);
        f[14] = QLatin1String(quantity);
        f[16] = QStringLiteral("BR1");
        f[19] = QStringLiteral("BR2");
        f[30] = QLatin1String(buyUser);
        f[31] = QLatin1String(sellUser);
        f[32] = QLatin1String(buyOrder);
        f[33] = QLatin1String(sellOrder);
        f[34] = f[40] = QLatin1String(buyClient);
        f[35] = f[41] = QLatin1String(sellClient);
        return f.mid(0, fields).join(QLatin1Char(','));
    }
};

// One line of NMCE's trade file, its fields separated by "|" and counted
// from 0, as the exchange counts them.
struct NmceLine {
    const char* user = "444";
    const char* contract = "PEPPERAPR2012";
    const char* side = "B";
    const char* quantity = "2";
    const char* price = "16500.25";
    const char* client = "CL001";
    const char* tradeNo = "4001";
    const char* date = "26-03-2012";
    const char* orderNo = "8001";
    int fields = 18;

    QString text() const {
        QStringList f(18);
        f[0] = QStringLiteral("1");
        f[2] = QLatin1String(user);
        f[6] = QLatin1String(contract);
        f[7] = QLatin1String(side);
        f[8] = QLatin1String(quantity);
        f[9] = QLatin1String(price);
        f[10] = QLatin1String(client);
        f[12] = QLatin1String(tradeNo);
        f[13] = QLatin1String(date);
        f[14] = QStringLiteral(" 10:15:20 ");
        f[17] = QLatin1String(orderNo);
        return f.mid(0, fields).join(QLatin1Char('|'));
    }
};

}  // namespace velto::test
