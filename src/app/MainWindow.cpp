/*
 * Wraps the designer-made form and hands out its widgets and actions through getters, so other
 * classes need not include the form header.
 */
#include "app/MainWindow.h"

#include "ui_MainWindow.h"

#include <QCloseEvent>

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), ui(new Ui::MainWindow) {
    ui->setupUi(this);
}

MainWindow::~MainWindow() = default;

QStackedWidget* MainWindow::contentView() const {
    return ui->contentView;
}
QLabel* MainWindow::lblStatus() const {
    return ui->lblStatus;
}
QLabel* MainWindow::lblProgressStatus() const {
    return ui->lblProgressStatus;
}
QProgressBar* MainWindow::progressView() const {
    return ui->progressView;
}
QLabel* MainWindow::imgViewSuccess() const {
    return ui->imgViewSuccess;
}
QLabel* MainWindow::lblCongratulation() const {
    return ui->lblCongratulation;
}
QLabel* MainWindow::lblPhoneNo() const {
    return ui->lblPhoneNo;
}
QAction* MainWindow::actionPreferences() const {
    return ui->actionPreferences;
}
QAction* MainWindow::actionQuit() const {
    return ui->actionQuit;
}
QAction* MainWindow::actionHelp() const {
    return ui->actionHelp;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Emitted before the base handling, so listeners run while the window is still intact; the
    // base class then accepts the event.
    emit windowWillClose();
    QMainWindow::closeEvent(event);
}
