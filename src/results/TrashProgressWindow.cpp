/*
 * Follows one trash run through reset, count updates, a pending stop and the final close. The stop
 * button, Escape and the close button only emit abortCleanning, so the dialog stays open until
 * finishRun closes it.
 */
#include "results/TrashProgressWindow.h"

#include "ui_TrashProgressWindow.h"

TrashProgressWindow::TrashProgressWindow(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TrashProgressWindow>()) {
    ui->setupUi(this);
    setWindowModality(Qt::WindowModal);
    // The busy indicator stays hidden until a stop is pending.
    ui->indicatorStop->hide();
    connect(ui->btnStopTrashing, &QPushButton::clicked, this, &TrashProgressWindow::abortCleanning);
}

TrashProgressWindow::~TrashProgressWindow() = default;

void TrashProgressWindow::startRun(int total) {
    ui->indicatorStop->hide();
    // Enabled again for each run, since showStopPending disabled it during the previous one.
    ui->btnStopTrashing->setEnabled(true);
    ui->progressBarTrashWindow->setRange(0, total);
    ui->progressBarTrashWindow->setValue(0);
}

void TrashProgressWindow::updateTrashCount(int countTrashed, const QString& sizeText) {
    ui->lblFileCountTrash->setText(
        QStringLiteral("%1 items moved, %2 can be saved").arg(countTrashed).arg(sizeText));
    // The range set in startRun makes the bar measure this count against the run's total.
    ui->progressBarTrashWindow->setValue(countTrashed);
}

void TrashProgressWindow::showStopPending() {
    ui->btnStopTrashing->setEnabled(false);
    ui->indicatorStop->show();
}

void TrashProgressWindow::finishRun() {
    // Closes through done() directly, because reject() is overridden and does not close.
    QDialog::done(QDialog::Accepted);
}

// Escape and the close button must not hide the sheet of a run that is still moving files.
void TrashProgressWindow::reject() {
    // Once a stop is pending the button is disabled, so further Escape presses do nothing.
    if (ui->btnStopTrashing->isEnabled())
        emit abortCleanning();
}
