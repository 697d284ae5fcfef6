#pragma once

#include "margin/MarginStatementFiles.h"

class QWidget;

namespace velto {
class ScreenRegistry;
}

// What the margin screen's statement buttons do: "View(F11)", "Export(F7)",
// "Dos Print(F12)" and "Email With Log". Each refuses a request without a
// margin date ("Margin Date is Missing!") and returns false, for the screen
// to put the focus on its date box; errors go to the error reporter.
namespace velto::margin {

// The statement of every client in the report viewer, modal.
bool viewMarginStatement(const Session& s, const MarginStatementRequest& request, QWidget* parent);

// "Daily Margin": every client's PDF in the day folder; the lists: the text
// file the user is asked for. Then "Margin Report Exported Successfully",
// and the clients whose code cannot name a file.
bool exportMarginStatement(const Session& s, const MarginStatementRequest& request, const StatementFolders& folders,
                           QWidget* parent);

// Hands the statement to the site's print command without waiting.
bool dosPrintMarginStatement(const Session& s, const MarginStatementRequest& request, QWidget* parent);

// Opens the mail screen registered as "frmsendmail" on the day's
// statements (see StatementMail::inputs) and runs its "Get Data".
bool mailMarginStatement(const Session& s, ScreenRegistry& registry, const MarginStatementRequest& request,
                         const StatementFolders& folders, QWidget* parent);

}  // namespace velto::margin
