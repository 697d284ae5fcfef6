#pragma once

#include <QDate>
#include <QString>

namespace velto::contracts::custodian {

// One exchange's custodial day, of one client or (client empty) of all.
struct CustodianDay {
    QString exchange;
    QDate day;
    QString client;
};

}  // namespace velto::contracts::custodian
