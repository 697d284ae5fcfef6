#pragma once

#include "common/Session.h"
#include "schema/Step.h"
#include "schema/Tables.h"

#include <QSet>
#include <QStringList>
#include <functional>

// Data tuning: the standard indexes of the main tables rebuilt, their
// statistics refreshed, and the main window's colour kept in COLOR.
namespace velto::utilities {

// One standard index: its status caption (empty: the one before stays), the
// number its name search starts from, its columns.
struct StandardIndex {
    QString caption;
    int searchStart;
    QStringList columns;
    bool unique = false;
};

struct TuningTable {
    QString box;  // the screen's tick box
    QString boxCaption;
    schema::Table table;
    QList<StandardIndex> indexes;
};

// The fifteen tables whose indexes a run rebuilds, in run order.
const QList<TuningTable>& tuningTables();
// The tables whose statistics "Analyze tables" refreshes, in order, each
// under its caption (two share one).
struct StatisticsTable {
    QString caption;
    schema::Table table;
};
const QList<StatisticsTable>& statisticsTables();
// The tables whose lack of any index the screen shows when it opens.
const QList<schema::Table>& indexedMainTables();

// The indexes (OWNER.NAME, upper case) that `steps` make: the program's own,
// which a run keeps.
QSet<QString> declaredIndexes(const Session& s, const QList<schema::Step>& steps);

class DataTuningRun {
public:
    using Progress = std::function<void(const QString& caption)>;
    // `declared`: declaredIndexes of the program's steps.
    DataTuningRun(const Session& s, QSet<QString> declared) : s_(s), declared_(std::move(declared)) {}

    // The ticked tables (tuningTables' names) in run order, then the
    // statistics if asked. Each table is one transaction: its indexes found,
    // those the program declared or that back a key (ROW_ID, unique
    // constraints) rebuilt in place, the others dropped, the standard ones
    // made under the first free TABLE_IDXn from their search start, and an
    // activity row written. A failure undoes that table and stops the run
    // with the database's error; the tables done before it stay done.
    // `progress` hears each caption before its statements run.
    void run(const QStringList& ticked, bool statistics, const Progress& progress);

    // The main tables of the schema owner that exist and have no index.
    QStringList tablesWithoutIndex();

private:
    void rebuild(const TuningTable& t, const Progress& progress);
    void refreshStatistics(const Progress& progress);
    QString ownerOf(const schema::Table& t) const;

    const Session& s_;
    QSet<QString> declared_;
};

// The palette of the main window's colour, entries 1 to 16, as COLOR stores them.
const QStringList& colourPalette();
// Every row of COLOR gets `code`, flagged in use.
void storeColour(const Session& s, const QString& code);

}  // namespace velto::utilities
