#pragma once

#include "ContractNoteLayout.h"
#include "common/Session.h"

namespace velto::contracts {

// What the HTML contract notes window opens with for an exchange, for the
// window and for the daily batch that runs it unseen: the exchange's
// import folder, the logo of the first parameter row, the ledger's net amount on the note
// (not for the firms that print their own), MCX-SX's format of 2012, NSE
// without its by-laws, and the installation's settings.
struct NoteDefaults {
    QString folder;
    NoteOptions options;

    static NoteDefaults of(const Session& s, const QString& exchange);
};

}  // namespace velto::contracts
