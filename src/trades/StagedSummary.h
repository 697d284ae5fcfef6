#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>

#include <vector>

namespace velto::trades {

// The mapping keys and contract names of the rows a staging writer wrote,
// gathered as each row is prepared, so that the mapping done as the rows
// are staged need not group a day's rows again to find them: that is a
// sort of every row, where the reading thread meets each key anyway.
// It tells the rows of one exchange and day, all waiting; a row of
// another, or more keys than it keeps, leaves it nothing to tell.
class StagedSummary {
public:
    // One row's values as written; empty is NULL.
    struct Row {
        QStringView userId, orgClientId, tmId, ctclId, cpCode, clientCode, securityName, exchange;
        QDate tradeDate;
        bool waiting = true;  // no IMP_FLAG
    };
    // A key of the rows, with how many rows have it.
    struct Key {
        QString userId, orgClientId, tmId, ctclId, cpCode, clientCode;
        qint64 rows = 0;
    };

    void add(const Row& row);
    // Nothing more can be told, as by a change to the rows written.
    void forget();

    // Whether it still tells what it was given.
    bool usable() const { return !gaveUp_; }
    // Whether it tells the whole of the rows written, those of `exchange`
    // and `date` still waiting.
    bool tells(const QString& exchange, const QDate& date) const;
    // The distinct keys, in the order their first rows came.
    const QList<Key>& keys() const { return keys_; }
    // The distinct contract names, the empty name as a null text.
    const QList<QString>& names() const { return names_; }
    qint64 rows() const { return rows_; }

private:
    // Beyond these, a day's keys cost more memory kept here than the
    // grouping of its rows costs time.
    static constexpr qsizetype kMostKeys = 50000;
    static constexpr qsizetype kMostNames = 5000;

    // Every row's key is looked up, on the reading thread: in a table of
    // each key's hash and place, probed in turn, kept at most half full.
    struct Slot {
        quint64 hash = 0;
        qsizetype key = -1;
    };
    static quint64 hashOf(const Row& row);
    static bool sameKey(const Key& key, const Row& row);
    void growSlots();

    bool gaveUp_ = false;
    qint64 rows_ = 0;
    QString exchange_;
    QDate date_;
    QList<Key> keys_;
    std::vector<Slot> slots_;
    QList<QString> names_;
    QHash<QString, qsizetype> nameAt_;
};

}  // namespace velto::trades
