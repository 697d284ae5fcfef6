/*
 * Locks under the register's plain table name, without an owner.
 */
#include "CustodianRegister.h"

#include "schema/Tables.h"

namespace velto {

void lockCustodianRegister(Session& s) { s.db().lock(tables::CUCPARTYCONT.text()); }

}  // namespace velto
