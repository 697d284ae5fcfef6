/*
 * Passes a question to staff or answers it from its kind, and records the answer either way.
 */
#include "StepQuestions.h"

namespace velto::batch {

bool StepQuestions::ask(const QString& question, QuestionKind kind) {
    const bool attended = prompts_.attended();
    const bool yes = attended ? prompts_.ask(question) : kind == QuestionKind::Reimport;
    answers_.append(QStringLiteral("%1 - %2").arg(question, yes ? QStringLiteral("Yes") : QStringLiteral("No")));
    // A No to a reimport leaves declined_ untouched.
    if (!yes && kind == QuestionKind::KeepsData)
        declined_ = question;
    return yes;
}

}  // namespace velto::batch
