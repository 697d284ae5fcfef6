#pragma once

#include "Deletion.h"

#include <optional>

namespace velto::masters {

// A relationship manager or team leader of RMMASTER (one code space for
// both), with the values as the RM master's fields hold them.
struct Rm {
    QString code, name, designation, department, mobile;
    QString salary;    // as typed
    QString joinDate;  // "dd-mm-yyyy"
    QString target, email, add1, add2, city, pin, state;
    QString closeDate;  // "dd-mm-yyyy"
    QString branch;     // a BRANCHMST code, or empty
};

enum class RmField { Salary, JoinDate, CloseDate };

struct RmRefusal {
    QString message;
    RmField field;
};

// The RM list of the master's grid: the columns, and one text row per RM by code.
struct RmList {
    QStringList columns;
    QList<QStringList> rows;
};

class RmRepository {
public:
    explicit RmRepository(const Session& s) : s_(s) {}

    std::optional<Rm> find(const QString& code) const;
    // Why the values cannot be saved: a date that is no date, or a salary
    // that is no amount (readAmount).
    std::optional<RmRefusal> refusal(const Rm& rm) const;
    // Adds the RM, or changes the one of its code; true when it was added.
    // A new RM's empty salary is 0; a changed RM's is NULL.
    bool save(const Rm& rm) const;
    // Deletes the RM unless clients, branches or sub-branches are given it.
    Deletion remove(const QString& code) const;

    // Every RM with the list's 26 columns. ACT, VOU, TURN and INTRO, which
    // nothing writes, show empty where the table lacks them.
    RmList list() const;

private:
    bool exists(const QString& code) const;

    const Session& s_;
};

}  // namespace velto::masters
