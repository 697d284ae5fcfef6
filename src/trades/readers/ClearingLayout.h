#pragma once

#include "StagedTrade.h"
#include "trades/FirmVariants.h"
#include "trades/ImportParams.h"
#include "trades/StagedTradeValidator.h"
#include "trades/StagingWriter.h"

#include <functional>

namespace velto::trades {

// A check of the trade file's name (without its folder, case-sensitive)
// against the chosen option: a name that holds `text` (or lacks it, with
// `lacking`) is refused with `message` (title "Information").
struct NameCheck {
    std::optional<FileType> option;  // none: whatever the option
    const char* text;
    bool lacking = false;
    const char* message;
    bool afterDateCheck = false;  // the check stands after the file's date is compared
};

// The sides of one line of a clearing file (fields from 0, split as the
// loader splits them), or why the line is bad.
using ClearingSides = std::function<files::Parsed<QList<StagedTrade>>(const QStringList& fields, const ImportParams&)>;

// What one clearing corporation's layout gives the common import sequence.
struct ClearingLayout {
    QString procedure;  // as the dispatch names it
    QString rawTable;   // the loader's table, copied for the session
    // The control file's text up to its field list's end, for the file and owner.
    std::function<QString(const QString& path, const QString& owner)> controlFile;
    QList<NameCheck> nameChecks;
    // Heading lines before the first trade, which the loader skips.
    qsizetype headingLines = 0;
    // The trade file streamed to the loader as the control file's data, its
    // apostrophes as blanks, as older versions copied it after BEGINDATA.
    bool dataStreamed = false;
    // The file's date: field `dateField` (from 0) of its first trade line,
    // split at every comma, read as `dateForm`; an empty field passes where allowed.
    qsizetype dateField = 1;
    files::DateForm dateForm = files::DateForm::DdMonYyyyLoose;
    bool emptyDatePasses = false;
    // A layout whose date no DateForm reads reads it itself.
    std::function<files::Parsed<QDate>(const QString&)> fileDate;
    qsizetype fieldsRequired = 0;  // fewer make a line bad
    ClearingSides sides;
    StagingPolicy policy;
    // The participant-master statements a "QUTAV*" firm runs, and whether
    // the fixed codes of the "QUTAVS*" firms follow the rest.
    QList<int> cpMasters = {2, 3, 4, 5};
    bool fixedCodes = false;
    // The client statements of a layout that names its own, in their order,
    // instead of the usual form.
    std::optional<QList<int>> ownStatements;
    // The trade-ignore list's pairs taken out after the mapping.
    bool dropsIgnoredTrades = false;
    // The firms whose rows take the terminal master's broker code of their
    // client as reverse code; none: no firm's.
    bool FirmVariants::*reverseCodes = nullptr;
    // The contract master's exchanges, any of which may hold a staged
    // contract; none: the contracts are left to the validation.
    QStringList contractExchanges;
    StagedTradeValidator::Kind validation = StagedTradeValidator::Kind::Common;
};

// The layout a clearing procedure reads; null for any other procedure.
const ClearingLayout* clearingLayout(const QString& procedure);
// Those of the clearing corporations' TR01 and TR02 files.
const ClearingLayout* tr01Layout(const QString& procedure);

// How the two-sided layouts' lines enter the day's table: sides with a
// member, by trade, order and UNIT (or member and client), through the
// terminal and client lists.
StagingPolicy twoSidedPolicy();

// The NCL TR01/TR02 layouts.
const ClearingLayout* nclTrLayout(const QString& procedure);
// Their control file "sqlNCLTR.sql". Every reader's skips the heading:
// older versions loaded it for BSE and MCX, and the loader rejected it unseen.
QString sqlNCLTR(const QString& path, const QString& owner);

// ICCL's BFX TR02 layout, and its control file "sqlimpICCLBFXTRCM.sql".
const ClearingLayout* icclLayout(const QString& procedure);
QString sqlimpICCLBFXTRCM(const QString& owner);

// The layouts of one side a line: MSEI's CDS trade file and NCL's trade
// file, and their control files "imp.sql".
const ClearingLayout* oneSidedLayout(const QString& procedure);
QString sqlfile_mse(const QString& path, const QString& owner);
QString sqlfile_NCL(const QString& path, const QString& owner);

// The loader's control file of the TR01 layout, as older versions wrote
// "imp.sql" for the file and owner (the path's apostrophes doubled).
QString sqlfile_TR01(const QString& path, const QString& owner);
// That of BSE's TRCM file.
QString sqlimpBSETMCM_NEW(const QString& path, const QString& owner);

}  // namespace velto::trades
