#pragma once

#include "BoundQuery.h"
#include "common/Session.h"

#include <QStringList>
#include <vector>

namespace velto::contracts {

// The trade confirmation as the grid shows it: six fixed rows (four title
// rows, the exchange line, the headings) above the rows filled here.
// Two layouts: groups of consecutive trade dates, each opened by a client
// line and headings and closed by a subtotal, with a grand total; or, for
// the company whose name begins "VUDRA", runs of one client's rows, each
// closed by a "Client Net" row, without a grand total.
struct ConfirmationGridRow {
    QStringList cells;        // columns 0 to 16; column 0 stays empty
    bool clientLine = false;  // cells 1 to 16 merged, bold and centred
    bool blue = false;        // the client line of the date groups
    bool bold = false;        // cells 1 to 16 bold
};

struct ConfirmationGrid {
    static constexpr int kColumns = 17;
    static constexpr int kFixedRows = 6;
    QStringList headings;                   // row 5, columns 1 to 16
    std::vector<ConfirmationGridRow> rows;  // row 6 on; the grid has kFixedRows + rows.size() rows
    int rowCount() const { return kFixedRows + int(rows.size()); }
};

// Whether the company's grid takes the client-run layout.
bool clientRunLayout(const QString& companyName);

// The confirmation's rows with each client's group code ("*" for none), of
// clients the master holds, in trade-time order.
BoundQuery confirmationGridQuery(const Session& s, const BoundQuery& confirmation, bool clientRuns);

// Fills the grid's rows from the rows of confirmationGridQuery. Dates show
// as "dd-MM-yyyy" in the date groups and "dd/MM/yyyy" in the client runs.
ConfirmationGrid fillConfirmationGrid(db::Query& rows, bool clientRuns);

}  // namespace velto::contracts
