/*
 * Lists accounts from the CUPARTYMST table in a read-only grid and returns the one that is
 * clicked. The search box and the group combo both run the same query through fill() with one
 * extra condition, so the latest of them replaces the other's filter instead of adding to it. A
 * click on a data row stores its code and name and accepts the dialog, after which answer()
 * reports them.
 */
#include "Otherachelp.h"

#include "accounts/MainGroups.h"
#include "common/LikePattern.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"
#include "platform/grids/Grid.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace velto::accounts {

Otherachelp::Otherachelp(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("Otherachelp"));
    setWindowTitle(QStringLiteral("Other Account Help"));
    Text1 = ui::textBox(this, 100);
    UpperCaseBox(Text1);
    Combo1 = new QComboBox(this);
    grid = new grid::Grid(this);
    grid->setCols(4);
    grid->setRows(1);
    grid->setText(0, 1, QStringLiteral("A/c Code"));
    grid->setText(0, 2, QStringLiteral("A/c Des."));
    grid->setText(0, 3, QStringLiteral("Group Head"));
    grid->setColWidth(1, 70);
    grid->setColWidth(2, 270);
    grid->setColWidth(3, 170);
    grid->setReadOnly(grid::Range::all(), true);
    connect(Text1, &QLineEdit::textChanged, this, &Otherachelp::Text1_Change);
    // activated fires only on a user's choice, so filling the combo below starts no query.
    connect(Combo1, &QComboBox::activated, this, &Otherachelp::Combo1_Click);
    connect(grid, &grid::Grid::cellClicked, this, [this](int row, int) { grid_Click(row); });
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("A/c Search"), this));
    top->addWidget(Text1);
    top->addWidget(new QLabel(QStringLiteral("Groups"), this));
    top->addWidget(Combo1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid, 1);
    resize(620, 460);
    ui::guard([&] {
        auto q = session_.db().query(
            QStringLiteral("SELECT DISTINCT GROUPDES FROM %1 WHERE GROUPDES IS NOT NULL ORDER BY GROUPDES")
                .arg(session_.table(tables::GROUPMAST)));
        while (q.next())
            Combo1->addItem(q.text(0));
    });
    // The first item added becomes current by itself; -1 shows no group, which matches the
    // unfiltered list loaded next.
    Combo1->setCurrentIndex(-1);
    fill({}, {}, QStringLiteral("PAR_NAME"));
}

// The condition is SQL text set after the first placeholder, and its own question marks are bound
// from values in order, so the two must agree in number. Accounts whose GROUPCODE is NULL drop out
// too, because <> is not true for NULL.
void Otherachelp::fill(const QString& condition, const QVariantList& values, const QString& order) {
    ui::guard([&] {
        db::Params params{QString::fromLatin1(kClientsGroup)};
        for (const QVariant& v : values)
            params.add(v);
        auto q =
            session_.db().query(QStringLiteral("SELECT PAR_CODE, PAR_NAME, GROUPLEVEL1 FROM %1 WHERE GROUPCODE <> ?%2 "
                                               "ORDER BY %3, PAR_CODE")
                                    .arg(session_.table(tables::CUPARTYMST), condition, order),
                                params);
        // The query has already run here, so one that throws leaves the old list standing. One row
        // keeps just the headings.
        grid->setRedraw(false);
        grid->setRows(1);
        while (q.next())
            grid->addItem(q.text(0) + QLatin1Char('\t') + q.text(1) + QLatin1Char('\t') + q.text(2), false);
        grid->setRedraw(true);
    });
}

void Otherachelp::Text1_Change() {
    fill(QStringLiteral(" AND PAR_NAME LIKE ? ESCAPE '\\'"), {beginsWith(Text1->text())}, QStringLiteral("PAR_NAME"));
}

void Otherachelp::Combo1_Click() {
    fill(QStringLiteral(" AND GROUPLEVEL1 = ?"), {Combo1->currentText()}, QStringLiteral("PAR_CODE"));
}

void Otherachelp::grid_Click(int row) {
    // Row 0 holds the headings and is no account.
    if (row < 1)
        return;
    ACCODE = grid->text(row, 1);
    ACDES = grid->text(row, 2);
    accept();
}

ScreenAnswer Otherachelp::answer() const {
    return {!ACCODE.isEmpty(), {{QStringLiteral("ACCODE"), ACCODE}, {QStringLiteral("ACDES"), ACDES}}};
}

}  // namespace velto::accounts
