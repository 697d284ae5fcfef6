#pragma once

class QDateEdit;
class QWidget;

namespace velto::trades {

// A date picker of the registers' windows: "dd-MM-yyyy", today, with its calendar.
QDateEdit* datePicker(QWidget* parent);

}  // namespace velto::trades
