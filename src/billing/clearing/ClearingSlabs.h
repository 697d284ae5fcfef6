#pragma once

#include "common/Session.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <optional>

namespace velto::billing::clearing {

// The clearing-charge slab master: each client's (own code's) rows of
// TXNCHARGES per exchange, the latest date of transaction in force. Saving,
// listing and deleting are open only to a user who gives the clearing-charges
// password; every call that writes checks it again, whatever the screen's
// buttons showed.

// How a box of the screen reaches its column.
enum class BoxKind {
    Text,           // as typed; empty is NULL
    Trimmed,        // without leading and trailing blanks
    Date,           // "dd-mm-yyyy"
    DateTime,       // "dd-mm-yyyy hh:mm:ss"; empty is NULL
    LeadingNumber,  // the number the text begins with, 0 when none
    NullWhenEmpty,  // a number, NULL when the box is empty
};

struct SlabBox {
    const char* column;
    BoxKind kind;
};

// The columns the screen edits, in the order its list shows them.
extern const QList<SlabBox> kSlabBoxes;

// The box texts of one row, by column name (kSlabBoxes).
using SlabEntry = QHash<QString, QString>;

// A row as the screen loads it: its boxes, its row identity and when it was
// last saved ("dd-mm-yyyy hh:mm:ss", empty when never).
struct StoredSlab {
    SlabEntry boxes;
    qint64 rowId = 0;
    QString changed;
};

enum class SlabOutcome { Done, NotAllowed, OwnCodeBlank };

// Saves the boxes: the held row (`rowId`) is rewritten in the columns the
// screen edits and its change date; without a held row, or when it is gone,
// a new row is added with its other slabs at 0, the fixed values older
// back offices expect and validity to 31-12-2050. Throws
// std::invalid_argument, writing nothing, for a box its column cannot take.
SlabOutcome saveSlab(const Session& s, const QString& password, const SlabEntry& entry, std::optional<qint64> rowId);

// Deletes the held row; nothing without a held row or a firm number.
SlabOutcome deleteSlab(const Session& s, const QString& password, std::optional<qint64> rowId,
                       const QString& firmNumber);

// The row of a firm number, own code and exchange (the first the database
// gives of several); none when there is none.
std::optional<StoredSlab> viewCharges(const Session& s, const QString& firmNumber, const QString& ownCode,
                                      const QString& exchange);

// Every row, each as the list's 21 columns ("RID" the row identity).
QList<QStringList> listSlabs(const Session& s, const QString& password);

// Whether a party master knows the code: the company's client master, and
// the client masters of the NSE and commodity back offices where the
// installation registers them.
bool ownCodeKnown(const Session& s, const QString& code);

// The firm's number on an exchange's clearing house: "QUTAV" and the exchange.
QString firmNumberOf(const QString& exchange);

}  // namespace velto::billing::clearing

namespace velto::billing::clearing {

// The clearing-charges password (velto --set-clearing-password).
void setClearingPassword(const Session& s, const QString& password);
bool clearingPasswordMatches(const Session& s, const QString& typed);

}  // namespace velto::billing::clearing
