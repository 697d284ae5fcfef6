#pragma once

#include "TextNoteLayout.h"
#include "common/Session.h"
#include "contracts/ContractNoteReport.h"
#include "contracts/ContractNoteRun.h"
#include "platform/db/Connection.h"

#include <QHash>
#include <optional>

namespace velto::contracts {

// The notes of a text run in the same few statements for ten notes or ten
// thousand: the register's notes with their clients, the bill sums and each
// day's service-tax rate and the contracts' lots are read first; the trades
// then stream in note order, so memory holds one note's trades.
class TextNoteSource {
public:
    // `officer`: the exchange's compliance officer, whom some headers print.
    TextNoteSource(Session& s, const TextNoteLayout& layout, const NoteReportRequest& selection,
                   ComplianceOfficer officer = {});

    // The next note to print, its trades in the HTML note's order; false at
    // the end. A note the layout's rules or an unprintable trade leave out,
    // and a trade without its contract, go to leftOut() instead.
    bool next(TextNote& note);
    const QList<NoteProblem>& leftOut() const { return leftOut_; }

private:
    struct Entry {
        TextNote note;
        bool noNumber = false;  // a register row without a contract number
    };
    void readRegister();
    void readBills();
    void readRates();
    void readLots();
    // The stream's row `q` against a note: below 0 when it comes before it.
    static int compareRow(const db::Query& q, const Entry& e);
    // The current trade `q` into `note`, or why the note cannot be printed.
    QString take(const db::Query& q, TextNote& note);

    Session& s_;
    const TextNoteLayout& layout_;
    NoteReportRequest sel_;
    ComplianceOfficer officer_;
    QList<Entry> register_;
    QHash<QString, TextNoteBills> bills_;  // by client and day
    QHash<QDate, double> rates_;
    QHash<QString, double> lots_;
    // The trades in the register's order, at the next one to hand out; none
    // past the last.
    std::optional<db::Query> trades_;
    qsizetype position_ = 0;
    QList<NoteProblem> leftOut_;
};

}  // namespace velto::contracts
