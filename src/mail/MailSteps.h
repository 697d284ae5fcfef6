#pragma once

#include "schema/Step.h"

#include <QList>

namespace velto::mail {

// The mail settings, the log of collected copies and the bounced mails: run
// at company creation and at start-up, so that no mail window makes a table
// when it opens.
QList<schema::Step> declaredSteps();

}  // namespace velto::mail
