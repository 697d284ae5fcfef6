#pragma once

#include "common/Session.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <array>

namespace velto::reports::compliance {

// "New", "Change" and "Deleted": the logs' STATUS "ADD", "CHANGE", "DELETE".
enum class ChangeKind { New, Change, Deleted };
QString statusOf(ChangeKind kind);

// A day's changes: the client master's saves and the vouchers of an
// exchange (a voucher of many lines once), by kind.
struct LogCounts {
    std::array<qint64, 3> clients{}, vouchers{};
};
LogCounts logCounts(const Session& s, const QDate& day, const QString& exchange);

// The client saves of a range, by name: "Code", "Name", "Branch", "Sub
// Branch", "Group Client", "Date", "User ID".
QList<QStringList> clientLogRows(const Session& s, const QDate& from, const QDate& to, ChangeKind kind);

// The voucher lines logged over a range: "Date", "Voucher No", "Code",
// "Narration", "Debit", "Credit", "Cheque No", "A/c No", "Date", "Time",
// "User ID", "Machine IP".
QList<QStringList> voucherLogRows(const Session& s, const QString& exchange, const QDate& from, const QDate& to,
                                  ChangeKind kind);

// One client's logged versions over a range, oldest first, each with the
// exchange's settings of the same save, in the detail's 23 columns.
QList<QStringList> clientLogDetail(const Session& s, const QString& code, const QString& exchange, const QDate& from,
                                   const QDate& to, ChangeKind kind);
const QStringList& clientLogDetailHeadings();

// The cells that differ from the version above them: (row, column), both
// counted from 0, never in the first row nor in a row without a code.
QList<std::pair<int, int>> changedCells(const QList<QStringList>& rows);

}  // namespace velto::reports::compliance
