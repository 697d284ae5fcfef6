// The answers given ahead: the daily batch's own, the tests' and the benchmarks'.

#include "BillRun.h"

#include "BillMasterChecks.h"

namespace velto::billing {

// Answers each question of a bill run at once from a preset flag, all true unless changed, and
// records what was asked in lists and counters, so that no window is needed. Nothing is cleared
// between runs, so an object used twice holds the questions of both.
void BillRunAnswers::progress(const QString& caption) { captions << caption; }

bool BillRunAnswers::continueWithoutReferenceRate() {
    ++referenceRateQuestions;
    return withoutReferenceRate;
}

bool BillRunAnswers::continueWithoutBrokerage(const QStringList& clients) {
    brokerageLists << clients;
    return withoutBrokerage;
}

void BillRunAnswers::expiryReminder(const QString& text) { reminders << text; }

bool BillRunAnswers::confirmTaxExemptions(const QDate&, const QString&, const QString&) {
    ++taxExemptionLists;
    return taxExemptions;
}

void BillRunAnswers::masterCheckFailed(const MasterCheckFinding& finding) {
    // The message is always at index 0, so a finding without codes still adds a list of one.
    masterChecks << (QStringList{finding.message} + finding.codes);
}

bool BillRunAnswers::confirmTrialDifference(double difference) {
    trialDifferences << difference;
    return trialDifference;
}

}  // namespace velto::billing
