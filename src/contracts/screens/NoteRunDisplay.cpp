#include "NoteRunDisplay.h"

#include <QApplication>

namespace velto::contracts {

std::function<void(qsizetype, qsizetype)> NoteRunDisplay::progress() const {
    return [bar = bar, percent = percent](qsizetype done, qsizetype count) {
        bar->show();
        bar->setMaximum(int(count));
        bar->setValue(int(done));
        percent->setText(QString::number(qRound(double(done) * 100 / double(count))) + QStringLiteral(" %"));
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
    for (QLabel* label : {percent, generated, rejected})
        label->clear();
}

}  // namespace velto::contracts
