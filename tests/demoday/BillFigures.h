#pragma once

#include "common/Session.h"

#include <QDate>
#include <QMap>
#include <QString>

namespace velto::test {

// Every figure of a day's bills, their ledger lines per account and their
// stock lines per contract, each to the paisa: "BILLNO|WHAT" -> value.
using BillFigures = QMap<QString, QString>;
BillFigures billFigures(Session& s, const QDate& day);

}  // namespace velto::test
