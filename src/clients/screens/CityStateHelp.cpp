#include "CityStateHelp.h"

#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/dialogs/Twips.h"
#include "platform/grids/Grid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velto::clients {

namespace {

constexpr int kRowNumberTwips = 500;

}  // namespace

CityStateHelp::CityStateHelp(Session& session, QWidget* parent)
    : PickList({QStringLiteral("City"), QStringLiteral("State"), QStringLiteral("Code")}, {1950, 2850, 900}, parent),
      session_(session) {
    setObjectName(QStringLiteral("CityStateHelp"));
    setWindowTitle(QStringLiteral("City/State Help (MCX)"));
    Grid2 = grid();
    Grid2->setColWidth(0, ui::twips(kRowNumberTwips));
    pickOnDoubleClick();
    pickOnEnter();

    Text1 = new QLineEdit(this);
    UpperCaseBox(Text1);
    Command1 = ui::button(QStringLiteral("Close"), this);
    connect(Text1, &QLineEdit::textChanged, this, &CityStateHelp::citystateregister);
    connect(Command1, &QPushButton::clicked, this, &CityStateHelp::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Search"), this));
    top->addWidget(Text1);
    top->addStretch();
    top->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Grid2);
    resize(520, 420);
    citystateregister();
}

void CityStateHelp::citystateregister() {
    ui::guard([&] {
        rows_ = searchCityStates(session_, Text1->text());
        list(static_cast<int>(rows_.size()));
        for (int r = 1; r <= rows_.size(); ++r) {
            const CityState& city = rows_[r - 1];
            Grid2->setText(r, 0, QString::number(r));
            Grid2->setText(r, CityColumn, city.city);
            Grid2->setText(r, StateColumn, city.state);
            Grid2->setText(r, CodeColumn, city.code);
        }
    });
}

void CityStateHelp::take(int index) {
    const CityState& city = rows_[index];
    v_city = city.city;
    v_state = city.state;
    v_code = city.code;
}

void CityStateHelp::clearResults() {
    v_city.clear();
    v_state.clear();
    v_code.clear();
}

ScreenAnswer CityStateHelp::answer() const {
    return {
        picked(),
        {{QStringLiteral("v_city"), v_city}, {QStringLiteral("v_state"), v_state}, {QStringLiteral("v_code"), v_code}}};
}

}  // namespace velto::clients
