#pragma once

#include <QDate>
#include <QList>

#include <QStyle>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

// The pieces the brokerage masters' screens share.
namespace velto::brokerage {

// A small button showing a standard picture, with its tool tip.
QPushButton* pictureButton(QWidget* parent, QStyle::StandardPixmap picture, const QString& tip);
// A box for a rate or an amount: Enter moves on.
QLineEdit* rateBox(QWidget* parent);
// The amount a box checked with `CheckAmountBox` holds ("1,500" is 1500);
// none when it is blank.
std::optional<double> boxNumber(const QLineEdit* box);
// A stored number into its box; a box stays empty for none.
void showNumber(QLineEdit* box, const std::optional<double>& value);
// The range list of a master: each range as its 21-character text, the
// latest start chosen; the open range alone where there is none.
void listRanges(QComboBox* box, const QList<std::pair<QDate, QDate>>& ranges);

}  // namespace velto::brokerage
