#pragma once

#include "platform/loader/BulkLoader.h"

#include <QHash>
#include <QString>

#include <vector>

namespace velto::trades {

// The orders of each exchange user id and CTCL id of a day's log, counted
// as the log loads, as COUNT(ORDNO) ... GROUP BY USRID, CTCL counts the
// loaded rows: grouping a day's millions of orders back out of the session's
// table sorted them all, on SQLite through files on disk.
class TerminalOrders {
public:
    // Finds USRID, CTCL and ORDNO among the control file's columns.
    explicit TerminalOrders(const loader::ControlFile& control);

    // One loaded row's stored values, as LoadOptions::written gives them.
    void add(const std::vector<QStringView>& row);

    // The counts into `table`, a session table of USRID, CTCL and ORDERS,
    // inside the open transaction: a terminal's NULL ids stay NULL.
    void write(db::Connection& c, const QString& table) const;

private:
    qsizetype user_, ctcl_, order_;
    // A terminal's key: the length of its user id, the id, then its CTCL id.
    QString key_;
    QHash<QString, qint64> orders_;
};

}  // namespace velto::trades
