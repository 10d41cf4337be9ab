/*
 * Fills and sizes the after-trash sheet. showCountSizeStatus writes the texts, chooses between the
 * rate buttons and OK, picks one of three label arrangements by where the trashed items came from,
 * and ends in layOutBoxes. layOutBoxes stacks three boxes whose heights come from the constants
 * below. The buttons only emit signals; the owner of the sheet acts on them.
 */
#include "results/AfterCleanWindow.h"

#include "results/AfterCleanTexts.h"
#include "ui_AfterCleanWindow.h"

namespace {
// Heights in pixels of the counts box, the button box with and without the rate offer, and the
// Photos steps box.
constexpr int topHeight = 140;
constexpr int bottomHeightWithRateButtons = 80;
constexpr int bottomHeightPlain = 50;
constexpr int photosStepsHeight = 160;
// Where the size label sits, from the top box's bottom edge, when it shares the box with
// both counts.
constexpr int sizeLabelBottomWithBothCounts = 37;
} // namespace

AfterCleanWindow::AfterCleanWindow(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::AfterCleanWindow>()) {
    ui->setupUi(this);
    setWindowModality(Qt::WindowModal);
    // OK and "don't rate" both lead back to the results view.
    connect(ui->btnOkTrash, &QPushButton::clicked, this, &AfterCleanWindow::backToDetailView);
    connect(ui->btnDonotRateMe, &QPushButton::clicked, this, &AfterCleanWindow::backToDetailView);
    connect(ui->btnRateMe, &QPushButton::clicked, this, &AfterCleanWindow::rateMeOnAppStore);
    connect(ui->btnBackToScanAfterClean, &QPushButton::clicked, this,
            &AfterCleanWindow::backToMainView);
}

AfterCleanWindow::~AfterCleanWindow() = default;

void AfterCleanWindow::showCountSizeStatus(const AfterCleanSummary& summary) {
    using namespace AfterCleanTexts;
    ui->lblDupCleaned->setText(
        boldAndNonBoldString(itemsTrashed(summary.googleDriveMode, summary.countTrashed)));
    ui->lblDupSIzeCleaned->setText(boldAndNonBoldString(spaceToRecover(summary.sizeText)));
    ui->lblInCaseMistake->setText(inCaseMistake(summary.os));
    // Must come before the branches below: it makes the line visible when the rate offer is shown,
    // and the case without Photos items hides that line again afterwards.
    showRateMeButtons(summary.showRateButtons);
    ui->lblTrashInfoAfterClean->setText(
        boldAndNonBoldStringForStepsPhotoslibrary(photosLibrarySteps(summary.os)));

    int middleHeight = 0;
    // Photos items get the 160-pixel steps box even when no library item was trashed; in that case
    // the general count text and the .ui positions stay as they are.
    if (summary.isPhotosLibInTrashList) {
        middleHeight = photosStepsHeight;
        // Only Photos items: the count label shows the album count and the size label moves into
        // the library label's slot.
        if (summary.countTrashedLibraryItems >= 1 && summary.countTrashedFolderItems < 1) {
            ui->lblDupCleaned->setText(
                boldAndNonBoldString(photosMovedToAlbum(summary.countTrashedLibraryItems)));
            ui->lblDupSIzeCleaned->setGeometry(ui->lblDupCleanedLibrary->geometry());
            ui->lblDupCleanedLibrary->hide();
        } else if (summary.countTrashedLibraryItems >= 1) {
            ui->lblDupCleaned->setText(
                boldAndNonBoldString(filesAndFolderItemsTrashed(summary.countTrashedFolderItems)));
            ui->lblDupCleanedLibrary->setText(
                boldAndNonBoldString(photosMovedToAlbum(summary.countTrashedLibraryItems)));
            ui->lblDupCleanedLibrary->show();
            // Both kinds: the size label moves so its bottom is 37 above the top box's bottom.
            // With a 20-high label its top is 140 − 37 − 20 = 83.
            QRect frame = ui->lblDupSIzeCleaned->geometry();
            frame.moveTop(topHeight - sizeLabelBottomWithBothCounts - frame.height());
            ui->lblDupSIzeCleaned->setGeometry(frame);
        }
    } else {
        // No Photos items: the size label takes the library label's slot and the separating line
        // is hidden whatever the rate offer.
        ui->lblDupSIzeCleaned->setGeometry(ui->lblDupCleanedLibrary->geometry());
        ui->lblDupCleanedLibrary->hide();
        ui->horizontalLineAfterCleanWindow->hide();
    }
    // Example: rate offer plus Photos steps gives 80 + 160 + 140 = 380 pixels of height; plain
    // without Photos gives 50 + 0 + 140 = 190.
    layOutBoxes(summary.showRateButtons ? bottomHeightWithRateButtons : bottomHeightPlain,
                middleHeight);
}

void AfterCleanWindow::showRateMeButtons(bool show) {
    // OK and Rate Me swap both visibility and the default flag, so exactly one of them is shown
    // and answers Return.
    ui->btnRateMe->setVisible(show);
    ui->btnOkTrash->setVisible(!show);
    ui->btnRateMe->setDefault(show);
    ui->btnOkTrash->setDefault(!show);
    ui->lblRateAppOnStore->setVisible(show);
    ui->horizontalLineAfterCleanWindow->setVisible(show);
    ui->btnDonotRateMe->setVisible(show);
}

// The boxes stack from the top: counts, the Photos steps (no height without Photos items),
// then the buttons.
void AfterCleanWindow::layOutBoxes(int bottomHeight, int middleHeight) {
    const int width = ui->boxMainAfterClean->width();
    // The width comes from the main box as the .ui sized it; the height is rebuilt each time and
    // fixed, so the sheet cannot be resized.
    const int height = bottomHeight + middleHeight + topHeight;
    setFixedSize(width, height);
    ui->boxMainAfterClean->setGeometry(0, 0, width, height);
    ui->boxTopAfterClean->setGeometry(0, 0, width, topHeight);
    // The middle box is inset 18 pixels on each side. Its label is inset a further 10, and the
    // label height is clamped at 0 when the middle box has no height.
    ui->boxMiddelAfterClean->setGeometry(18, topHeight, width - 36, middleHeight);
    ui->boxMiddelAfterClean->show();
    ui->lblTrashInfoAfterClean->setGeometry(10, 10, width - 56, qMax(0, middleHeight - 20));
    ui->boxBottomAfterClean->setGeometry(0, topHeight + middleHeight, width, bottomHeight);
    update();
}
