#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QMap>
#include <QStringList>

namespace velto::contracts {

// What the notes print of the member in their header and signature block.
struct NoteParameters {
    QString exchange;               // the row they were read from, and are saved to
    QMap<QString, QString> values;  // column -> text; empty text stores NULL
};

// The parameters' window's store: the exchange's own columns and the
// company-wide ones (the compliance officer, the corporate office), which
// every exchange's row repeats.
class ContractNoteParameters {
public:
    explicit ContractNoteParameters(Session& s) : s_(s) {}

    static const QStringList& exchangeColumns();  // AUTHSIGN1 ... GREV_EMAIL
    static const QStringList& companyColumns();   // COMP_OFF_NAME ... CORPORATE_OFFICE

    NoteParameters load(const QString& exchange);
    // One transaction: the exchange's columns to the row they were loaded
    // from, whatever the main window shows now; the company-wide ones to
    // every row. A value too long for its column refuses the save.
    RunResult save(const NoteParameters& parameters);

private:
    Session& s_;
};

}  // namespace velto::contracts
