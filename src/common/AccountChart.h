#pragma once

#include "Session.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The chart of account groups (GROUPMAST): main groups, each with its
// sub-groups. Accounts name their groups by description, never by code:
// CUPARTYMST.GROUPCODE holds the main group's description, GROUPLEVEL1 the
// sub-group's.
namespace velto {

struct ChartMainGroup {
    QString code;           // GROUPCD as text
    QString description;    // GROUPDES; may be empty
    QStringList subGroups;  // descriptions, in the order of their numbers, each once
};

// The main groups in the order of their codes, each with its sub-groups; a
// main-group row repeated under other descriptions is listed for each.
QList<ChartMainGroup> readAccountChart(const Session& s);

// The description of the main group that holds the sub-group described
// `subGroup`; none when no sub-group has that description or its main-group
// row is missing. Where a description names sub-groups of several main
// groups, the lowest code wins.
std::optional<QString> mainGroupOfSubGroup(const Session& s, const QString& subGroup);

}  // namespace velto
