/*
 * Builds the date choice used by several windows and reads it back as a period. Neither option is
 * ticked here, and periodOf() takes anything but a ticked Option1 as a range.
 */
#include "PeriodBoxes.h"

#include "common/DateText.h"
#include "common/screens/ScreenKit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace velto::accounts {

PeriodBoxes makePeriodBoxes(QWidget* parent, QGridLayout* grid) {
    auto* frame = new QGroupBox(QStringLiteral("Select "), parent);
    // Both radio buttons have the frame as parent, which makes them exclude each other.
    PeriodBoxes b{
        new QRadioButton(QStringLiteral("As On"), frame), new QRadioButton(QStringLiteral("Date Range"), frame),
        new QLabel(QStringLiteral("As On Date"), parent), ui::textBox(parent, 10),
        new QLabel(QStringLiteral("Date To"), parent),    ui::textBox(parent, 10)};
    auto* options = new QHBoxLayout(frame);
    options->addWidget(b.Option1);
    options->addWidget(b.Option2);
    grid->addWidget(frame, 0, 0, 2, 1);
    grid->addWidget(b.Label1, 0, 1);
    grid->addWidget(b.Text1, 0, 2);
    grid->addWidget(b.Label3, 1, 1);
    grid->addWidget(b.Text2, 1, 2);
    return b;
}

std::optional<Period> periodOf(const PeriodBoxes& b) {
    const QDate first = readDateText(b.Text1->text());
    if (!first.isValid())
        return std::nullopt;
    // "As On" never reads Text2: 30-09-2024 gives a null start and 30-09-2024 as the end.
    if (b.Option1->isChecked())
        return Period{{}, first};
    const QDate last = readDateText(b.Text2->text());
    if (!last.isValid())
        return std::nullopt;
    return Period{first, last};
}

}  // namespace velto::accounts
