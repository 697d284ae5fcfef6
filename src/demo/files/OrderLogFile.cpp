#include "OrderLogFile.h"

#include <QLocale>

namespace velto::demo {

QByteArray orderLogLine(const OrderLogLine& o) {
    QList<QByteArray> f(31, "0");
    f[0] = f[1] = "12345";
    f[2] = o.user.toLatin1();
    f[3] = f[4] = "1";
    f[5] = "N";
    f[6] = o.orderNo.toLatin1();
    f[7] = "1";
    f[8] = "FUTCUR";
    f[9] = o.symbol.toLatin1();
    f[10] = QLocale::c().toString(o.expiry, QStringLiteral("dd-MMM-yy")).toUpper().toLatin1();
    f[12] = "XX";
    f[17] = "N";
    f[18] = QByteArray::number(o.limitRate, 'f', 4);
    f[20] = o.proClient.toLatin1();
    f[21] = o.client.toLatin1();
    f[22] = "O";
    f[24] = f[25] = "";
    f[26] = "D";
    f[27] = "1";
    f[28] = o.modTime.toLatin1();
    f[29] = o.activity.toLatin1();
    f[30] = o.ctcl.toLatin1();
    return f.join(',');
}

}  // namespace velto::demo
