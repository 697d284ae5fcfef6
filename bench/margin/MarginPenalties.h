#pragma once

// The shortfall penalties of a margin day: every client short, since the
// bench's margin rows carry no deposit.

#include "common/Session.h"

#include <QDate>

namespace velto::bench {

// The penalty control and tax accounts of NSE, its default state and the
// GST rates of the year.
void setUpPenalties(Session& s, const QDate& from, const QDate& to);

// The day's provisional penalties of NSE posted on the day itself; stops the
// program unless it commits. Answers the clients charged.
qint64 postProvisionalPenalties(Session& s, const QDate& day);

// The clearing corporation's penalty file of `day` with a record for each
// of `codes`, in its folder; answers its path.
QString writePenaltyFile(const QString& folder, const QDate& day, const QStringList& codes);

// The file posted with GST, and the day's provisional penalties reversed;
// stops the program unless it commits. Answers the records posted.
qint64 postPenaltyFile(Session& s, const QString& path, const QDate& day);

}  // namespace velto::bench
