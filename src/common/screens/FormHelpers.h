#pragma once

#include "common/Session.h"

#include <functional>

class QComboBox;
class QLineEdit;
class QWidget;

namespace velto {

// The keyboard and list conventions every screen follows.

// For a date box that the user leaves: normalises its text ("311224" ->
// "31-12-2024"); a text that is no date is refused with "Invalid Date" and
// the user is brought back into the box with the text selected. Empty
// fields pass: whether a date is required is the caller's decision.
void CheckDateBox(QLineEdit* box);
void CheckDateCombo(QComboBox* box);

// True when the box is empty or holds a plain number (sign, decimals and an
// exponent allowed); otherwise says "Invalid value!" and answers false.
bool CheckNumericBox(QLineEdit* box);
// The same with the screen's own `refusal` (an exclamation under
// "Validate"), the focus kept in the box.
bool CheckNumericBox(QLineEdit* box, const QString& refusal);
// The same for a box of money or rates, which staff type grouped
// ("1,50,000", "150,000"): true when the box is empty or holds an amount
// that `readAmount` reads.
bool CheckAmountBox(QLineEdit* box);

// Asks for a file to import for `exchange`, the chooser starting in the
// exchange's import folder of the parameters (else the user's last folder).
// Empty when the user cancels.
QString ChooseImportFile(const Session& s, const QString& exchange, const QString& title, const QString& filter,
                         QWidget* parent);

// Runs `handler` when the user enters or leaves the field, as older versions'
// focus handlers ran; not when a message box or another window takes the
// focus for a while, which would bring a refused field's message back at once.
void onGotFocus(QWidget* field, std::function<void()> handler);
void onLostFocus(QWidget* field, std::function<void()> handler);

// Whether a key handler's key is Enter: either key, or its character code 13.
bool isEnterKey(int key);
// From a key handler: Enter moves the focus on as Tab would.
void EnterToTab(QWidget* window, int key);
// For focus handlers: the whole text selected.
void SelectAllText(QLineEdit* box);
// Every character typed into the box goes in upper case, as it is typed.
void UpperCaseBox(QLineEdit* box);
// In lower case: e-mail addresses.
void LowerCaseBox(QLineEdit* box);
// A password box: every character shown as "*".
QLineEdit* newPasswordBox(QWidget* parent);
// Empties every text box of the window, inside frames too; lists, spin
// boxes and other controls keep their text.
void ClearTextBoxes(QWidget* window);

// The main window's exchanges, in its order, in place of the list (the text
// is the caller's to preset).
void FillExchangeCombo(const Session& s, QComboBox* box);
// Appended to the list, ordered by code: the branch codes, and the group
// clients of the client master.
void FillBranchCombo(const Session& s, QComboBox* box);
void FillGroupClientCombo(const Session& s, QComboBox* box);

// Type-ahead for an editable list, from its textEdited signal: completes the
// typed text with the first item that begins with it (letter case ignored)
// and selects the completed part, so further typing replaces it.
void AutoCompleteCombo(QComboBox* box);

// Enter in the field moves the focus on as Tab would.
void EnterMovesOn(QWidget* field);

}  // namespace velto
