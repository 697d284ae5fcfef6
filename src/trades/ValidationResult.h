#pragma once

#include <QString>
#include <QStringList>

namespace velto::trades {

// How the validation of staged trades ended.
enum class TransferOutcome {
    Transferred,  // every waiting row went into the books
    Cancelled,    // a check stopped the transfer: nothing went into the books
    Incomplete,   // rows no step of the transfer took stay waiting
    NotAsked,     // the exchange's TRFMAIN is not "Y": the trades stay staged
};

struct ValidationResult {
    TransferOutcome outcome = TransferOutcome::NotAsked;
    QString message;         // why the transfer was cancelled or incomplete ("... Transfer is Cancelled")
    QStringList missing;     // the lines of "Missing Codes/TM"
    qint64 transferred = 0;  // staged rows taken into the books
    qint64 waiting = 0;      // staged rows left waiting by an incomplete transfer

    bool staged() const { return outcome == TransferOutcome::Cancelled || outcome == TransferOutcome::Incomplete; }
};

}  // namespace velto::trades
