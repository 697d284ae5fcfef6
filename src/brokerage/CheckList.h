#pragma once

#include "platform/db/Values.h"

#include <QMap>
#include <QStringList>

namespace velto::brokerage {

// A list the check window ("brokcheck") shows: a query and its bound values
// (never values written into the text), with the headings and widths (in
// twips) the caller sets after loading; headings left out keep "Code" and
// "Reason".
struct CheckList {
    QString sql;
    db::Params params;
    QStringList headings;
    QMap<int, int> widths;  // column (0-based) -> twips
};

}  // namespace velto::brokerage
