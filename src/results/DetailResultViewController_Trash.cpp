// The trash run of the results view: confirmation, the run on its worker, the regrouping
// afterwards, the not-trashed list, the summary and the rate prompt.

#include "results/DetailResultViewController.h"

#include "platform/FreedesktopTrash.h"
#include "platform/OsVersion.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "platform/gui/AlertPresenter.h"
#include "platform/gui/MainWindowRegistry.h"
#include "results/AfterCleanWindow.h"
#include "results/AfterTrashRegrouping.h"
#include "results/NotTrashedDialog.h"
#include "results/TrashConfirmationWindow.h"
#include "results/TrashProgressWindow.h"
#include "results/TrashRunner.h"
#include "results/TrashSnapshot.h"
#include "scan/CommonFuncs.h"
#include "scan/FileCategories.h"
#include "ui_DetailResultViewController.h"

#include <QTimer>

namespace {
// The pause between the end of a run and its report, so the rebuilt view is drawn first.
constexpr int afterTrashDelayMs = 50;
} // namespace

// Sets up the run's wiring. The runner's progress updates the count in the progress window, and
// its finished signal starts the regrouping and the report. The trash button goes through
// performTrashing, and closing the not-trashed sheet leads on to the summary. Routes start as
// local files to the freedesktop.org trash. trashMarkedFiles reads trashRoutes each time it starts
// a run, so a later setTrashRoutes applies from the next run.
void DetailResultViewController::setUpTrashRun() {
    trashRoutes = TrashRoutes::localOnly(std::make_shared<FreedesktopTrash>());
    trashRunner = new TrashRunner(this);
    connect(trashRunner, &TrashRunner::progress, this,
            &DetailResultViewController::updateTrashCount);
    connect(trashRunner, &TrashRunner::finished, this,
            &DetailResultViewController::trashRunFinished);
    connect(ui->btnTrash, &QPushButton::clicked, this,
            &DetailResultViewController::removeSelectedItems);
    connect(this, &DetailResultViewController::windowFileNotDeletedListClosed, this,
            &DetailResultViewController::showAfterTrashWindowWithCountSizeStatus);
}

void DetailResultViewController::setTrashRoutes(TrashRoutes routes) {
    trashRoutes = std::move(routes);
}

void DetailResultViewController::setRateClock(RatePrompt::Clock clock) {
    rateClock = std::move(clock);
}

// Dereferences trashRunner, so setUpTrashRun must have run first.
bool DetailResultViewController::isTrashRunning() const {
    return trashRunner->isRunning();
}

// A fresh prompt is built on each call over the standard settings store and rateClock, so a clock
// set through setRateClock applies to the next check.
RatePrompt DetailResultViewController::ratePrompt() const {
    return RatePrompt(SettingsStore::standard(), rateClock);
}

void DetailResultViewController::removeSelectedItems() {
    performTrashing();
}

// Does nothing while a run is going. With the don't-confirm setting on, the run starts at once.
// Otherwise the confirmation dialog is opened; it is created once and reused. Accepting it leads
// to proceedToTrashMarkedFiles, and rejecting it only hides it.
void DetailResultViewController::performTrashing() {
    if (trashRunner->isRunning())
        return;
    if (SettingsStore::standard()
            .value(SettingsKeys::doNotShowConfirmationDialogOnTrash)
            .toBool()) {
        checkPhotosLibraryInTrashList();
        trashMarkedFiles();
        return;
    }
    if (!windowTrashConfirmation) {
        windowTrashConfirmation = new TrashConfirmationWindow(this);
        connect(windowTrashConfirmation, &QDialog::accepted, this,
                &DetailResultViewController::proceedToTrashMarkedFiles);
        connect(windowTrashConfirmation, &QDialog::rejected, this,
                &DetailResultViewController::reviewFilesBeforeTrash);
    }
    // open() returns at once, so the run begins only in the accepted slot.
    windowTrashConfirmation->open();
}

void DetailResultViewController::proceedToTrashMarkedFiles() {
    // The Photos flag is set again before the snapshot is taken, so the summary and the rate
    // prompt describe this run's marked items.
    reviewFilesBeforeTrash();
    // Photos items take the Photos route, which answers for them itself.
    checkPhotosLibraryInTrashList();
    trashMarkedFiles();
}

void DetailResultViewController::reviewFilesBeforeTrash() {
    if (windowTrashConfirmation)
        windowTrashConfirmation->hide();
}

// Looks through the shown members of the visible groups and stops at the first one that is marked
// (state 1) and is a Photos item. The answer is kept in isPhotosLibInTrashList for the summary and
// for backToDetailView.
bool DetailResultViewController::checkPhotosLibraryInTrashList() {
    isPhotosLibInTrashList = false;
    for (const auto& group : results.visibleGroups())
        for (const auto& member : group->filteredChildren)
            if (member->state.load() == 1 && member->isPhotosNode)
                return isPhotosLibInTrashList = true;
    return isPhotosLibInTrashList;
}

void DetailResultViewController::trashMarkedFiles() {
    std::vector<TrashItem> items = takeTrashSnapshot(results.visibleGroups());
    // With nothing to trash, or a run already going, nothing changes: the tally and the
    // not-trashed list keep the previous run's values.
    if (items.empty() || trashRunner->isRunning())
        return;
    // Both are cleared before the start, so the progress and the report count this run only.
    trashTally = {};
    arrFileNotTrashed.clear();
    if (!windowTrash) {
        windowTrash = new TrashProgressWindow(this);
        connect(windowTrash, &TrashProgressWindow::abortCleanning, this,
                &DetailResultViewController::abortCleanning);
    }
    // The window is sized to the item count and starts at zero, e.g. "0 of 12" with the size of 0
    // bytes formatted.
    windowTrash->startRun(int(items.size()));
    windowTrash->updateTrashCount(0, CommonFuncs::getSizeInUnits(0));
    windowTrash->open();
    // The runner takes ownership of the run, and the snapshot is moved into it.
    trashRunner->start(std::make_unique<TrashRun>(std::move(items), trashRoutes));
}

// Runs on each progress signal and reads the counters of the runner's current run. It is skipped
// when there is no window or no run.
void DetailResultViewController::updateTrashCount() {
    const TrashRun* run = trashRunner->run();
    if (windowTrash && run)
        windowTrash->updateTrashCount(run->countTrashed(),
                                      CommonFuncs::getSizeInUnits(run->sizeTrashed()));
}

void DetailResultViewController::abortCleanning() {
    if (windowTrash)
        windowTrash->showStopPending();
    // Only asks the runner to stop; the groups are not rebuilt until trashRunFinished runs.
    trashRunner->requestStop();
}

void DetailResultViewController::trashRunFinished() {
    // The tally is taken from the finished run. Each file that was not moved is logged with its
    // path and reason and copied to arrFileNotTrashed, which later decides whether the sheet
    // appears.
    trashTally = applyTrashRun(*trashRunner->run());
    for (const NotTrashedFile& file : trashTally.arrFileNotTrashed)
        qWarning("Not trashed %s: %s", qUtf8Printable(file.file->filePath),
                 qUtf8Printable(file.reason));
    arrFileNotTrashed = trashTally.arrFileNotTrashed;
    // The order matters here. The progress window ends its run, the groups are rebuilt, and the
    // preview is cleared because the file it shows may be gone. The report follows after
    // afterTrashDelayMs.
    windowTrash->finishRun();
    addObjectsToGroupArray();
    updatePreview_MainThread(nullptr);
    QTimer::singleShot(afterTrashDelayMs, this, &DetailResultViewController::showWindowAfterTrash);
}

// Groups with fewer than two members left are dropped from the main list, which is shared with the
// scan window. The visible groups are then rebuilt for the category that was selected, or for all
// categories. stateAfterTrash then picks how the view changes.
void DetailResultViewController::addObjectsToGroupArray() {
    AfterTrashRegrouping::removeGroupsWithFewerThanTwoMembers(*results.mainGroups());
    const int category = results.selectedCategory();
    // The category is read before the rebuild and captured by value; the lambda runs inside
    // rebuildVisibleGroups.
    rebuildVisibleGroups([this, category] {
        if (category == ResultsModel::allCategories)
            results.showAllCategories();
        else
            results.showCategoryGroups(
                category, ResultsModel::groupsOfCategory(*results.mainGroups(), category));
    });
    qInfo("Groups Count %lu", static_cast<unsigned long>(results.visibleGroups().size()));

    using AfterTrashRegrouping::State;
    switch (AfterTrashRegrouping::stateAfterTrash(results.visibleGroups(), *results.mainGroups())) {
    // Nothing is left in any category: the results area and the trash button are hidden, and the
    // main window is set to a fixed size around the promotion panel.
    case State::AllCleaned:
        if (QWidget* mainWindow = MainWindowRegistry::mainWindow()) {
            mainWindow->resize(990, 680);
            mainWindow->update();
        }
        ui->boxHeader->hide();
        ui->btnSubmitFeedBack->hide();
        ui->splitView->hide();
        ui->btnTrash->hide();
        ui->boxAd->show(); // the promotion panel's container
        break;
    // The selected category is empty while others still have groups: the category note shows and
    // auto-mark is disabled.
    case State::CategoryCleaned:
        ui->lblSelectedCatIssue->setText(AfterTrashRegrouping::categoryCleanedText);
        ui->lblSelectedCatIssue->show();
        ui->btnAutoSelect->setEnabled(false);
        ui->lblDupCount->setText(AfterTrashRegrouping::noDuplicatesInCategoryText);
        break;
    case State::GroupsLeft:
        break;
    }
}

void DetailResultViewController::showWindowAfterTrash() {
    // Queued on this object's thread, so the report runs after the current event has returned.
    QMetaObject::invokeMethod(this, &DetailResultViewController::showWindowAfterTrash_MainThread,
                              Qt::QueuedConnection);
}

void DetailResultViewController::showWindowAfterTrash_MainThread() {
    // When every item moved, the summary opens at once. Otherwise the sheet opens first, and its
    // windowFileNotDeletedListClosed signal calls the summary through the connection made in
    // setUpTrashRun.
    if (arrFileNotTrashed.empty())
        showAfterTrashWindowWithCountSizeStatus();
    else
        showWindowFileNotDeletedList(); // its closing brings the summary
}

void DetailResultViewController::showAfterTrashWindowWithCountSizeStatus() {
    // No summary opens when nothing was trashed, e.g. when every item failed.
    if (trashTally.countTrashed < 1)
        return;
    AfterCleanSummary summary;
    summary.countTrashed = trashTally.countTrashed;
    summary.sizeText = CommonFuncs::getSizeInUnits(trashTally.sizeTrashed);
    summary.countTrashedFolderItems = trashTally.countTrashedFolderItems;
    summary.countTrashedLibraryItems = trashTally.countTrashedLibraryItems;
    summary.isPhotosLibInTrashList = isPhotosLibInTrashList;
    summary.googleDriveMode = scanMode.load() != 0;
    summary.os = osFlags();
    // Kept in isReqRateUs because showRateMeAlert checks it again after the summary closes.
    isReqRateUs = compareDatesToShowRateUs();
    // The rate buttons stay hidden for a run that held Photos items; those runs get the alert from
    // backToDetailView instead.
    summary.showRateButtons = !isPhotosLibInTrashList && ratePrompt().offerHolds(isReqRateUs);

    // The summary window is created once; its three signals lead back to the results, to rating,
    // or to the scan view.
    if (!windowAfterClean) {
        windowAfterClean = new AfterCleanWindow(this);
        connect(windowAfterClean, &AfterCleanWindow::backToDetailView, this,
                &DetailResultViewController::backToDetailView);
        connect(windowAfterClean, &AfterCleanWindow::rateMeOnAppStore, this,
                &DetailResultViewController::rateMeOnAppStore);
        connect(windowAfterClean, &AfterCleanWindow::backToMainView, this, [this] {
            windowAfterClean->hide();
            backToMainView();
        });
    }
    windowAfterClean->showCountSizeStatus(summary);
    windowAfterClean->open();
}

bool DetailResultViewController::compareDatesToShowRateUs() {
    return ratePrompt().compareDatesToShowRateUs();
}

// Hides the summary, then offers the rate alert only for a run that held Photos items.
void DetailResultViewController::backToDetailView() {
    if (windowAfterClean)
        windowAfterClean->hide();
    if (isPhotosLibInTrashList)
        showRateMeAlert();
}

void DetailResultViewController::rateMeOnAppStore() {
    if (windowAfterClean)
        windowAfterClean->hide();
    ratePrompt().rateMeOnAppStore();
}

void DetailResultViewController::showRateMeAlert() {
    // The offer is checked against the isReqRateUs kept from the summary.
    if (!ratePrompt().offerHolds(isReqRateUs))
        return;
    // Posted to the event loop, so the alert appears after the current slot returns. Button 0, the
    // first one ("Yes"), starts the rating.
    QTimer::singleShot(0, this, [this] {
        AlertRequest request;
        request.text = QStringLiteral("Would you like to rate the app on the Mac App Store?");
        request.buttons = {QStringLiteral("Yes"), QStringLiteral("No")};
        request.style = AlertRequest::Style::Informational;
        if (AlertPresenter::current().present(MainWindowRegistry::mainWindow(), request).button ==
            0)
            ratePrompt().rateMeOnAppStore();
    });
}
