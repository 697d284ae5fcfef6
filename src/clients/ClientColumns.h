#pragma once

#include "ClientRules.h"

#include <QList>

namespace velto::clients {

// One column of CUPARTYMST that the client master holds: the field that
// holds it (the screen's control name), the field's caption as messages
// name it, and the rules by which it is stored and shown. The custodian
// grid's rows are fields "Grid1.1" to "Grid1.13".
struct ClientColumn {
    const char* column;
    const char* control;
    const char* label;
    SaveRule save;
    ShowRule show;
    const char* otherwise = "";  // what a TextElse field shows for NULL
    int itemWidth = 0;           // how many characters hold the code of an ItemNumber entry
    // The entries of a Coded field and what it shows for an empty code.
    const QStringList& (*entries)() = nullptr;
    const char* blank = "";
};

// Every column the client master writes from a field, in screen order. The
// key (PAR_CODE, from "Text1"), CONTRACT, ACTIVEFLAG (from the four "Active"
// boxes) and CINFLAG follow from rules of their own.
const QList<ClientColumn>& clientColumns();

// The field of a column; nullptr for one the client master does not hold.
const ClientColumn* clientColumn(const QString& column);

// The screen's fields of the key, the name and the "Active" boxes (NSE, MCX, USE, BSE).
inline constexpr const char* kCodeField = "Text1";
inline constexpr const char* kNameField = "Text2";
inline constexpr std::array<const char*, 4> kActiveFields{"Check2", "Check3", "Check4", "Check6"};

}  // namespace velto::clients
