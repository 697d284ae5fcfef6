#include "acgrouphelp.h"

#include "clients/ClientGroups.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/grids/Grid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::clients {

acgrouphelp::acgrouphelp(Session& session, QWidget* parent)
    : PickList({QStringLiteral("Group")}, {1000}, parent), session_(session) {
    setObjectName(QStringLiteral("acgrouphelp"));
    setWindowTitle(QStringLiteral("Account Group Help"));
    pickOnAnyColumn();

    txtSearch = ui::textBox(this, 20);
    UpperCaseBox(txtSearch);
    EnterMovesOn(txtSearch);
    cmdExit = ui::button(QStringLiteral("&Exit"), this);
    connect(txtSearch, &QLineEdit::textChanged, this, &acgrouphelp::txtSearch_Change);
    connect(cmdExit, &QPushButton::clicked, this, &acgrouphelp::reject);

    auto* search = new QHBoxLayout;
    search->addWidget(new QLabel(QStringLiteral("Group"), this));
    search->addWidget(txtSearch);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(search);
    layout->addWidget(grid());
    layout->addWidget(cmdExit, 0, Qt::AlignRight);
    resize(280, 360);
    txtSearch_Change();
}

void acgrouphelp::txtSearch_Change() {
    ui::guard([&] {
        ids_ = groupIds(session_, txtSearch->text());
        list(static_cast<int>(ids_.size()));
        for (int r = 1; r <= ids_.size(); ++r)
            grid()->setText(r, kPickColumn, ids_[r - 1]);
    });
}

void acgrouphelp::take(int index) { group = ids_[index]; }

}  // namespace velto::clients
