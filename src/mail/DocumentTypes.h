#pragma once

#include "common/Session.h"

#include <QList>
#include <QString>

// The kinds of per-client document the mail screen sends, as data: how a
// file of the kind is named, which field of its name is the client code,
// where its copies go and which mail text it carries.
namespace velto::mail {

enum class CopiesUnder { UploadFolder, ApplicationFolder };

// The name forms a kind accepts beyond its code field.
enum class NameTest { None, Margin, FinLedger, Settled, Confirmation, NetPosition };

struct DocumentType {
    QString name;        // "CONTRACT_NOTE": also the name of its folder
    QString hint;        // the file name the screen suggests
    QString reportType;  // REPORTMSG key of its mail text; empty: none
    int codeField = 0;   // "_"-field holding the client code, from 1; 0: no collector
    NameTest test = NameTest::None;
    CopiesUnder copies = CopiesUnder::UploadFolder;

    bool collects() const { return codeField > 0; }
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
