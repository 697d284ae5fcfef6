#pragma once

#include <QString>
#include <QStringList>

// The custodian notes' part of bench_notes (see CustodianNotesBench.cpp).
int custodianNotesTable(const QStringList& sizes);
int custodianNotesRun(const QString& engine, qint64 trades);
