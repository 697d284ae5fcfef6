#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

namespace velto::demo {

// One line of NSE's currency order log as the exchange writes it: 31
// comma-separated fields, no heading, no quoting; the expiry as "28-MAR-12".
// The member's and the day's fixed fields are filled in; the fields the back
// office reads are these.
struct OrderLogLine {
    QString user;     // the exchange user id of the terminal
    QString orderNo;  // up to 20 characters
    QString symbol = QStringLiteral("USDINR");
    QDate expiry;
    double limitRate = 0;
    QString proClient = QStringLiteral("CLI");  // "PRO": the member's own order
    QString client;
    QString activity = QStringLiteral("ONEW");  // "OMOD": a modification
    QString modTime;
    QString ctcl;
};
QByteArray orderLogLine(const OrderLogLine& line);

}  // namespace velto::demo
