/*
 * Gives the entry screens their shared field behaviour: checks for dates, numbers and amounts,
 * reactions to focus and Enter, letter case, and the filling and completing of lists. Behaviour
 * that must last is attached as a small QObject, an event filter or a validator, whose parent is
 * the field, so Qt deletes it together with the field. Checks are meant to be called from such
 * handlers or by the screen itself, and they report a refusal to the user before they return.
 */
#include "FormHelpers.h"

#include "common/AmountText.h"
#include "common/DateText.h"
#include "common/Parameters.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextEdit>
#include <QValidator>

namespace velto {

namespace {

// The rule shared by date boxes and date lists: normalise, refuse what is no
// date, and bring the user back with the text selected to be typed over.
void checkDateEdit(QLineEdit* edit, QWidget* focus) {
    // The normalised text is written back only when it differs, so a date already in normal form
    // causes no change signal and keeps its cursor position.
    const QString text = normaliseDateText(edit->text());
    if (text != edit->text())
        edit->setText(text);
    if (text.isEmpty() || readDateText(text).isValid())
        return;
    ui::messageBox(ui::applicationTitle(), QStringLiteral("Invalid Date"), ui::Icon::None, ui::Buttons::Ok, focus);
    // The text to select and the widget to focus are separate parameters because a combo box keeps
    // its text in an inner line edit, while the focus goes to the combo box itself.
    edit->selectAll();
    focus->setFocus();
}

// Adds to what the list already holds and reads just the first column, so filling a list twice
// without clearing it gives every entry twice.
void appendRows(const Session& s, QComboBox* box, const QString& sql) {
    auto q = s.db().query(sql);
    while (q.next())
        box->addItem(q.text(0));
}

// Runs a callback on one kind of focus event of one field. As an event filter it acts before the
// field handles the event itself, and it returns false so that the field still receives it.
class FocusHandler : public QObject {
public:
    FocusHandler(QWidget* field, QEvent::Type type, std::function<void()> handler)
        : QObject(field), type_(type), handler_(std::move(handler)) {
        field->installEventFilter(this);
    }

protected:
    // A field of a window that was shown and closed loses its focus when
    // the window is destroyed: the user did not leave it, and the handler
    // would run on a window half destroyed.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_ && !windowClosed()) {
            // The cast holds because onGotFocus and onLostFocus create this object with FocusIn or
            // FocusOut, and both arrive as QFocusEvent.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                handler_();
        }
        return false;
    }

private:
    bool windowClosed() const {
        const auto* field = static_cast<const QWidget*>(parent());
        // Being invisible is not enough: a field is also invisible before its window is first
        // shown. The attribute is set once the window has been shown or hidden explicitly, which
        // tells the two cases apart.
        return field->window()->testAttribute(Qt::WA_WState_ExplicitShowHide) && !field->isVisible();
    }

    QEvent::Type type_;
    std::function<void()> handler_;
};

// Swallows Enter after turning it into Tab; if the key went on, a dialog would also press its
// default button.
class EnterMovesFocus : public QObject {
public:
    explicit EnterMovesFocus(QWidget* field) : QObject(field) { field->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // The Tab sent to the field passes through this same filter, which lets it go by because
        // it is not Enter, so there is no endless loop.
        EnterToTab(static_cast<QWidget*>(watched)->window(), key);
        return true;
    }
};

// Changes the letter case of the text in place, so that each keystroke
// changes the text once.
class LetterCase : public QValidator {
public:
    LetterCase(bool upper, QObject* parent) : QValidator(parent), upper_(upper) {}
    State validate(QString& input, int&) const override {
        // The validator rewrites the text through the reference and accepts whatever results, so
        // it refuses no input.
        input = upper_ ? input.toUpper() : input.toLower();
        return Acceptable;
    }

private:
    bool upper_;
};

// A line edit that belongs to a list or a spin box is part of that control.
bool isTextBox(const QLineEdit* edit) {
    const QWidget* parent = edit->parentWidget();
    return !qobject_cast<const QComboBox*>(parent) && !qobject_cast<const QAbstractSpinBox*>(parent);
}

}  // namespace

void CheckDateBox(QLineEdit* box) { checkDateEdit(box, box); }

void CheckDateCombo(QComboBox* box) {
    if (box->lineEdit())
        checkDateEdit(box->lineEdit(), box);
}

namespace {

bool holdsNumberOrNothing(const QLineEdit* box) {
    // Accepts "-1.5e3", "5." and ".5" with blanks around them, but not "." or "1,500". A box of
    // blanks alone is not empty and fails the pattern, whereas CheckAmountBox trims first and lets
    // it pass.
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?\\s*$"));
    return box->text().isEmpty() || number.match(box->text()).hasMatch();
}

}  // namespace

bool CheckNumericBox(QLineEdit* box) {
    if (holdsNumberOrNothing(box))
        return true;
    ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid value!"), box);
    return false;
}

bool CheckNumericBox(QLineEdit* box, const QString& refusal) {
    if (holdsNumberOrNothing(box))
        return true;
    ui::dialogs().message({QStringLiteral("Validate"), refusal, ui::Icon::Warning, ui::Buttons::Ok}, box);
    box->setFocus();
    return false;
}

QString ChooseImportFile(const Session& s, const QString& exchange, const QString& title, const QString& filter,
                         QWidget* parent) {
    QString folder;
    // Without the parameters (an exchange with no row, a lost connection)
    // the chooser still opens, in the user's last folder.
    ui::guard([&] { folder = GetImportFolder(s, exchange); });
    return ui::dialogs().openFile(title, folder, filter, parent);
}

bool CheckAmountBox(QLineEdit* box) {
    if (box->text().trimmed().isEmpty() || readAmount(box->text()))
        return true;
    ui::inform(QStringLiteral("Validate"), QStringLiteral("Invalid value!"), box);
    return false;
}

// Each call adds another handler to the field; it does not replace an earlier one.
void onGotFocus(QWidget* field, std::function<void()> handler) {
    new FocusHandler(field, QEvent::FocusIn, std::move(handler));
}

void onLostFocus(QWidget* field, std::function<void()> handler) {
    new FocusHandler(field, QEvent::FocusOut, std::move(handler));
}

bool isEnterKey(int key) {
    constexpr int kCarriageReturn = 13;  // the character code handlers may pass instead
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == kCarriageReturn;
}

void EnterToTab(QWidget* window, int key) {
    if (!isEnterKey(key))
        return;
    // The key goes to the widget that has the focus within the window, or to the window itself
    // when none has. sendEvent delivers it before returning, so the event can live on the stack.
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(target, &tab);
}

void SelectAllText(QLineEdit* box) { box->selectAll(); }

// A line edit has one validator, so this takes the place of any set before, including that of
// LowerCaseBox.
void UpperCaseBox(QLineEdit* box) { box->setValidator(new LetterCase(true, box)); }

void LowerCaseBox(QLineEdit* box) { box->setValidator(new LetterCase(false, box)); }

QLineEdit* newPasswordBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    return box;
}

void ClearTextBoxes(QWidget* window) {
    // The search also finds the inner line edits of combo boxes and spin boxes, which isTextBox
    // leaves out.
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
        if (isTextBox(edit))
            edit->clear();
    for (QTextEdit* edit : window->findChildren<QTextEdit*>())
        edit->clear();
    // QPlainTextEdit does not derive from QTextEdit, so the loop above misses it.
    for (QPlainTextEdit* edit : window->findChildren<QPlainTextEdit*>())
        edit->clear();
}

void FillExchangeCombo(const Session& s, QComboBox* box) {
    box->clear();
    box->addItems(s.exchanges);
}

void FillBranchCombo(const Session& s, QComboBox* box) {
    appendRows(
        s, box,
        QStringLiteral("SELECT CODE FROM %1 WHERE CODE IS NOT NULL ORDER BY CODE").arg(s.table(tables::BRANCHMST)));
}

void FillGroupClientCombo(const Session& s, QComboBox* box) {
    appendRows(s, box,
               QStringLiteral("SELECT DISTINCT GROUPCLIENT FROM %1 WHERE GROUPCLIENT IS NOT NULL ORDER BY GROUPCLIENT")
                   .arg(s.table(tables::CUPARTYMST)));
}

void AutoCompleteCombo(QComboBox* box) {
    QLineEdit* edit = box->lineEdit();
    // An empty text is a prefix of every item; without this return, emptying the box would fill in
    // the first one.
    if (!edit || edit->text().isEmpty())
        return;
    const QString typed = edit->text();
    for (int i = 0; i < box->count(); ++i) {
        const QString item = box->itemText(i);
        if (!item.startsWith(typed, Qt::CaseInsensitive))
            continue;
        const int caret = edit->cursorPosition();
        // setText does not emit textEdited, so the completion does not call itself. With "ab"
        // typed and "ABCD" found, the selection starts at 4 with length 2 - 4 = -2: "CD" is
        // selected and the caret is back at 2.
        edit->setText(item);
        // Selected backwards so that the caret stays where the typing goes on.
        edit->setSelection(static_cast<int>(item.size()), caret - static_cast<int>(item.size()));
        return;
    }
}

void EnterMovesOn(QWidget* field) { new EnterMovesFocus(field); }

}  // namespace velto
