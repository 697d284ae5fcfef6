#pragma once

#include "common/RunResult.h"
#include "common/Session.h"

#include <QDate>

namespace velto::margin {

// "Margin Copy" of the posting screen: one exchange's margin rows of a day
// copied to a later holiday of that exchange, so that the holiday has
// margins to post. The copy is one statement in one transaction; each row
// takes a new serial, every other column as it was.
struct MarginCopyResult : RunResult {
    QString focus;  // the box a refusal puts the focus in: "TxtMgnDt" or "TxtMgnCopyDt"
};

MarginCopyResult copyMargins(const Session& s, const QString& exchange, const QDate& marginDate, const QDate& copyDate);

}  // namespace velto::margin
