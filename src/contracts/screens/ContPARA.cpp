/*
 * Loads the contract note parameters of one exchange into text boxes and saves them back to that
 * same exchange. A table pairs each single-line box with its column, and the boxes map, keyed by
 * column, carries the values in both directions. The corporate office address sits outside the
 * table because it needs a multi-line box, so building, loading and gathering each handle it
 * separately. The exchange is copied when the dialog opens, so a later change of the session's
 * exchange does not redirect a save.
 */
#include "ContPARA.h"

#include "common/ColumnLimits.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::contracts {

namespace {

// The boxes from top to bottom: name, caption, column.
struct Field {
    const char *name, *caption, *column;
};
// The order here is the order on the screen, not that of the box numbers: the address runs Text8,
// Text7, Text6. An empty caption continues the row above. The column text is also the key under
// which a value is loaded and saved, so a new row here is enough to add a parameter to this
// dialog.
const Field kFields[] = {
    {"Text1", "Authorised Signatory 1", "AUTHSIGN1"},
    {"Text2", "Authorised Signatory 2", "AUTHSIGN2"},
    {"Text3", "Authorised Signatory 3", "AUTHSIGN3"},
    {"Text4", "Authorised Signatory 4", "AUTHSIGN4"},
    {"Text8", "Address", "CONTADD1"},
    {"Text7", "", "CONTADD2"},
    {"Text6", "", "CONTADD3"},
    {"Text9", "Email", "EMAIL"},
    {"Text12", "Corpondence Address", "CORPADD1"},
    {"Text11", "", "CORPADD2"},
    {"Text10", "", "CORPADD3"},
    {"Text13", "PAN No", "PANNO"},
    {"Text5", "PLACE", "PLACE"},
    {"Text14", "Grievance Email", "GREV_EMAIL"},
    {"Text15", "Compliance officer Name", "COMP_OFF_NAME"},
    {"Text16", "Compliance officer Cont. No.", "COMP_OFF_CONT_NO"},
    {"Text17", "Compliance officer Email", "COMP_OFF_EMAIL"},
};

}  // namespace

ContPARA::ContPARA(Session& session, QWidget* parent)
    : QDialog(parent), session_(session), exchange_(session.currentExchange) {
    setObjectName(QStringLiteral("ContPARA"));
    setWindowTitle(QStringLiteral("Contract Note Parameters"));
    auto* fields = new QFormLayout;
    ui::guard([&] {
        const ColumnLimits limits(session_, tables::CUPARA);
        for (const Field& f : kFields) {
            QLineEdit* box = ui::textBox(this, limits.width(QLatin1String(f.column)));
            box->setObjectName(QLatin1String(f.name));
            boxes.insert(QLatin1String(f.column), box);
            fields->addRow(QLatin1String(f.caption), box);
        }
        Text18 = new QPlainTextEdit(this);
        Text18->setObjectName(QStringLiteral("Text18"));
        const int width = limits.width(QStringLiteral("CORPORATE_OFFICE"));
        // QPlainTextEdit has no maximum length, so the text is cut after the change. With a width
        // of 5, "abcdef" becomes "abcde"; setPlainText raises textChanged again, but the text is
        // then no longer than the width and the second call does nothing. A width of 0 or less
        // means no limit.
        connect(Text18, &QPlainTextEdit::textChanged, this, [this, width] {
            if (width > 0 && Text18->toPlainText().size() > width)
                Text18->setPlainText(Text18->toPlainText().left(width));
        });
        fields->addRow(QStringLiteral("Corporate Office Address"), Text18);
        // Loading comes after the boxes exist and the limit is connected, so a stored address that
        // is too long is cut too. A column without a loaded value leaves its box blank.
        const NoteParameters loaded = ContractNoteParameters(session_).load(exchange_);
        for (auto it = boxes.cbegin(); it != boxes.cend(); ++it)
            it.value()->setText(loaded.values.value(it.key()));
        Text18->setPlainText(loaded.values.value(QStringLiteral("CORPORATE_OFFICE")));
    });
    Command1 = ui::button(QStringLiteral("SAVE(F9)"), this);
    Command2 = ui::button(QStringLiteral("EXIT(ESC)"), this);
    connect(Command1, &QPushButton::clicked, this, &ContPARA::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &ContPARA::Command2_Click);
    auto* menu = new QMenuBar(this);
    auto* options = menu->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("Save"), Qt::Key_F9, this, &ContPARA::Command1_Click);
    options->addAction(QStringLiteral("Exit"), this, &ContPARA::Command2_Click);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu);
    layout->addLayout(fields);
    layout->addLayout(buttons);
}

NoteParameters ContPARA::parameters() const {
    NoteParameters p;
    p.exchange = exchange_;
    // Texts go out as typed, without trimming, and blank boxes are included, so a cleared box
    // reaches the save as an empty value.
    for (auto it = boxes.cbegin(); it != boxes.cend(); ++it)
        p.values.insert(it.key(), it.value()->text());
    p.values.insert(QStringLiteral("CORPORATE_OFFICE"), Text18->toPlainText());
    return p;
}

void ContPARA::Command1_Click() {
    // The message that save returns is shown whether it reports success or refusal, and the dialog
    // stays open in both cases.
    ui::guard([this] { ui::dialogs().message(ContractNoteParameters(session_).save(parameters()).message, this); });
}

void ContPARA::Command2_Click() { close(); }

}  // namespace velto::contracts
