#pragma once

#include "common/Session.h"

#include <QList>
#include <QString>

// The kinds of per-client document the mail screen sends, as data: how a
// file of the kind is named, which field of its name is the client code,
// where its copies go and which mail text it carries.
namespace velto::mail {

enum class CopiesUnder { UploadFolder, ApplicationFolder };

// How the fixed parts of a kind's file names are compared.
enum class NameCase {
    AsWritten,
    // In any case, the code as written; the kind's folder holds other files too.
    Any,
};

struct DocumentType {
    QString name;        // "CONTRACT_NOTE": also the name of its folder
    QString hint;        // the file name the screen suggests
    QString reportType;  // REPORTMSG key of its mail text; empty: none
    // The whole name its writer gives a client's file, as a pattern: {code},
    // {date} (ddmmyyyy) and {exchange} stand for the client's code, the day
    // and the exchange; the rest is a regular expression. Empty: no collector.
    QString form;
    NameCase nameCase = NameCase::AsWritten;
    CopiesUnder copies = CopiesUnder::UploadFolder;
    // Contract notes, which a notes run of the exchange and day writes: their
    // "Get Data" and dispatch take that run's lock (contracts::NoteDaysLock).
    bool contractNotes = false;

    bool collects() const { return !form.isEmpty(); }
    // "CASH" for the upload-folder kinds, "COM-<exchange>" for the others.
    QString segment(const QString& exchange) const;
};

// In the screen's order, the first the default.
const QList<DocumentType>& documentTypes();
// Nothing for a name not in the catalogue.
const DocumentType* documentType(const QString& name);

// The body of the kind's mails sent through the company's account: its
// REPORTMSG text trimmed, else "Your A/c Statements".
QString mailText(const Session& s, const DocumentType& type);

}  // namespace velto::mail
