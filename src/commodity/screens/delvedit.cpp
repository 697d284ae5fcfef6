/*
 * Lists the deliveries of one exchange and date, lets the user mark some, and has the marked ones
 * deleted. View fills the grid through showdata, "&Delete" moves a row's control number into
 * Combo1 and takes the row out of the grid, and only "&Save" passes the collected numbers to
 * HandEntryDeletion. Combo1 is thus the list of pending deletions, and the database is not changed
 * before Save is confirmed.
 */
#include "delvedit.h"

#include "commodity/delivery/HandEntryDeletion.h"
#include "common/DateText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Files.h"
#include "platform/grids/Grid.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velto::commodity {

namespace {

// The grid's last column, given width 0: it carries the control number by which Command1_Click
// identifies an entry. The grid's column count and the loop over the widths both follow from this
// constant.
constexpr int kControlNo = 9;

}  // namespace

delvedit::delvedit(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("delvedit"));
    setWindowTitle(QStringLiteral("Delivery Delete"));
    Combo2 = new QComboBox(this);
    Text1 = new QLineEdit(this);
    Text1->setMaxLength(10);
    onLostFocus(Text1, [this] { CheckDateBox(Text1); });
    Option1 = new QRadioButton(QStringLiteral("Delivered (Recived from Client)"), this);
    Option2 = new QRadioButton(QStringLiteral("Recieved (Delivered to Client)"), this);
    Grid1 = new grid::Grid(this);
    Grid1->setCols(kControlNo + 1);
    Grid1->setRows(1);
    const QStringList headings{QString(),
                               QStringLiteral("Client Code"),
                               QStringLiteral("Delv/Recv NO"),
                               QStringLiteral("Symbol"),
                               QStringLiteral("Delv./Recv QTY"),
                               QStringLiteral("Bal.Qty"),
                               QStringLiteral("Delv.Price"),
                               QStringLiteral("Delv. Value"),
                               QStringLiteral("Expiry Date")};
    const int widths[] = {30, 100, 80, 100, 70, 70, 100, 100, 70, 0};
    for (int col = 0; col <= kControlNo; ++col) {
        // There are nine headings for ten columns; the size test keeps column 9, which has none,
        // from reading past the list.
        if (col > 0 && col < headings.size())
            Grid1->setText(0, col, headings[col]);
        Grid1->setColWidth(col, widths[col]);
    }
    Combo1 = new QComboBox(this);
    Command1 = ui::button(QStringLiteral("&Delete"), this);
    Command3 = ui::button(QStringLiteral("&Save"), this);
    Command4 = ui::button(QStringLiteral("&View"), this);
    Command2 = ui::button(QStringLiteral("&Exit"), this);
    connect(Command1, &QPushButton::clicked, this, &delvedit::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &delvedit::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &delvedit::Command4_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::close);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Exchange"), Combo2);
    fields->addRow(QStringLiteral("Delivery Date"), Text1);
    auto* options = new QHBoxLayout;
    options->addWidget(Option1);
    options->addWidget(Option2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Combo1);
    buttons->addStretch();
    for (QPushButton* b : {Command1, Command3, Command4, Command2})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(options);
    layout->addWidget(Grid1, 1);
    layout->addLayout(buttons);
    resize(720, 420);
    ui::guard([this] { Form_Load(); });
}

void delvedit::Form_Load() {
    FillExchangeCombo(session_, Combo2);
    // The box is not editable, so this selects a matching entry and changes nothing when the list
    // has none.
    Combo2->setCurrentText(session_.currentExchange);
    Text1->setText(GetServerDate(session_).toString(QStringLiteral("dd-MM-yyyy")));
    Option1->setChecked(true);
}

void delvedit::showdata() {
    const QDate day = files::readDate(Text1->text(), files::DateForm::DdMmYyyy).valueOr({});
    // Cuts the grid back to its heading row, so the rows appended below replace the earlier list.
    Grid1->setRows(1);
    const bool received = Option1->isChecked();
    QList<QStringList> rows;
    // The numbers passed to q below are positions in this column list, counted from 0: 3 is
    // DELVQTY, 4 is RECVQTY and 10 is CONTROLNO. A column added anywhere but at the end shifts
    // them.
    auto q = session_.db().query(
        QStringLiteral("SELECT CLIENTCODE, DELVRECVNO, SYMBOL, DELVQTY, RECVQTY, BALQTY, DELVPRICE, DELV_VALUE, "
                       "RECV_VALUE, EXPDATE, CONTROLNO FROM %1 WHERE REPORTDATE = ? AND EXCHANGE = ? AND "
                       "RECORDTYPE = 'M' ORDER BY CONTROLNO")
            .arg(session_.table(tables::CODELIVERY)),
        {day, Combo2->currentText()});
    // Fifteen significant digits keep a large control number whole: 1234567 stays "1234567", where
    // the default six would give "1.23457e+06". Save turns that text back into a number, so lost
    // digits would name another entry.
    const auto number = [](double v) { return QString::number(v, 'g', 15); };
    while (q.next()) {
        const double quantity = q.number(received ? 4 : 3);
        // The query returns both directions; a zero in the chosen direction's quantity is what
        // leaves an entry out of the list.
        if (quantity == 0)
            continue;
        rows << QStringList{q.text(0),
                            q.text(1),
                            q.text(2),
                            number(quantity),
                            number(q.number(5)),
                            number(q.number(6)),
                            number(q.number(received ? 7 : 8)),
                            q.date(9).toString(QStringLiteral("dd-MM-yyyy")),
                            number(q.number(10))};
    }
    Grid1->appendRows(rows);
}

void delvedit::Command4_Click() {
    ui::guard([this] {
        // Marks from the previous list are dropped, even when an empty date means that nothing is
        // read.
        Combo1->clear();
        if (!Text1->text().isEmpty())
            showdata();
    });
}

void delvedit::Command1_Click() {
    ui::guard([this] {
        const int row = Grid1->row();
        // Row 0 is the heading row, and a row without a control number has nothing to delete by.
        if (row < 1 || Grid1->text(row, kControlNo).isEmpty())
            return;
        // The number has to be copied first, since after removeRows the same index means another
        // row.
        Combo1->addItem(Grid1->text(row, kControlNo));
        Grid1->removeRows(row);
    });
}

void delvedit::Command3_Click() {
    ui::guard([this] {
        // With nothing marked, neither the question nor the deletion is reached.
        if (Combo1->count() == 0)
            return;
        if (ui::dialogs().message({QStringLiteral("Message"), QStringLiteral("Are You Sure To Save Transactions"),
                                   ui::Icon::Question, ui::Buttons::YesNo},
                                  this) != ui::Answer::Yes)
            return;
        // The marks exist only as the combo box's item texts, so they are turned back into numbers
        // here.
        QList<double> marked;
        for (int i = 0; i < Combo1->count(); ++i)
            marked << Combo1->itemText(i).toDouble();
        const RunResult r =
            HandEntryDeletion::remove(session_, Combo2->currentText(),
                                      files::readDate(Text1->text(), files::DateForm::DdMmYyyy).valueOr({}), marked);
        if (!r.message.text.isEmpty())
            ui::dialogs().message(r.message, this);
    });
}

}  // namespace velto::commodity
