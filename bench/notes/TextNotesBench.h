#pragma once

#include <QString>
#include <QStringList>

// The firms' text notes' part of bench_notes (see TextNotesBench.cpp).
int textNotesTable(const QStringList& sizes);
int textNotesRun(const QString& engine, qint64 trades);
