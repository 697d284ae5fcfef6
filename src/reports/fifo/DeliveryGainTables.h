#pragma once

#include <QString>

namespace velto::reports::fifo {

// The session tables behind the work, beside kWorkTable: the run's ordered
// selection (the work's columns with its place in walk order and its
// position's number), the remainders the matching cut off, and what the
// last complete run was asked.
inline const QString kSelectionTable = QStringLiteral("CUTRN_JDFLAG1_SEL");
inline const QString kRemainderTable = QStringLiteral("CUTRN_JDFLAG1_REST");
inline const QString kRunTable = QStringLiteral("CUTRN_JDFLAG1_RUN");

}  // namespace velto::reports::fifo
