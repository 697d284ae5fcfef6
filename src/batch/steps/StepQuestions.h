#pragma once

#include "batch/DailyBatch.h"

#include <optional>

namespace velto::batch {

// What a No to an engine's question does to the day.
enum class QuestionKind {
    Reimport,   // the day is imported already: Yes replaces it
    KeepsData,  // No leaves the data as it is and the step undone
};

// The questions of one step. Staff at the screen answer them; an unattended
// run waits for nobody: it replaces a re-import of the same day and answers
// No to anything else, and the step is then refused with the question's
// text. Every answer is kept for the step's log row.
class StepQuestions {
public:
    explicit StepQuestions(BatchPrompts& prompts) : prompts_(prompts) {}

    bool ask(const QString& question, QuestionKind kind);
    // A text staff should see but that asks nothing (a reminder).
    void note(const QString& text) { notes_.append(text); }

    const QStringList& answers() const { return answers_; }
    const QStringList& notes() const { return notes_; }
    // The last question answered No that left the step undone.
    const std::optional<QString>& declined() const { return declined_; }

private:
    BatchPrompts& prompts_;
    QStringList answers_;
    QStringList notes_;
    std::optional<QString> declined_;
};

}  // namespace velto::batch
