#pragma once

#include "platform/files/Files.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace velto::trades {

// A column of CUPOSITION and the field of the line it is read from (from 0).
struct PositionField {
    const char* column;
    int field;
};

// A column every row of a layout carries, whatever the line says.
struct PositionConstant {
    const char* column;
    QVariant value;
};

// How a date field is read: by a form, or as characters 1-2, 4-6 and 8-11
// taken as day, month abbreviation and year, whatever separates them.
struct PositionDate {
    files::DateForm form = files::DateForm::DdMonYyyy;
    bool byCharacters = false;
};

// One exchange's position file layout, as data: what sets it apart from the
// others. Every layout builds CONTNAME from its instrument type, symbol and
// expiry fields the way the contract master names its contracts.
struct PositionLayout {
    QString name;                                  // the screen's member that reads it
    QString table = QStringLiteral("CUPOSITION");  // where its rows go
    QString exchange;                              // stored in EXCHANGE; one date's rows of it form one replace set
    int fields = 0;                                // fields a line must have
    bool header = false;
    PositionDate lineDate;  // field 0
    PositionDate expiryDate;
    bool storesLineDate = true;  // else PDATE is the chosen date
    bool blankNumbers = false;   // an empty number is 0, not a bad line
    // NSE keeps its interest-rate futures apart: one side of a date is
    // asked about, replaced and stored at a time.
    bool interestSplit = false;
    int instrumentField = 8;
    int symbolField = 9;
    int expiryField = 10;
    // USE names its instrument by a code: "FUTCUR" for six characters
    // ending in "FUT", "OPTCUR" for anything else.
    bool instrumentFromCode = false;
    QString emptyOptionType;       // stored for an empty OPTIONTYPE field; empty keeps it empty
    QList<PositionField> texts;    // stored untrimmed, as the file writes them
    QList<PositionField> numbers;  // an empty or unreadable number is a bad line (an empty one 0 with blankNumbers)
    QList<PositionConstant> constants;
    // The fields, from field 0, that name one position (its date, accounts
    // and contract, everything before the quantities): a second line of the
    // same would store the position twice, so it is a bad line. 0: none.
    int positionFields = 0;
    // NETQTY, where the layout stores one: the long field's leading number
    // less the short field's.
    int netLongField = -1;
    int netShortField = -1;
};

// The instrument type that NSE's interest-rate futures carry.
inline const QString kInterestFutures = QStringLiteral("FUTIRC");

PositionLayout nsePositionLayout();     // NSE_import: the exchange's PS03 file
PositionLayout nclNsePositionLayout();  // NCLNSE_Import: its clearing corporation's file, with a heading
PositionLayout mcxPositionLayout();     // MCXImport
PositionLayout ncdexPositionLayout();   // NCDEXImport
PositionLayout usePositionLayout();     // USE_import
PositionLayout bsePositionLayout();     // BSE_import
PositionLayout icclPositionLayout();    // ICCL_import: BSE's clearing corporation's file
// The commodity exchanges' end-of-day files of open positions, into POS_OPN
// with their net quantities.
PositionLayout mcxOpenPositionLayout();    // PS03_OpnPos.MCXImport
PositionLayout ncdexOpenPositionLayout();  // PS03_OpnPos.NCDEXImport

// The layout of `exchange`'s file, or with `clearing` of its clearing
// corporation's (NSE's NCL, BSE's ICCL; the others have one file); none for
// an exchange that sends no position file.
std::optional<PositionLayout> positionLayoutFor(const QString& exchange, bool clearing);

}  // namespace velto::trades
