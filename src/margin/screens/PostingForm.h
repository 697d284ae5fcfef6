#pragma once

#include "common/Session.h"
#include "margin/MarginPostingRequest.h"

#include <functional>

class QComboBox;
class QDialog;
class QFormLayout;
class QLineEdit;
class QMenuBar;
class QWidget;

namespace velto {
class ScreenRegistry;
}

namespace velto::margin {

// What the two margin posting screens share: their exchange, date and
// account boxes, their questions and how they show a run's end.
struct PostingBoxes {
    QComboBox* exchange;
    QLineEdit* marginDate;
    QLineEdit* revMarginDate;
    QLineEdit* postingDate;
    QLineEdit* controlAccount;
};

// The boxes made in `window`, named as the screens name them ("Text1" to
// "Text4"), each date and the account selecting its text when entered, the
// rev. margin and posting dates checked when left; `chosen` runs when the
// user chooses an exchange, `marginLeft` when the margin date is left.
PostingBoxes makePostingBoxes(QDialog* window, const std::function<void()>& chosen,
                              const std::function<void()>& marginLeft);

// Their rows "Margin Date" to "Control A/c" of the screens' form.
void addPostingRows(QFormLayout* form, const PostingBoxes& boxes);

// At opening: the main window's exchange, the server's date, the exchange's
// previous working day, the posting date the margin date, the control account.
void loadPostingBoxes(Session& s, const PostingBoxes& boxes);
// The exchange's control account, once the exchange is chosen.
void exchangeChosen(const Session& s, const PostingBoxes& boxes);
// Leaving the margin date: the exchange's previous margin date to reverse,
// and the margin date as the posting date.
void marginDateLeft(const Session& s, const PostingBoxes& boxes);
// The request's exchange, dates, account and the session's user.
MarginPostingRequest postingRequest(const Session& s, const PostingBoxes& boxes);
// The run's message, then the focus in the box a refusal names.
void showPostingResult(QWidget* window, const MarginPostingResult& result);

// The menu "&Options": "Proceed" (F9), "Exit" and "MARGIN CHECK", which opens
// the margin check beside the window and stays greyed while there is none.
QMenuBar* postingMenu(QDialog* window, ScreenRegistry* registry, const std::function<void()>& proceed);

// The postings' questions, put to the user through the dialog layer.
class MarginPostingQuestions : public MarginPostingPrompts {
public:
    explicit MarginPostingQuestions(QWidget* parent) : parent_(parent) {}
    bool proceedWithoutPreviousDate() override;
    bool confirm() override;

private:
    QWidget* parent_;
};

}  // namespace velto::margin
