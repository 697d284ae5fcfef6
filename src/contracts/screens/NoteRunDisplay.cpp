#include "NoteRunDisplay.h"

#include <QApplication>

namespace velto::contracts {

NoteRunProgressReport NoteRunDisplay::progress() const {
    return [bar = bar, processed = processed, generated = generated, rejected = rejected](const NoteRunProgress& p) {
        bar->show();
        bar->setMaximum(int(p.count));
        bar->setValue(int(p.done));
        processed->setText(QString::number(p.done));
        generated->setText(QString::number(p.generated));
        rejected->setText(QString::number(p.rejected));
        QApplication::processEvents();
    };
}

void NoteRunDisplay::finish(QWidget* window, int generatedNotes, int rejectedNotes, const ui::Message& message,
                            const QList<NoteProblem>& notWritten) const {
    bar->hide();
    generated->setText(QString::number(generatedNotes));
    rejected->setText(QString::number(rejectedNotes));
    ui::dialogs().message(message, window);
    if (const ui::Message problems = notWrittenMessage(notWritten); !problems.text.isEmpty())
        ui::dialogs().message(problems, window);
}

void toFollowsDate(QDateEdit* date, QDateEdit* to) {
    QObject::connect(date, &QDateEdit::dateChanged, to, &QDateEdit::setDate);
}

}  // namespace velto::contracts
