#pragma once

#include <QMainWindow>
#include <memory>

class QAction;
class QLabel;
class QProgressBar;
class QStackedWidget;

namespace Ui {
class MainWindow;
}

// The application's one main window: the header strip, the working area that shows the scan
// list, the scan progress or the results, and the footer with the support number.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    QStackedWidget* contentView() const;
    QLabel* lblStatus() const;
    QLabel* lblProgressStatus() const;
    QProgressBar* progressView() const;
    QLabel* imgViewSuccess() const;
    QLabel* lblCongratulation() const;
    QLabel* lblPhoneNo() const;
    QAction* actionPreferences() const;
    QAction* actionQuit() const;
    QAction* actionHelp() const;

signals:
    // The user closed the window (not: the application is quitting).
    void windowWillClose();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::MainWindow> ui;
};
