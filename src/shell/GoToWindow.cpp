/*
 * Offers a sorted list of windows that shrinks as the user types, and closes with the name of the
 * one chosen. The constructor sorts the entries once, and narrow rebuilds the grid from them
 * whenever the text changes. Enter, a double click and the Open button all end in pick, which
 * stores the name and accepts the dialog. The caller reads the name after that; Exit rejects the
 * dialog and leaves the name empty.
 */
#include "GoToWindow.h"

#include "common/screens/ScreenKit.h"

#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace velto::shell {

GoToWindow::GoToWindow(QList<ScreenRegistry::ByCaption> windows, QWidget* parent)
    : QDialog(parent), windows_(std::move(windows)) {
    setObjectName(QStringLiteral("GoToWindow"));
    setWindowTitle(QStringLiteral("Go to Window"));
    // Stable, so windows whose captions differ only in case keep the order the caller gave them.
    std::stable_sort(windows_.begin(), windows_.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.caption, b.caption, Qt::CaseInsensitive) < 0;
    });
    Text1 = ui::textBox(this);
    Grid1 = new QTableWidget(0, 2, this);
    Grid1->setHorizontalHeaderLabels({QStringLiteral("Window"), QStringLiteral("Name")});
    Grid1->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    Grid1->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    Grid1->verticalHeader()->hide();
    Grid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* open = ui::button(QStringLiteral("&Open"), this);
    auto* exit = ui::button(QStringLiteral("E&xit"), this);

    connect(Text1, &QLineEdit::textChanged, this, &GoToWindow::narrow);
    connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { pick(row); });
    connect(open, &QPushButton::clicked, this, [this] { pick(Grid1->currentRow()); });
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    // Enter in "Find" or on the list opens the window of the current row.
    Text1->installEventFilter(this);
    Grid1->installEventFilter(this);

    auto* find = new QFormLayout;
    find->addRow(QStringLiteral("Find"), Text1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(find);
    layout->addWidget(Grid1, 1);
    layout->addLayout(ui::inRow({open, exit}));
    resize(ui::twips(7000), ui::twips(6000));
    // The first filling: an empty text lets every window through.
    narrow({});
}

void GoToWindow::narrow(const QString& text) {
    const QString typed = text.trimmed();
    // Dropping the rows also drops the current one, so each change of the text starts again at the
    // first match.
    Grid1->setRowCount(0);
    for (const auto& w : std::as_const(windows_)) {
        if (!typed.isEmpty() && !w.caption.contains(typed, Qt::CaseInsensitive) &&
            !w.name.contains(typed, Qt::CaseInsensitive))
            continue;
        const int row = Grid1->rowCount();
        Grid1->insertRow(row);
        auto* caption = new QTableWidgetItem(w.caption);
        // The name travels with the caption's item, where pick looks it up by row.
        caption->setData(Qt::UserRole, w.name);
        Grid1->setItem(row, 0, caption);
        Grid1->setItem(row, 1, new QTableWidgetItem(w.name));
    }
    // With the first match current, Enter opens it without a step into the list.
    if (Grid1->rowCount() > 0)
        Grid1->setCurrentCell(0, 0);
}

QStringList GoToWindow::shownCaptions() const {
    QStringList captions;
    for (int r = 0; r < Grid1->rowCount(); ++r)
        captions << Grid1->item(r, 0)->text();
    return captions;
}

void GoToWindow::pick(int row) {
    // The current row is -1 when the list is empty; the dialog then stays open.
    if (row < 0 || row >= Grid1->rowCount())
        return;
    picked_ = Grid1->item(row, 0)->data(Qt::UserRole).toString();
    accept();
}

bool GoToWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The key is swallowed even when nothing was picked, so it cannot go on to press a
            // default button of the dialog.
            pick(Grid1->currentRow());
            return true;
        }
        // Up and down in "Find" move along the list.
        if (watched == Text1 && (key == Qt::Key_Down || key == Qt::Key_Up) && Grid1->rowCount() > 0) {
            // With five rows, Down on row 4 gives 5 and is held at 4; Up on row 0 gives -1 and is
            // held at 0. The row count test above matters here, since clamp needs an upper bound
            // not below the lower.
            const int row = std::clamp(Grid1->currentRow() + (key == Qt::Key_Down ? 1 : -1), 0, Grid1->rowCount() - 1);
            Grid1->setCurrentCell(row, 0);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace velto::shell
