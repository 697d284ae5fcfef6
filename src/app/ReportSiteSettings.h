#pragma once

#include "platform/reports/ReportSite.h"

namespace velto::app {

// The site of the installation in `applicationFolder`: its own layouts there,
// its print command from "velto.ini" ([Print] Command=..., a path relative to
// that folder; "print.bat" when none is given) and the vouchers' print
// command of some firms ([Print] VoucherCommand=..., "printvou.bat"), "report.txt" in the
// user's data folder, and exports proposed in "Velto" of the user's documents. Where velto.ini names no print
// command, the system's print queue ("lp") prints when "print.bat" is missing. Throws settings::SettingsError for
// an unreadable file.
report::Site reportSite(const QString& applicationFolder);

}  // namespace velto::app
