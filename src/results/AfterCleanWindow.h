#pragma once

#include "platform/OsVersion.h"

#include <QDialog>
#include <memory>

namespace Ui {
class AfterCleanWindow;
}

// What the summary reports about the last trash run.
struct AfterCleanSummary {
    int countTrashed = 0;
    QString sizeText; // the size trashed, as the size text shows it
    int countTrashedFolderItems = 0;
    int countTrashedLibraryItems = 0;
    bool isPhotosLibInTrashList = false;
    bool googleDriveMode = false;
    bool showRateButtons = false;
    OsVersionFlags os;
};

// The summary after a trash run: how many items went, the space won back, how to get them
// back, the Photos steps when Photos items were gathered, and the rate offer. Shown as a
// sheet over the results view.
class AfterCleanWindow : public QDialog {
    Q_OBJECT
public:
    explicit AfterCleanWindow(QWidget* parent = nullptr);
    ~AfterCleanWindow() override;

    // Fills the labels and lays the boxes out for `summary`.
    void showCountSizeStatus(const AfterCleanSummary& summary);
    void showRateMeButtons(bool show);

signals:
    void backToDetailView();
    void rateMeOnAppStore();
    void backToMainView(); // the button with tag 100

private:
    std::unique_ptr<Ui::AfterCleanWindow> ui;
    void layOutBoxes(int bottomHeight, int middleHeight);
};
