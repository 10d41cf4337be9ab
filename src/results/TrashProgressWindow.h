#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TrashProgressWindow;
}

// The progress sheet of a trash run. Closing it asks the run to stop; it goes away only when
// the run has ended.
class TrashProgressWindow : public QDialog {
    Q_OBJECT
public:
    explicit TrashProgressWindow(QWidget* parent = nullptr);
    ~TrashProgressWindow() override;

    // Ready for a run of `total` files: nothing counted, the stop button enabled.
    void startRun(int total);
    // "%i items moved, %@ can be saved" and the bar at `countTrashed` of the run's total.
    void updateTrashCount(int countTrashed, const QString& sizeText);
    // The stop button disabled and the busy indicator shown while the run winds down.
    void showStopPending();
    // Closes the sheet once the run has ended.
    void finishRun();

    void reject() override;

signals:
    void abortCleanning();

private:
    std::unique_ptr<Ui::TrashProgressWindow> ui;
};
