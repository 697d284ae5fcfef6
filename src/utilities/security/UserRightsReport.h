#pragma once

#include "common/Session.h"
#include "platform/reports/Report.h"

#include <memory>

// The users-and-rights report: every user with the rights of each menu
// caption (full lock, view, add, edit, delete), as menu security keeps them.
namespace velto::utilities {

// What the report is asked for; an empty text is not given.
struct UserRightsRequest {
    QString fromUser, toUser;  // user ids, both ends included, whatever their letter case
    QString menuId;            // a top menu's letter: that menu's rights only
};

// The report's layout, built into the program, and its text printing.
inline constexpr const char* kUserRightsLayout = "UserRights";
inline constexpr report::TextExport kUserRightsText{.linesPerPage = 60, .charactersPerInch = 12};

// The report's rows: per user (USERID, USERNAME, USERLEVEL, MULTILOGIN) the
// rights in menu order (SEQ, CAPTION, items indented under their top menu,
// and LOCKED, VIEWS, ADDS, EDITS, DELETES as "Y" or "N"). A user without
// rights yet (they are made at the first log-in) has one row without a caption.
report::ReportData userRightsData(const Session& s, const UserRightsRequest& request);

// The report laid out on its rows, the selection and the company named in
// its heading: what the screen views, prints and exports.
std::shared_ptr<report::Report> userRightsReport(const Session& s, const UserRightsRequest& request);

}  // namespace velto::utilities
