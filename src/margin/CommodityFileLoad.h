#pragma once

#include "MarginCodeMapping.h"
#include "common/RunResult.h"
#include "readers/MarginReader.h"

#include <optional>

namespace velto::margin {

// One commodity margin file of one day: an additional margin file for
// ADDMARGIN or an NCDEX daily margin file for DLYMGN.
struct CommodityFileJob {
    MarginLayout layout;
    QString path;
    QDate day;                       // the day replaced, which the rows take
    schema::Table table;             // ADDMARGIN or DLYMGN
    QString exchange;                // of ADDMARGIN's rows
    QString instrumentType;          // every row's, where the file has none
    std::optional<MapStep> mapping;  // how ADDMARGIN's file codes find their client

    bool daily() const;  // DLYMGN: its rows carry neither exchange nor client
};

// Reads the whole file into a work table of the session, then replaces the
// job's day with it in one transaction: the day's earlier rows deleted, the
// file's rows inserted in one statement with their clients looked up. A
// file with a bad line, of another day, or with a short code two clients
// share changes nothing; older versions deleted the day first and kept the
// lines inserted before a failure. A file without any line clears the day.
// The result's message is set only when the file is refused or fails.
RunResult loadCommodityFile(const Session& s, const CommodityFileJob& job);

// "Delete Only": the job's day cleared, in one transaction.
void clearCommodityDay(const Session& s, const CommodityFileJob& job);

// The day that eight characters of the file's name, from character `first`
// (counted from 1), give as "ddmmyyyy"; invalid when they are missing or no
// date. The NCDEX files carry their day in their names.
QDate dayInFileName(const QString& path, int first);

}  // namespace velto::margin
