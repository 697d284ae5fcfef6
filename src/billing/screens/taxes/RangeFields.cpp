#include "RangeFields.h"

#include "platform/dialogs/Dialogs.h"

#include <QComboBox>
#include <QLineEdit>

namespace velto::billing::ui_taxes {

void fillRanges(QComboBox* box, const QList<taxes::DateRangeText>& ranges) {
    box->clear();
    for (const taxes::DateRangeText& r : ranges)
        box->addItem(r.text());
    box->setCurrentIndex(box->count() - 1);
}

std::optional<taxes::DateRangeText> selectedRange(const QComboBox* box) {
    return taxes::DateRangeText::parse(box->currentText().trimmed());
}

void tell(const taxes::ChainAnswer& answer, QWidget* parent) { ui::inform(answer.title, answer.text, parent); }

QVariant rateValue(const QLineEdit* box) {
    const QString text = box->text().trimmed();
    return text.isEmpty() ? QVariant() : QVariant(text.toDouble());
}

QString rateText(const QVariant& value) {
    return value.isNull() ? QString() : QString::number(value.toDouble(), 'g', 15);
}

}  // namespace velto::billing::ui_taxes
