#pragma once

#include "StagedTrade.h"
#include "platform/files/Files.h"
#include "trades/ImportParams.h"

namespace velto::trades {

// Why a clearing line is bad, naming its field.
files::Failure fieldFailure(const char* field, const QString& reason);
// A number the loader would take from a field, or nothing for an empty one.
files::Parsed<std::optional<double>> fieldNumber(const QString& text, const char* field);

// Where a clearing layout with both sides of a trade on one line keeps its
// fields, from 0.
struct TwoSidedFields {
    struct Side {
        int tm, user, order, client, cp;
        int ctcl = -1;  // none: the layout gives no CTCL id
    };
    int tradeNo, tradeDate, instrumentType, symbol, expiry, strike, optionType, price, tradeTime, quantity, orderTime;
    Side buy, sell;
    // The member code both sides carry, where the layout gives one apart
    // from the sides' own (which then only say whether a side is there).
    int memberCode = -1;
    // The file type every side is stamped with (empty: none); null: TR01 or
    // TR02 by the option.
    const char* fileType = nullptr;
    // Where the trade's own number starts in its field: the TR01 and NCL
    // numbers lead with eight characters of the clearing corporation's.
    int tradeNoFrom = 8;
    int tradeStatus = -1;  // none: "11"
};

// Where the TR01 layout keeps its fields, as both its readers read them.
const TwoSidedFields& tr01Fields();

// The member's sides of one such line (a side without a member is another
// member's), as the clearing readers stage them: the trade number from
// where the layout starts it, the option type "FX" for a future, the
// quantity signed by side, the file type of the chosen option; a line with
// one order number has both sides marked as such. Why the line is bad, naming the
// field, when a value does not read.
files::Parsed<QList<StagedTrade>> twoSidedTrade(const QStringList& fields, const ImportParams& p,
                                                const TwoSidedFields& at);

// One field line of a loader's control file: its name, its SQL string
// (none: loaded as it stands) and what ends the line.
struct ControlField {
    QString name;
    QString expression;
    QString separator;
};
// The SQL string that trims `field`.
QString trimOf(const QString& field);

// A control file's text up to BEGINDATA: the options line, the trade file
// (its apostrophes doubled), the table line, the field rule and the list.
QString controlFileText(const QString& options, const QString& path, const QString& table,
                        const QList<ControlField>& fields);

}  // namespace velto::trades
