#pragma once

#include "common/Session.h"
#include "platform/dialogs/Dialogs.h"

#include <QDate>
#include <QList>
#include <QString>

namespace velto::billing {

// One older advance brokerage scheme (ADV_BROK_MST): what a client paid for
// a period, and the exchanges it covers. The futures bill run charges each
// day's brokerage against it (AdvanceBrokerage::PostAdvBrokCharge).
struct OlderAdvance {
    QString code;
    QDate from, to;
    double amount = 0;
    bool nse = false, mcx = false, use = false;
};

// The scheme as "Advance Brok. Master" holds it in its boxes.
struct OlderAdvanceForm {
    QString code;
    QString fromText, toText;  // "dd-mm-yyyy"
    QString amountText;
    bool nse = false, mcx = false, use = false;
};

// The box a refusal sends the user back to.
enum class OlderAdvanceField { None, Code, From, To, Amount };

struct OlderAdvanceResult {
    ui::Message message;  // empty text: nothing to show
    OlderAdvanceField focus = OlderAdvanceField::None;
    bool done = false;
};

// The client's schemes, as the database returns them.
QList<OlderAdvance> olderAdvances(const Session& s, const QString& client);

// Keeps the scheme of the boxes in one transaction: its row, the client's
// advance account ("X" and his code) the first time, and for each exchange
// covered the whole amount credited to that account against the contra
// account of the parameters, all lines under the scheme's control number.
// A period ending before it starts is refused: no bill day could draw on it.
OlderAdvanceResult saveOlderAdvance(const Session& s, const OlderAdvanceForm& form);
// Removes the schemes of the boxes' client and period with their lines.
OlderAdvanceResult deleteOlderAdvance(const Session& s, const OlderAdvanceForm& form);

}  // namespace velto::billing
