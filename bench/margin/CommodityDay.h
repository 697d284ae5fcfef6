#pragma once

// The commodity desk's margin day: MCX's daily margins of every client in
// FOMARGIN and its additional margin file, imported and posted over a
// posted previous day, beside the engine's plain passes over the same lines.

#include "common/Session.h"

#include <QDate>
#include <QStringList>

namespace velto::bench {

// Every client's MCX daily margin row of the day, through the loader.
void seedCommodityMargins(Session& s, const QDate& day, const QStringList& codes);
// "addmargin.txt" of the day in `folder`: a line for every client, as MCX writes it.
QString writeAdditionalMarginFile(const QString& folder, const QDate& day, const QStringList& codes);

// The file into ADDMARGIN through the import, stopping the program unless it loads.
void importAdditionalMargin(Session& s, const QString& file, const QDate& day);
// The day's daily and additional margins posted over `previous`'s.
void postCommodityDay(Session& s, const QDate& day, const QDate& previous);

// The file's lines through the loader alone into a table of the session,
// split and converted; answers the rows.
qint64 rawAdditionalLoad(Session& s, const QString& file);
// The ledger lines the two postings wrote for `day` (their reversals
// included) written once more by one INSERT…SELECT; answers the lines.
qint64 rawCommodityInsert(Session& s, const QDate& day);

}  // namespace velto::bench
