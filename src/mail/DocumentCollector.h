#pragma once

#include "DocumentTypes.h"
#include "platform/dialogs/Dialogs.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>
#include <vector>

// "Get Data": the day's files of one kind, taken from the day folder, their
// client codes read from their names, copied into the kind's day folder and
// logged in DIGITAL_UPLOAD. Nothing is sent here.
namespace velto::mail {

struct CollectRequest {
    QString type;                 // "CONTRACT_NOTE", ...
    QDate date;                   // the documents' day
    QString dataFolder;           // the day folder the files are in, named ddmmyyyy
    QString firstCode, lastCode;  // range, compared by character codes as typed
    QString exchange;
    QString uploadFolder;       // copies of the upload-folder kinds go under it
    QString applicationFolder;  // those of the others
    QString signingEntry;       // the "Digital Id" chosen: none refuses the run
    QString userId;             // as typed at log-in
};

struct CollectedRow {
    QString code;
    QString name;  // empty: the code is no client ("Client Not Exist")
    bool known = false;
    QString when;  // "dd-mm-yyyy h:mm:ss AP"
    QString source, copy;
};

struct PassedOver {
    QString file;
    QString reason;  // "Invalid File Name", or what went wrong with the copy
};

struct CollectResult {
    std::optional<ui::Message> refusal;  // a check failed: nothing was done
    QString focus;                       // the field the refusal is about
    std::vector<CollectedRow> rows;      // in name order
    int accepted = 0, rejected = 0;
    QStringList listed;            // every file of the folder
    QList<PassedOver> passedOver;  // names the kind cannot take, copies that failed
    int filesListed() const { return int(listed.size()); }
};

// The client code a kind reads from a file name: what the whole name, as
// the kind's writer names a client's file of `date` and `exchange`, holds
// for the code. Empty when the name is of no such form or the code is too
// long for the log.
QString codeOfFile(const DocumentType& type, const QString& fileName, const QDate& date, const QString& exchange);

// The kind's day folder of copies: <upload or application folder>/<kind>/<ddmmyyyy>.
QString copiesFolder(const CollectRequest& request, const DocumentType& type);

// The whole of "Get Data" after the screen has read its fields. The folder is
// listed once, the codes' names are read in one query and the log rows
// written in one transaction. A copy onto the file itself (the data folder
// being the kind's day folder) leaves the file as it is.
CollectResult collectDocuments(const Session& s, const CollectRequest& request);

// The closing message with the counts, and after it the files passed over,
// one line each ("Invalid File Name: <file>"); nothing when none was.
ui::Message collectMessage(const CollectResult& result);
std::optional<ui::Message> passedOverMessage(const CollectResult& result);

}  // namespace velto::mail
