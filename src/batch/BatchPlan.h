#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace velto::batch {

// The standard batch screen, or the one some firms get that works on files
// already on disk with its own chain.
enum class BatchVariant { Standard, Customer };

// What started a run: staff at the screen may be asked; the timer and the
// command line run unattended, and nothing waits for an answer.
enum class StartedBy { Menu, Timer, CommandLine };

// One run of the day's chain as the batch screen shows it: every switch,
// file and date a step hands its engine. proposeBatchDay fills it from the
// settings of the exchange; the user may change any of it before START.
struct BatchPlan {
    QString exchange;
    QDate date;
    BatchVariant variant = BatchVariant::Standard;
    StartedBy startedBy = StartedBy::Menu;
    QString userId;  // whose run the data locks name

    // Step switches.
    bool referenceRates = false;  // the central bank's reference rates (customer chain)
    bool trades = false;
    bool bseTrades = false;  // customer chain
    bool closingPrices = false;
    bool bseClosingPrices = false;  // customer chain
    bool positions = false;
    bool margins = false;
    bool stampDuty = false;  // customer chain
    bool brokerage = false;
    bool schemeBrokerage = false;
    bool futuresBills = false;  // "Daily MTM Posting"
    bool optionBills = false;
    bool contractNumbers = false;
    bool marginPosting = false;
    bool htmlNotes = false;
    bool advanceBrokerage = false;
    bool optionMtm = false;

    bool deleteOnly = false;     // "Delete Only": the day's clean-up
    bool newBillSystem = false;  // "New Brok/Bill System"
    QString tradeBasis;          // "Actual Code" or "Short Name"
    QString marginBasis;         // "ACTUAL" or "SHORT"
    QString marginFileType;      // "MG13" or "RS13"

    // Each import's file.
    QString referenceRateFile, tradeFile, bseTradeFile, closingFile, bseClosingFile, positionFile, marginFile,
        stampFile;

    QDate billPostingDate;    // futures bills
    QDate previousDay;        // the previous working day of the bills
    QDate optionPostingDate;  // option bills
    QDate marginPostingDate;
    QDate reversalDate;  // the margin posting reversed; none when the exchange has no earlier margin day
    QString htmlFolder;  // the HTML contract notes
    // "Max Cont.No. Date": the exchange's latest contract note, shown only;
    // none on a new company.
    QDate lastContractNoteDate;

    QStringList notes;  // what the proposal could not name or left out, for the log
};

}  // namespace velto::batch
