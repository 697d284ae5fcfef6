#pragma once

#include "common/Session.h"

class QLineEdit;
class QWidget;

namespace velto::commodity {

// The client look-up for a code box and the name box beside it: a pick
// fills them, a look-up closed without one leaves them. True when the user
// closed it with "OK".
bool lookUpClient(Session& s, QWidget* parent, QLineEdit* code, QLineEdit* name);

}  // namespace velto::commodity
