/*
 * Wires the dialog's two buttons to accept and reject, so the caller reads the choice from the
 * dialog's result; window modality blocks only the parent window.
 */
#include "results/TrashConfirmationWindow.h"

#include "ui_TrashConfirmationWindow.h"

TrashConfirmationWindow::TrashConfirmationWindow(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TrashConfirmationWindow>()) {
    ui->setupUi(this);
    setWindowModality(Qt::WindowModal);
    connect(ui->btnProceedToTrash, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btnReviewBeforeTrash, &QPushButton::clicked, this, &QDialog::reject);
}

TrashConfirmationWindow::~TrashConfirmationWindow() = default;
