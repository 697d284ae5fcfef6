#pragma once

#include "MarginImportRequest.h"
#include "common/Session.h"

namespace velto::margin {

// The steps that give a file's rows their client codes, one set-based UPDATE
// (or DELETE) each. Readers and firms differ in which steps they take and in
// their order, so each reader's chain is a list of these.
struct MapStep {
    enum Kind {
        TradeBasis,      // the day's trade table: every kind of the date and exchange
        ParCode,         // the client master's code as it stands
        FixesCpCode,     // the exchange settings' participant code
        FixesShortCode,  // the exchange settings' short code
        TmCust,          // the custodial participant's client, for codes TM_CUST lists
        TmMaster,        // the trading member's client, by the row's TMID
        TmMasterByCode,  // the trading member's client, by the row's code
        FixesCpByTmid,   // the exchange settings' participant code, matched on the row's TMID
        DropMember,      // the rows of the member code `code` removed from the file's kind
        MemberRow,       // BSE: the member's own margin, its MG01 total less the clients' MG13 rows
        OwnAccount,      // "PRO" and at least one more character: the PRO code, every kind
        OwnCode,         // the code `code`: the PRO code, every kind
    };
    MapStep(Kind k, bool empty = false, QString c = {}) : kind(k), onlyEmpty(empty), code(std::move(c)) {}

    Kind kind = ParCode;
    bool onlyEmpty = false;  // a look-up for rows still without a client, else it rewrites every row
    QString code;            // for DropMember, MemberRow and OwnCode

    friend bool operator==(const MapStep&, const MapStep&) = default;
};

// The rows one file's mapping works on.
struct MappingScope {
    schema::Table table;
    QString exchange;
    QDate date;
    QString fileType;
    QString dateColumn = QStringLiteral("WDATE");
    QString clientColumn = QStringLiteral("CLIENTCD");
};

// The code-basis steps the request chooses, as every reader begins them.
QList<MapStep> codeBasisSteps(const MarginImportRequest& request);

// Why a mapping step cannot run (a duplicate code, no day's trade table),
// as the message the run shows; the caller rolls the file back.
struct MappingRefused {
    ui::Message message;
};

// Runs `steps` in order inside the caller's transaction; throws MappingRefused.
void mapClientCodes(const Session& s, const MappingScope& scope, const MarginImportRequest& request,
                    const QList<MapStep>& steps);

// The first step of a chain done as the file's rows go in, when it is a
// look-up of a master: the rows all start without a client, so the value
// is what the step's UPDATE would give them. Refuses codes two master rows
// match among the rows going in (`alias` the work table's, `rows` their FROM
// clause bound by `rowParams`) and answers the value of a row, its bound
// values added to `params`; empty when the step is no look-up.
QString lookupOnInsert(const Session& s, const MappingScope& scope, const MapStep& step, const QString& alias,
                       const QString& rows, const db::Params& rowParams, db::Params& params);

// The message Oracle's "single-row sub-query returns more than one row" gave.
ui::Message duplicateEntryMessage();

}  // namespace velto::margin
