#include "dpclienthelp.h"

#include "clients/DepositoryParticipants.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/grids/Grid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::clients {

dpclienthelp::dpclienthelp(Session& session, QWidget* parent)
    : PickList({QStringLiteral("DP ID"), QStringLiteral("DP Name")}, {1500, 3000}, parent), session_(session) {
    setObjectName(QStringLiteral("dpclienthelp"));
    setWindowTitle(QStringLiteral("DP Client Help"));
    pickOnAnyColumn();

    Text1 = ui::textBox(this, 35);
    UpperCaseBox(Text1);
    cmdExit = ui::button(QStringLiteral("&Exit"), this);
    connect(Text1, &QLineEdit::textChanged, this, &dpclienthelp::Text1_Change);
    connect(cmdExit, &QPushButton::clicked, this, &dpclienthelp::reject);

    auto* filter = new QHBoxLayout;
    filter->addWidget(new QLabel(QStringLiteral("DP Name"), this));
    filter->addWidget(Text1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filter);
    layout->addWidget(grid());
    layout->addWidget(cmdExit, 0, Qt::AlignRight);
    resize(420, 360);
}

// The caller sets the exchange after making the window; the list follows it.
void dpclienthelp::showEvent(QShowEvent* event) {
    PickList::showEvent(event);
    Text1_Change();
}

void dpclienthelp::Text1_Change() {
    ui::guard([&] {
        rows_ = DepositoryParticipants(session_).list(v_exchange, Text1->text());
        list(static_cast<int>(rows_.size()));
        for (int r = 1; r <= rows_.size(); ++r) {
            grid()->setText(r, CodeColumn, rows_[r - 1].code);
            grid()->setText(r, NameColumn, rows_[r - 1].name);
        }
    });
}

void dpclienthelp::take(int index) {
    v_code = rows_[index].code;
    v_Name = rows_[index].name;
}

void dpclienthelp::clearResults() {
    v_code.clear();
    v_Name.clear();
}

}  // namespace velto::clients
