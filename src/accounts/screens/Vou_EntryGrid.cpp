// The line grid of "Voucher Entry": how a line is typed, in a fixed order
// per voucher type, and what accepting an account shows.
#include "Vou_Entry.h"

#include "accounts/ChequeBook.h"
#include "accounts/VoucherAccount.h"
#include "accounts/VoucherAmounts.h"
#include "common/Lookups.h"
#include "common/screens/ScreenKit.h"
#include "common/screens/clienthelp.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Files.h"
#include "platform/format/Format.h"
#include "platform/grids/Grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

namespace velto::accounts {

namespace {
// Shared form of the screen's notices: an information icon and no question, so a caller carries on
// once it returns.
void warn(QWidget* parent, const QString& title, const QString& text) {
    ui::dialogs().message(ui::Message{title, text, ui::Icon::Information}, parent);
}
}  // namespace

// The form is the timer's context object, so a move still pending when the form is destroyed is
// dropped. leaveCell pairs this with cancel = true: the grid's own move is refused and this one
// takes its place.
void Vou_Entry::moveTo(int row, int col) {
    // After the grid has finished the move it is in.
    QTimer::singleShot(0, this, [this, row, col] { Grid1->setCurrent(row, col); });
}

// Runs as the cell (row, col) is left for (newRow, newCol), and decides where the cursor really
// goes. Each column's branch either lets the grid's move stand or sets cancel and queues its own
// with moveTo. Row 0 is the heading and is ignored.
void Vou_Entry::leaveCell(int row, int col, int newRow, int newCol, bool& cancel) {
    if (row < 1)
        return;
    // Keeps a spare line below the one being left, so that row + 1 exists for the steps further
    // down. With 10 rows, leaving row 9 makes 11.
    if (row == Grid1->rows() - 1)
        Grid1->setRows(Grid1->rows() + 1);
    // Straight down from a code into a line the entry has not opened.
    if (col == Code && newCol == Code && newRow == row + 1 && Grid1->cellReadOnly(newRow, Code)) {
        cancel = true;
        return;
    }
    const auto t = type();
    // The step from Code to Name is what accepts an account. acceptCode queues the move on to
    // Narration itself; a code it does not find queues nothing, and because cancel is already set
    // the cursor stays on Code.
    if (col == Code && newCol == Name) {
        cancel = true;
        ui::guard([&] { acceptCode(row); });
        return;
    }
    // Going back from Narration lands on Code, since Name is not a stop in the typing order. Going
    // forward, a voucher type outside the bank book skips BankAccount and lands on Cheque.
    if (col == Narration) {
        lastNarration_ = Grid1->text(row, Narration);
        if (newCol == Name) {
            cancel = true;
            moveTo(row, Code);
        } else if (newCol == BankAccount && t && t->book != Book::Bank) {
            cancel = true;
            moveTo(row, Cheque);
        }
        // A bank payment line gets the next free cheque number while its cheque cell is empty or
        // "0"; a number already typed is kept. The number is also remembered in lastChequeNo_,
        // from which the next search starts and against which leaveCheque compares.
        const QString cheque = Grid1->text(row, Cheque).trimmed();
        if (t && t->code == QLatin1String("BPV") && !bankcode.isEmpty() && Check2->isChecked() &&
            (cheque.isEmpty() || cheque == QLatin1String("0")))
            ui::guard([&] {
                lastChequeNo_ = ChequeBook(session_, bankcode).nextFree(lastChequeNo_);
                Grid1->setText(row, Cheque, QString::number(lastChequeNo_));
            });
        return;
    }
    // This check warns but does not cancel the move. An empty account number is not looked up.
    if (col == BankAccount && t && t->code == QLatin1String("BRV")) {
        const QString accountNo = Grid1->text(row, BankAccount).trimmed();
        ui::guard([&] {
            if (!accountNo.isEmpty() && !clientsBankName(session_, Grid1->text(row, Code), accountNo))
                warn(this, QStringLiteral("Validate"), QStringLiteral("A/c No Does not Belong to this Client!"));
        });
        return;
    }
    // A receipt is typed on the credit side, so stepping from Cheque into Debit is turned into a
    // move to Credit.
    if (col == Cheque) {
        leaveCheque(row);
        if (t && t->isReceipt() && newCol == Debit) {
            cancel = true;
            moveTo(row, Credit);
        }
        return;
    }
    if (col == Debit || col == Credit) {
        // A grouped amount is shown plain, so that the totals and the
        // save read the amount that was typed.
        const QString text = Grid1->text(row, col).trimmed();
        // Text that cannot be read as an amount stays as typed, and an empty cell stays empty.
        // "1,250.5" becomes "1250.50".
        if (const auto paise = paiseOf(text); paise && !text.isEmpty())
            Grid1->setText(row, col, QString::number(amountOf(*paise), 'f', 2));
        totaldrcr();
        if (!t)
            return;
        const bool debit = Grid1->number(row, Debit) != 0, credit = Grid1->number(row, Credit) != 0;
        // On a payment, a debit of 500 in row 3 opens row 4 and puts the cursor on its Code.
        // Without a debit the cursor returns to Debit in row 3.
        if (t->isPayment() && newCol == col + 1) {
            cancel = true;
            if (debit)
                openRow(row + 1);
            moveTo(debit ? row + 1 : row, debit ? Code : Debit);
        } else if (t->isReceipt() && newRow == row + 1 && !credit) {
            // A receipt line cannot be left downwards until it has a credit.
            cancel = true;
            moveTo(row, Credit);
        } else if (t->isJournal() && col == Debit && debit && newCol == Credit) {
            // A journal line with a debit is complete, so Credit is skipped and the next line
            // opened. Without a debit the move into Credit stands and the credit can be typed.
            cancel = true;
            openRow(row + 1);
            moveTo(row + 1, Code);
        } else if ((t->isReceipt() || (t->isJournal() && credit)) && newCol == Code) {
            // Here the grid's own move to Code stands; the line only has to be opened for typing
            // first.
            openRow(newRow);
        }
    }
}

// Looks up the typed code and fills the line and the boxes around the grid from the account found.
// An empty or unknown code returns before anything is written.
void Vou_Entry::acceptCode(int row) {
    const QString code = Grid1->text(row, Code).trimmed().toUpper();
    // A voucher date that cannot be read is passed on as a null date, and the lookup still runs.
    const files::Parsed<QDate> day = files::readDate(Text6->text(), files::DateForm::DdMmYyyy);
    const auto account =
        code.isEmpty() ? std::nullopt : lineAccount(session_, code, Combo6->currentText(), day ? *day : QDate());
    if (!account)
        return;
    Grid1->setText(row, Code, code);
    Grid1->setText(row, Name, account->name);
    if (account->newAccount)
        warn(this, QStringLiteral("Alert"), QStringLiteral("New Account Please Check Clientmaster"));
    Text1->setText(QString::number(account->balance, 'f', 2));
    const auto t = type();
    Text7->setText(account->primaryAccountNo);
    Text8->setText(account->primaryBankName);
    // A client without bank accounts leaves the line's list as it was.
    if (!account->bankAccounts.isEmpty())
        Grid1->setCellList(row, BankAccount, account->bankAccounts);
    // On the bank book the client's primary account replaces whatever the line's BankAccount held.
    // The narration below is gentler: a default goes in only where the cell is empty.
    if (t && t->book == Book::Bank && !account->primaryAccountNo.isEmpty())
        Grid1->setText(row, BankAccount, account->primaryAccountNo);
    if (Grid1->text(row, Narration).isEmpty() && t)
        Grid1->setText(row, Narration, t->defaultNarration());
    moveTo(row, Narration);
}

// Two separate checks: a number other than the last one given out brings a warning, and a number
// already in the voucher table brings a question. A lastChequeNo_ of 0 means none was given out,
// so the first check is skipped.
void Vou_Entry::leaveCheque(int row) {
    const QString cheque = Grid1->text(row, Cheque).trimmed();
    if (lastChequeNo_ != 0 && !cheque.isEmpty() && cheque != QString::number(lastChequeNo_))
        warn(this, QStringLiteral("Validate"), QStringLiteral("Cheque No. Does not Belong to this Bank!"));
    const auto t = type();
    bool digits = false;
    const qint64 number = cheque.toLongLong(&digits);
    // Journals, text that is not a number, zero and anything under three characters are not looked
    // up. "12" is skipped, while "0012" is searched as 12.
    if (!t || t->isJournal() || !digits || cheque.size() < 3 || number == 0)
        return;
    ui::guard([&] {
        const auto used =
            session_.db().queryRow(QStringLiteral("SELECT CLIENTCODE, VOUDATE, DEBIT, CREDIT FROM %1 WHERE CHQNO = ?")
                                       .arg(session_.table(tables::VOUFILE)),
                                   {number});
        if (!used)
            return;
        // A voucher line carries one side, so a zero debit means the amount is in the credit.
        const double amount = used->number(2) == 0 ? used->number(3) : used->number(2);
        const QString question = QStringLiteral("Voucher Already Entered for this Cheque No(") + used->text(0) +
                                 QStringLiteral(" : ") + used->date(1).toString(QStringLiteral("dd-MM-yyyy")) +
                                 QStringLiteral(" : ") + format::plainForm(amount) + QLatin1Char(')');
        if (ui::dialogs().message(ui::Message{QStringLiteral("Proceed"), question, ui::Icon::None, ui::Buttons::YesNo},
                                  this) != ui::Answer::Yes)
            moveTo(row, Cheque);
    });
}

// Keeps a line one-sided: a non-zero amount in Debit or Credit sets the other to 0. That zero
// cannot bounce back, because a change to zero returns before writing.
void Vou_Entry::cellChanged(int row, int col) {
    if (col == BankAccount) {
        ui::guard([&] { pickBankAccount(row); });
        return;
    }
    if ((col != Debit && col != Credit) || Grid1->number(row, col) == 0)
        return;
    Grid1->setText(row, col == Debit ? Credit : Debit, QStringLiteral("0"));
}

// The bank of an account picked from the line's list; one the client does
// not hold leaves the account number shown as it was.
void Vou_Entry::pickBankAccount(int row) {
    const QString accountNo = Grid1->text(row, BankAccount);
    const std::optional<QString> bank = clientsBankName(session_, Grid1->text(row, Code), accountNo);
    // No value means the client does not hold the account; an empty name means it is held with no
    // bank recorded, and then Text8 keeps its text.
    if (!bank) {
        Text8->clear();
        return;
    }
    if (!accountNo.isEmpty())
        Text7->setText(accountNo);
    if (!bank->isEmpty())
        Text8->setText(*bank);
}

void Vou_Entry::clientHelp() {
    ui::guard([this] {
        clienthelp help(session_, this);
        ui::runModal(help);
        if (help.v_client.isEmpty())
            return;
        const int row = std::max(1, Grid1->row());
        Grid1->setText(row, Code, help.v_client);
        Grid1->setText(row, Name, help.v_clname);
    });
}

}  // namespace velto::accounts
