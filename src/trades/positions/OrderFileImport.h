#pragma once

#include "TerminalOrders.h"

#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>
#include <functional>

// The exchange's order log of a day: loaded into the session's copy of
// TEMP_CDORD, counted per exchange user id and CTCL id against the day's
// trades into CUORD_<ddmmyyyy>, and saved without the member's own orders
// into CUORDTR_<ddmmyyyy> for the order-to-trade report.
namespace velto::trades {

// The day's tables, named from the screen's date, not from the file.
QString orderSummaryTable(const QDate& day);  // CUORD_ddmmyyyy
QString savedOrderTable(const QDate& day);    // CUORDTR_ddmmyyyy

// The loader's control file for `path` and the company `owner`, line for
// line as older versions wrote imp_ordcd.sql (each line ended CR LF): the
// apostrophe of a path is doubled, as the control file's quoting wants it.
QString sqlfile_cd(const QString& path, const QString& owner);

// TEMP_CDORD's columns, in the order log's field order.
QString orderLogColumns();

// The session's copy of TEMP_CDORD of `owner`, and its count of orders per
// terminal, made afresh before an import's transaction.
void prepareOrderLogTables(db::Connection& c, const QString& owner);

// The log at `path` loaded into the session's copy as an import loads it:
// the loader's checks, the log's dates, every field needed and no line
// twice; the log and bad file into `workFolder` unless it is empty. Inside
// the caller's transaction. Throws as loader::load.
struct OrderLogLoad {
    loader::LoadCounts counts;
    TerminalOrders terminals;
};
OrderLogLoad loadOrderLog(db::Connection& c, const QString& owner, const QString& path, const QString& workFolder);

struct OrderImportRequest {
    QString path;
    QDate date;
    QString workFolder;  // where imp_ordcd.log and imp_ordcd.bad go: the user's import folder
};

// `rows`: the order-log lines loaded. A rejected line gives "import Aborted":
// nothing changes, the day's summary included.
struct OrderImportResult : RunResult {};

class OrderFileImport {
public:
    explicit OrderFileImport(const Session& s) : s_(s) {}

    // "Import(F9)": checks the path, loads, replaces the day's summary.
    OrderImportResult import(const OrderImportRequest& request) const;
    // "Save": the session's loaded log without "PRO" orders replaces the
    // saved log of `imported`, the day the session's import counted it for.
    // Another `day` (the picker moved since) is refused, naming both: the
    // log would be filed under a day whose trades it was never counted
    // against. Call only after an import of this session.
    RunResult save(const QDate& imported, const QDate& day) const;
    // "Delete": the day's saved log goes; its summary stays.
    RunResult remove(const QDate& day) const;

private:
    void prepareDayTables(const QDate& day) const;

    const Session& s_;
};

// The session's copy of TEMP_CDORD; older installations shared one table
// between every workstation of a company.
inline const QString kSessionOrders = QStringLiteral("VT_TEMP_CDORD");

}  // namespace velto::trades
