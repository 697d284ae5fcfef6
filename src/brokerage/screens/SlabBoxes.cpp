/*
 * Makes the buttons and boxes shared by the brokerage masters and converts numbers and date ranges
 * to and from the text they show.
 */
#include "SlabBoxes.h"

#include "brokerage/RangeText.h"
#include "common/AmountText.h"
#include "common/screens/FormHelpers.h"
#include "common/screens/ScreenKit.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace velto::brokerage {

QPushButton* pictureButton(QWidget* parent, QStyle::StandardPixmap picture, const QString& tip) {
    QPushButton* b = ui::button(QString(), parent);
    b->setIcon(parent->style()->standardIcon(picture));
    b->setToolTip(tip);
    return b;
}

QLineEdit* rateBox(QWidget* parent) {
    QLineEdit* box = ui::textBox(parent);
    EnterMovesOn(box);
    return box;
}

std::optional<double> boxNumber(const QLineEdit* box) { return readAmount(box->text()); }

void showNumber(QLineEdit* box, const std::optional<double>& value) {
    // Fifteen significant digits show a decimal as it was entered, without trailing zeros: 1500
    // gives "1500" and 0.1 gives "0.1".
    box->setText(value ? QString::number(*value, 'g', 15) : QString());
}

void listRanges(QComboBox* box, const QList<std::pair<QDate, QDate>>& ranges) {
    box->clear();
    for (const auto& [from, to] : ranges)
        box->addItem(rangeText(from, to));
    if (ranges.isEmpty())
        box->addItem(firstRangeText());
    // The last entry is the latest only if the caller passes the ranges in ascending order of
    // start. The list is never empty here.
    box->setCurrentIndex(box->count() - 1);
}

}  // namespace velto::brokerage
