#include "FrmBouncmail.h"

#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "mail/BounceCheck.h"
#include "mail/BounceClassifier.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/grids/Grid.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::mail {

namespace {

const QStringList kHeadings{QStringLiteral("Date"), QStringLiteral("Bounce Address"), QStringLiteral("Mail Address"),
                            QStringLiteral("Subject"), QStringLiteral("Bounce Type")};

void refuse(const char* text, QWidget* parent) {
    ui::messageBox(QStringLiteral("Validate"), QString::fromLatin1(text), ui::Icon::Warning, ui::Buttons::Ok, parent);
}

}  // namespace

FrmBouncmail::FrmBouncmail(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("FrmBouncmail"));
    setWindowTitle(QStringLiteral("Check Bounce Mails"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    Text1 = ui::textBox(this, 25);
    Text2 = ui::textBox(this, 40);
    Text3 = newPasswordBox(this);
    Text4 = ui::textBox(this, 5);
    Text6 = ui::textBox(this, 1);
    form->addRow(QStringLiteral("POP3 Mail Host"), Text1);
    form->addRow(QStringLiteral("POP3 User"), Text2);
    form->addRow(QStringLiteral("POP3 Password"), Text3);
    form->addRow(QStringLiteral("POP3 Port"), Text4);
    form->addRow(QStringLiteral("SSL"), Text6);
    layout->addLayout(form);
    Grid1 = new grid::Grid(this);
    layout->addWidget(Grid1, 1);
    Command1 = ui::button(QStringLiteral("Check Bounce"), this);
    Command2 = ui::button(QStringLiteral("Exit"), this);
    layout->addLayout(ui::inRow({Command1, Command2}));
    connect(Command1, &QPushButton::clicked, this, [this] { ui::guard([this] { Check_Bounce(); }); });
    connect(Command2, &QPushButton::clicked, this, &QDialog::close);
    Form_Load();
}

void FrmBouncmail::Form_Load() {
    Grid1->setCols(6);
    Grid1->setRows(1);
    Grid1->setColWidth(0, 0);
    for (int c = 0; c < kHeadings.size(); ++c)
        Grid1->setText(0, c + 1, kHeadings[c]);
    ui::guard([this] {
        if (!GET_POP3()) {
            for (QLineEdit* box : {Text1, Text2, Text3, Text4, Text6})
                box->clear();
            refuse("POP3 Setting Not Configured", this);
        }
    });
}

bool FrmBouncmail::GET_POP3() {
    const auto boxes = pop3Settings(session_);
    if (!boxes) {
        refuse("POP3 Setting Not Completed", this);
        return false;
    }
    Text1->setText(boxes->host);
    Text2->setText(boxes->user);
    Text3->setText(boxes->password);
    Text4->setText(boxes->port);
    Text6->setText(boxes->ssl);
    return true;
}

QString FrmBouncmail::BOUNCE_TYPE(int Bounceno) { return bounceTypeText(Bounceno); }

void FrmBouncmail::Check_Bounce() {
    Grid1->setRows(1);
    const Pop3Account account =
        pop3Account({Text1->text(), Text2->text(), Text3->text(), Text4->text(), Text6->text()});
    const BounceCheckResult result = readBounces(account, [](int done, int count) {
        ui::dialogs().progress(QStringLiteral("Reading mail %1 of %2").arg(done).arg(count));
    });
    ui::dialogs().progress(QString());
    if (!result.read) {
        ui::messageBox(QString(), result.read.error, ui::Icon::None, ui::Buttons::Ok, this);
        return;
    }
    // The bounces, and one empty row after them.
    Grid1->setRows(int(result.bounces.size()) + 2);
    int row = 1;
    for (const BounceRow& b : result.bounces) {
        Grid1->setText(row, 1, b.when());
        Grid1->setText(row, 2, b.address);
        Grid1->setText(row, 3, b.sender);
        Grid1->setText(row, 4, b.subject);
        Grid1->setText(row, 5, b.type);
        ++row;
    }
    recordBounces(session_, result.bounces);
}

}  // namespace velto::mail
