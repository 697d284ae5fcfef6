#pragma once

#include "common/LedgerAmounts.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

namespace velto::reports::compliance {

// The two ledgers a margin day's balances run over.
enum class Ledger { Exchange, Capital };

// A margin day's row of PCRTABLE.
struct DayFigures {
    QString client;
    QString day;  // as the margin file's row stores it
    Paise balance, capitalBalance;
    double margin = 0;
    double securities = 0;
};

// Each client's margin days and his ledgers' movements, gathered from the
// run's reads in whatever order they come, then added up in day order: a
// margin day's balance is the movement before the range and every day's
// movement up to and including it. Balances are summed in paise, as the
// ledger is everywhere. A day is its text as stored, which sorts as the
// days do: a row an older file stamped with a time of day is compared and
// written back with it, as a statement over the stored values would.
class ComplianceFigures {
public:
    // A margin row of the exchange: `mg13` for the day's MG13 row, whose
    // margin is the day's; without one, the largest of the day's other rows.
    // A row without a margin counts as none.
    void addMargin(const QString& client, const QString& day, std::optional<double> margin, bool mg13);
    // The clients with a margin day, in code order.
    QStringList clients() const;
    // A movement of `ledger` on `day`, or before the range when `day` is
    // empty, once the margins are in: a client without a margin day is
    // written nowhere, and his movements are passed over.
    void addMovement(Ledger ledger, const QString& client, const QString& day, Paise amount);
    // The value of the client's deposited securities from `day` on, up to
    // the next day he has a value of; once the margins are in.
    void setSecurities(const QString& client, const QString& day, double value);

    // Each margin day, by client code and day.
    void forEachDay(const std::function<void(const DayFigures&)>& write) const;

private:
    // A margin row, one of its day's: the day's are folded in day order.
    struct MarginRow {
        int client = 0;
        int day = 0;
        bool mg13 = false;
        std::optional<double> margin;
    };
    struct Movement {
        int client = 0;
        int day = 0;
        Ledger ledger = Ledger::Exchange;
        Paise amount;
    };
    struct Holding {
        int client = 0;
        int day = 0;
        double value = 0;
    };
    int dayId(const QString& day);

    QHash<QString, int> clientIds_;
    QStringList clientCodes_;
    // A read gives the rows of a day together: the last day is taken again
    // without a look-up.
    QHash<QString, int> dayIds_;
    QStringList dayTexts_;
    int lastDay_ = -1;
    std::vector<MarginRow> margins_;
    std::vector<Movement> movements_;
    std::vector<Paise> openings_[2];  // by ledger, then client
    std::vector<Holding> holdings_;
};

}  // namespace velto::reports::compliance
