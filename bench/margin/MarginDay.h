#pragma once

// A margin day of every exchange: its files as the exchanges write them and
// their import as the daily batch runs it.

#include "demo/margins/MarginFiles.h"

#include "common/Session.h"

namespace velto::bench {

struct MarginDayFiles {
    demo::MarginFiles nse;  // MG13, MG18 and MG12
    demo::ExchangeMarginFiles others;
};

// The day's files of `codes` into `folder`, the same for the same day.
MarginDayFiles writeMarginDay(const QString& folder, const QDate& day, const QStringList& codes);

// Each exchange's files of the day through "Margin File Import", unattended;
// stops the program when one is not taken whole, every code mapped.
void importMarginDay(Session& s, const MarginDayFiles& files, const QDate& day);

}  // namespace velto::bench
