/*
 * Both readers use one parser, so the figure shown while typing and the check before saving agree
 * on what a number is.
 */
#include "NumberBoxes.h"

#include "platform/dialogs/Dialogs.h"
#include "platform/files/Files.h"

#include <QLineEdit>

namespace velto {

double typedNumber(const QLineEdit* box) { return files::numberOrBlank(box->text()).valueOr(0); }

bool holdNumbers(std::initializer_list<std::pair<QLineEdit*, QString>> boxes, QWidget* parent) {
    for (const auto& [box, caption] : boxes) {
        const files::Parsed<double> number = files::numberOrBlank(box->text());
        // The loop ends at the first bad box, so the boxes after it stay unchecked until the next
        // call.
        if (number)
            continue;
        ui::messageBox(QStringLiteral("Validate"), QStringLiteral("%1: %2").arg(caption, number.reason()),
                       ui::Icon::Warning, ui::Buttons::Ok, parent);
        box->setFocus();
        return false;
    }
    return true;
}

}  // namespace velto
