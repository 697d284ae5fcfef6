#pragma once

#include "billing/taxes/RateChain.h"

#include <optional>

class QComboBox;
class QLineEdit;
class QWidget;

// What the two rate masters' windows share: the range list of a chain, its
// answers, and the rate boxes' values.
namespace velto::billing::ui_taxes {

// The chain's ranges as date-range texts, the latest selected.
void fillRanges(QComboBox* box, const QList<taxes::DateRangeText>& ranges);
// The selected range; none while the list is empty or its text no range.
std::optional<taxes::DateRangeText> selectedRange(const QComboBox* box);
// The chain's message, with the information icon.
void tell(const taxes::ChainAnswer& answer, QWidget* parent);
// A rate box as stored: NULL while empty, else its number.
QVariant rateValue(const QLineEdit* box);
// A rate as a box shows it: empty for NULL, the stored number as text.
QString rateText(const QVariant& value);

}  // namespace velto::billing::ui_taxes
