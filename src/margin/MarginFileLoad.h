#pragma once

#include "MarginCodeMapping.h"
#include "platform/loader/BulkLoader.h"
#include "readers/MarginReader.h"

namespace velto::margin {

// One margin file as a reader loads it: its table, its kind and its rules.
struct MarginFileJob {
    QString reader;  // the screen's member that runs it
    QString path;
    schema::Table table;
    QString exchange;
    QString fileType;
    QString replaceCode;  // the day's rows replaced are only this code's (MG02's own "P" rows)
    MarginLayout layout;
    bool refusesFPrefix = true;                         // "F_" names the exchanges' other files
    QString listColumn = QStringLiteral("ACTUALCODE");  // matched on the member's code list; empty: no list
    QList<MapStep> mapping;
    bool quietInBatch = true;    // success left out in batch mode
    bool skipsBadLines = false;  // bad records are passed over, the rest loaded, and listed after
    bool listsUnmapped = false;  // the file's own codes left without a client are listed after it

    bool peak() const { return table.text() == tables::CUPEAKMGN.text(); }
};

// Loads one file in one transaction: the exchange and date locked, the
// records streamed into a work table of the session, the day's earlier rows
// of the kind replaced by them in one statement, the codes mapped, then the
// commit. A refused file, a bad line or an error rolls it all back, leaving
// the earlier rows as they were.
class MarginFileLoad {
public:
    MarginFileLoad(const Session& s, const MarginImportRequest& request, const MarginProgress& progress)
        : s_(s), request_(request), progress_(progress) {}

    // Appends its messages to `result` and sets its failure flag.
    MarginFileResult run(const MarginFileJob& job, MarginImportResult& result);

    // The session's work table, made before any transaction opens.
    static void prepare(const Session& s);

private:
    // The rows into the job's table, the first of `mapping`'s steps with
    // them when it can go in there, which is then taken out of `mapping`.
    qint64 insertRows(const MarginFileJob& job, const MappingScope& scope, QList<MapStep>& mapping);
    qint64 load(const MarginFileJob& job, MarginFileResult& file, MarginImportResult& result);

    const Session& s_;
    const MarginImportRequest& request_;
    const MarginProgress& progress_;
};

// Streams the reader's good records of the file at `path` into the session's
// work table `work` through the bulk loader: `row` gives each record's values
// of `columns`, in order. The caller's transaction must be open.
using MarginRowWriter = std::function<void(loader::TableWriter&, const MarginRecord&)>;
files::ReadOutcome streamMarginFile(db::Connection& c, const QString& work, const QStringList& columns,
                                    const MarginReader& reader, const QString& path, const MarginRowWriter& row,
                                    files::BadLines& bad);

// The checks of the columns of `table`, which the file's rows end in: the
// reader refuses a value the table cannot hold, on either engine.
loader::ValueChecker targetColumns(const Session& s, const schema::Table& table);

// What a file with bad lines shows: nothing of it was imported.
ui::Message faultyFileMessage(const QString& path, const files::BadLines& bad);

// The lock an import of one exchange's margin day holds until its commit.
QString marginImportLock(const QString& exchange, const QDate& date);

}  // namespace velto::margin
