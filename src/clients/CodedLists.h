#pragma once

#include <QStringList>

namespace velto::clients {

// The exchanges' coded lists of the client registration, as the client
// master offers them and the registration exports read them. Each entry is
// its code, "-" and its text; the codes are what the client record stores
// and the exchanges' upload files carry, so the entries keep their order and
// their spelling (older exchange lists included: "2-Albenia", "178-Tokyo").

// "UCC(NSE) State": 1 to 38, then 99.
const QStringList& uccStates();
// "Country Cd": 1 to 258, "85-India" the 85th.
const QStringList& countries();
// "Occupation": 1 to 9, then 99.
const QStringList& occupations();
// "Nationality".
const QStringList& nationalities();
// "Gross Annual Income Range": 1 to 6.
const QStringList& incomeRanges();
// "Politically Exposed Person": 0 to 2.
const QStringList& pepStatuses();

}  // namespace velto::clients
