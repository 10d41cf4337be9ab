#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TrashConfirmationWindow;
}

// Asks before a trash run. Accepted: proceed to trash; rejected: back to review the marks.
class TrashConfirmationWindow : public QDialog {
    Q_OBJECT
public:
    explicit TrashConfirmationWindow(QWidget* parent = nullptr);
    ~TrashConfirmationWindow() override;

private:
    std::unique_ptr<Ui::TrashConfirmationWindow> ui;
};
