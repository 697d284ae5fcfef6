/*
 * Lets the user pick NCDEX's daily margin file and import it. Each time the window becomes active,
 * changeEvent has Form_Activate put the session's default path for today into Text1; the browse
 * button can replace it. Command1_Click passes that path and the "Pre Expiry" tick to
 * importNcdexDailyMargin, then turns the returned RunResult into a record count, a message and a
 * place for the focus.
 */
#include "margimp.h"

#include "common/screens/ScreenKit.h"
#include "margin/NcdexDailyMarginImport.h"
#include "platform/dialogs/Dialogs.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace velto::margin {

margimp::margimp(const Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("margimp"));
    setWindowTitle(QStringLiteral("Daily Margin Import"));
    Text1 = new QLineEdit(this);
    Command3 = new QToolButton(this);
    Command3->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    Command3->setToolTip(QStringLiteral("Browse the file"));
    Check1 = new QCheckBox(QStringLiteral("Pre Expiry"), this);
    Text2 = new QLineEdit(this);
    Text2->setReadOnly(true);
    Command1 = ui::button(QStringLiteral("&Import"), this);
    Command2 = ui::button(QStringLiteral("&Exit"), this);
    connect(Command1, &QPushButton::clicked, this, &margimp::Command1_Click);
    connect(Command3, &QToolButton::clicked, this, &margimp::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &QWidget::close);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("File Name"), ui::inRow({Text1, Command3}));
    form->addRow(Check1);
    form->addRow(QStringLiteral("Records"), Text2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(ui::inRow({Command1, Command2}));
    resize(520, 200);
}

void margimp::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // ActivationChange arrives when the window gains activation and also when it loses it;
    // isActiveWindow keeps only the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void margimp::Form_Activate() {
    ui::guard([this] { Text1->setText(defaultNcdexDailyMarginFile(session_, QDate::currentDate())); });
}

void margimp::Command3_Click() {
    const QString file = ui::dialogs().openFile(QStringLiteral("Open File To Import"), QString(),
                                                QStringLiteral("Comma Separated Files (*.TXT);;All Files (*.*)"), this);
    // A cancelled dialog gives an empty name, and the path already in the box then stays.
    if (!file.isEmpty())
        Text1->setText(file);
}

void margimp::Command1_Click() {
    ui::guard([this] {
        const RunResult result = importNcdexDailyMargin(session_, Text1->text(), Check1->isChecked());
        // A run that is not Done, or that is Done with 0 rows, leaves the count of the earlier run
        // in the box.
        if (result.outcome == Outcome::Done && result.rows > 0)
            Text2->setText(QString::number(result.rows));
        if (!result.message.text.isEmpty())
            ui::dialogs().message(result.message, this);
        // A refusal without bad lines sends the user back to the file name; one that lists bad
        // lines leaves the focus where it is.
        if (result.outcome == Outcome::Refused && result.badLines.isEmpty())
            Text1->setFocus();
    });
}

}  // namespace velto::margin
