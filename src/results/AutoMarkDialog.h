#pragma once

#include <QDialog>

class QCheckBox;

// The confirmation shown before auto-marking, as a window-modal sheet. Its check box stores
// "doNotShowAutoMarkDialog" when the user goes on.
class AutoMarkDialog : public QDialog {
    Q_OBJECT
public:
    explicit AutoMarkDialog(QWidget* parent);

    static QString messageText();

signals:
    void continueRequested();
    void cancelRequested();

private:
    QCheckBox* doNotShowAgain = nullptr;
};
