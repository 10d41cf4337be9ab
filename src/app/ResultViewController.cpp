/*
 * Drives the scan window. The scan list lives in pathList and is shown through ScanListTableModel,
 * with a remove button on each row. New paths come from the chooser or from drag and drop, pass
 * through ScanListIntake filtered by an ExclusionMatcher, and the list is saved to the settings
 * via SavedScanList after changes. Scan Now builds a ScanRun through the injected factory, polls
 * its progress every 50 ms into counters and labels, and on finished moves the duplicate groups
 * into arrMainGroup. That list is shared by pointer with DetailResultViewController, one of the
 * views the window's stacked content switches between.
 */
#include "app/ResultViewController.h"

#include "app/MainWindow.h"
#include "app/PathChooser.h"
#include "app/SavedScanList.h"
#include "app/ScanListTableModel.h"
#include "platform/AppFolders.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "platform/gui/AlertPresenter.h"
#include "platform/gui/FileRevealer.h"
#include "platform/gui/GuiThread.h"
#include "platform/gui/Notifier.h"
#include "results/DetailResultViewController.h"
#include "scan/ApplicationState.h"
#include "scan/CommonFuncs.h"
#include "scan/ExclusionMatcher.h"
#include "scan/FileCategories.h"
#include "scan/FileInfoNode.h"

#include "ui_ResultViewController.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QStackedWidget>
#include <QToolButton>

namespace {
const QString selectFolderToScan = QStringLiteral("Select folder to scan");
const QString scanHint = QStringLiteral("Hint: Please try scanning another path for duplicates.");
constexpr int progressIntervalMs = 50;

// Each context-menu action carries one of these tags into validateMenuItem and showFileInFinder.
enum MenuTag { CheckAll = 1, UncheckAll = 2, RemoveRow = 3, RemoveAll = 4, Reveal = 6 };

// The number keeps the label's font; the unit, from the first space on, is set smaller.
QString differentFontString(const QString& text) {
    // For "12.5 MB" this gives 12.5 followed by a 13pt span holding " MB", leading space included;
    // text without a space is only escaped. Escaping keeps characters such as < from being read as
    // markup by the label.
    const qsizetype space = text.indexOf(' ');
    if (space < 0)
        return text.toHtmlEscaped();
    return text.left(space).toHtmlEscaped() + "<span style=\"font-size:13pt\">" +
           text.mid(space).toHtmlEscaped() + "</span>";
}
} // namespace

ResultViewController::ResultViewController(MainWindow* window, ScanRunFactory makeScanRun,
                                           QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::ResultViewController>()), window(window),
      makeScanRun(std::move(makeScanRun)), pathChooser(std::make_shared<FileAndFolderChooser>()) {
    ui->setupUi(this);
    awakeFromNib();
}

ResultViewController::~ResultViewController() {
    // Aborts any running scan and blocks until it has ended, so no run is left going after the
    // controller is gone.
    stopScanAndWait();
}

void ResultViewController::awakeFromNib() {
    ui->btnAddPath->setToolTip("Add Folder/ iPhoto Library/ Photos Library");
    ui->btnAddPath->setText("Add");
    ui->btnScanNow->setText("Scan Now");
    // Created once and afterwards only cleared or assigned through, never replaced, because the
    // detail view holds the same shared pointer.
    arrMainGroup = std::make_shared<GroupList>();

    tableModel = new ScanListTableModel(pathList, this);
    ui->tvFolderPath->setModel(tableModel);
    ui->tvFolderPath->horizontalHeader()->setSectionResizeMode(ScanListTableModel::PathColumn,
                                                               QHeaderView::Stretch);
    ui->tvFolderPath->horizontalHeader()->setSectionResizeMode(ScanListTableModel::RemoveColumn,
                                                               QHeaderView::Fixed);
    // A fixed 32 pixels holds the ✕ buttons placed by reloadPathTableView; the path column takes
    // the rest of the width.
    ui->tvFolderPath->horizontalHeader()->resizeSection(ScanListTableModel::RemoveColumn, 32);
    connect(tableModel, &ScanListTableModel::entryStateChanged, this,
            &ResultViewController::selectDeselectPath);
    connect(ui->tvFolderPath, &QWidget::customContextMenuRequested, this,
            &ResultViewController::showContextMenu);

    // The progress view is shown in the main window in place of this view; it starts as a
    // hidden child so that it is owned until then.
    diskReport = ui->viewDiskReport;
    // false freezes the window at its current size until the detail view is shown.
    showResizeButton(false);

    connect(&Notifier::instance(), &Notifier::fileDragDrop, this,
            &ResultViewController::handleFileDragDropNotification);
    detailVC = new DetailResultViewController(this);
    detailVC->hide();
    connect(detailVC, &DetailResultViewController::returnToScanView, this,
            &ResultViewController::backToAddFolderView);

    connect(ui->btnAddPath, &QPushButton::clicked, this, &ResultViewController::selectPathToScan);
    connect(ui->btnScanNow, &QPushButton::clicked, this, &ResultViewController::startScanning);
    connect(ui->btnAbortScanning, &QPushButton::clicked, this,
            &ResultViewController::abortScanning);
    connect(ui->btnShowResultDetail, &QPushButton::clicked, this,
            &ResultViewController::showResultDetail);
    connect(ui->btnBackToAddFolder, &QPushButton::clicked, this,
            &ResultViewController::backToAddFolderView);
    progressTimer.setInterval(progressIntervalMs);
    connect(&progressTimer, &QTimer::timeout, this, &ResultViewController::readScanProgress);

    loadFromBookmarkPaths();
    // Enabled only if some entry is checked (state 1); the update 100 ms later re-enables the
    // button whenever the list is non-empty.
    ui->btnScanNow->setEnabled(anyEntryChecked());
    QTimer::singleShot(100, this, &ResultViewController::updateButton);
    // While scanMode is 1, drops are refused and Reveal is disabled; it starts at 0.
    scanMode = 0;
}

void ResultViewController::setPathChooser(std::shared_ptr<PathChooser> chooser) {
    pathChooser = std::move(chooser);
}

QWidget* ResultViewController::viewDiskReport() const {
    return diskReport;
}

DetailResultViewController* ResultViewController::detailResultView() const {
    return detailVC;
}

// ---- The scan list -------------------------------------------------------------------------

void ResultViewController::makeRegExDirPath() {
    // The matcher is rebuilt from the setting at each intake, so exclusions edited in Preferences
    // apply to the next add. The lambda holds the matcher through its shared_ptr, which keeps it
    // alive as long as isPathExcluded is.
    auto matcher = std::make_shared<const ExclusionMatcher>(
        SettingsStore::standard().value(SettingsKeys::excludedFolders).toStringList());
    isPathExcluded = [matcher](const QString& path) { return matcher->isPathExcluded(path); };
}

void ResultViewController::addPathInArrayToScan(const QString& path) {
    pathList.addPathInArrayToScan(path);
    QTimer::singleShot(100, this, &ResultViewController::updateButton);
}

bool ResultViewController::scanPathButtonState() const {
    return pathList.scanPathButtonState();
}

// State 1 means checked, which is the state Check All sets.
bool ResultViewController::anyEntryChecked() const {
    for (const auto& node : pathList.arrPathNodes)
        if (node->state == 1)
            return true;
    return false;
}

void ResultViewController::handleFileDragDropNotification(const QStringList& paths) {
    qInfo("path dropped: %s", qUtf8Printable(paths.join(", ")));
    makeRegExDirPath();
    if (scanMode.load() == 1) {
        AlertPresenter::inform(
            window, "Item(s) cannot be added!",
            "You can't drag drop any path, Please change Scan mode and try again.");
        return;
    }
    // Comparing the sizes schedules the button update only when the intake actually added
    // something; the alert and the save still follow the outcome either way.
    const size_t before = pathList.size();
    const IntakeOutcome outcome = ScanListIntake(pathList, isPathExcluded).dropIntake(paths);
    if (pathList.size() != before)
        QTimer::singleShot(100, this, &ResultViewController::updateButton);
    showPrompt(outcome);
    if (outcome.save)
        saveBookmarkPathsFromTableView();
}

void ResultViewController::selectPathToScan() {
    // A missing chooser or a cancelled choice yields an empty list and leaves everything
    // untouched, including the matcher.
    const QStringList chosen = pathChooser ? pathChooser->choosePaths(window) : QStringList();
    if (chosen.isEmpty())
        return;
    makeRegExDirPath();
    const size_t before = pathList.size();
    const IntakeOutcome outcome = ScanListIntake(pathList, isPathExcluded).panelIntake(chosen);
    if (pathList.size() != before)
        QTimer::singleShot(100, this, &ResultViewController::updateButton);
    showPrompt(outcome);
    if (outcome.save)
        saveBookmarkPathsFromTableView();
}

// A refusal takes precedence and suppresses any prompt. Both are posted to the event loop rather
// than shown here, so the caller's save runs before the alert appears; each handler reloads the
// table before showing its alert.
void ResultViewController::showPrompt(const IntakeOutcome& outcome) {
    if (!outcome.refusal.isEmpty()) {
        const QString refusal = outcome.refusal;
        QTimer::singleShot(0, this, [this, refusal] { showRefusal(refusal); });
        return;
    }
    if (!outcome.prompt)
        return;
    const AddPathPromptInfo info = *outcome.prompt;
    QTimer::singleShot(1, this, [this, info] { checkAndShowPrompt_mainThread(info); });
}

void ResultViewController::showRefusal(const QString& text) {
    reloadPathTableView();
    AlertPresenter::inform(window, text);
}

void ResultViewController::checkAndShowPrompt_mainThread(const AddPathPromptInfo& info) {
    reloadPathTableView();
    const std::optional<AlertRequest> prompt = ScanListIntake::promptFor(info);
    if (!prompt)
        return;
    const AlertAnswer answer = AlertPresenter::current().present(window, *prompt);
    // Only prompts about exclusions act on the answer: any button other than the first (0) asks
    // for the Preferences window.
    if (info.isShowExcludePrompt && answer.button != 0)
        emit preferencesRequested();
}

void ResultViewController::reloadPathTableView() {
    tableModel->reload();
    // Each reload places a fresh button in every row, and setIndexWidget deletes the button it
    // replaces. The row number is captured by value, so the buttons must be rebuilt whenever rows
    // shift, or a click would remove the wrong entry.
    for (int row = 0; row < tableModel->rowCount(); ++row) {
        auto* remove = new QToolButton(ui->tvFolderPath);
        remove->setObjectName("btnDeletePath");
        remove->setText(QStringLiteral("✕"));
        remove->setAutoRaise(true);
        remove->setToolTip("Remove from the scan list");
        connect(remove, &QToolButton::clicked, this, [this, row] { deletePathFromTable(row); });
        ui->tvFolderPath->setIndexWidget(tableModel->index(row, ScanListTableModel::RemoveColumn),
                                         remove);
    }
}

void ResultViewController::selectDeselectPath(int) {
    // Every check-state change both updates Scan Now and saves the list.
    ui->btnScanNow->setEnabled(anyEntryChecked());
    saveBookmarkPathsFromTableView();
}

void ResultViewController::deletePathFromTable(int row) {
    // Ignores a button whose row no longer exists.
    if (row < 0 || size_t(row) >= pathList.size())
        return;
    pathList.removeFilePathNodeFromScanList(size_t(row));
    reloadPathTableView(); // the clicked button itself is only deleted later
    QTimer::singleShot(100, this, &ResultViewController::updateButton);
    saveBookmarkPathsFromTableView();
}

void ResultViewController::showContextMenu(const QPoint& position) {
    const QModelIndex index = ui->tvFolderPath->indexAt(position);
    // Set to -1 when the click lands on empty space below the rows; validateMenuItem and
    // showFileInFinder read it afterwards.
    clickedRow = index.isValid() ? index.row() : -1;
    QMenu menu(this);
    const std::pair<int, const char*> items[] = {{CheckAll, "Check All"},
                                                 {UncheckAll, "Uncheck All"},
                                                 {RemoveRow, "Remove"},
                                                 {RemoveAll, "Remove All"},
                                                 {Reveal, "Show in File Manager"}};
    for (const auto& [tag, title] : items) {
        if (tag == Reveal)
            menu.addSeparator();
        QAction* action = menu.addAction(title);
        action->setEnabled(validateMenuItem(tag));
        connect(action, &QAction::triggered, this, [this, tag = tag] { showFileInFinder(tag); });
    }
    menu.exec(ui->tvFolderPath->viewport()->mapToGlobal(position));
}

bool ResultViewController::validateMenuItem(int tag) const {
    if (tag == 51 || tag == 52)
        return true;
    // With rows present and a click on empty space, only Check All, Uncheck All and Remove All are
    // enabled. With no rows and no row clicked, nothing is enabled. A clicked row enables every
    // item except Reveal while scanMode is 1.
    if (!pathList.isEmpty() && clickedRow < 0)
        return tag == CheckAll || tag == UncheckAll || tag == RemoveAll;
    if (clickedRow < 0)
        return false;
    return !(tag == Reveal && scanMode.load() == 1);
}

void ResultViewController::showFileInFinder(int tag) {
    const bool rowClicked = clickedRow >= 0 && size_t(clickedRow) < pathList.size();
    switch (tag) {
    case Reveal:
        // Reveal returns before the table reload, since it changes nothing in the list.
        if (rowClicked)
            return FileRevealer::current().revealFile(
                pathList.arrPathNodes[size_t(clickedRow)]->filePath);
        break;
    case CheckAll:
    case UncheckAll:
        pathList.setAllStates(tag == CheckAll ? 1 : 0);
        ui->btnScanNow->setEnabled(tag == CheckAll);
        break;
    case RemoveRow:
        if (!rowClicked)
            break;
        pathList.removeFilePathNodeFromScanList(size_t(clickedRow));
        saveBookmarkPathsFromTableView();
        // After a single removal, Scan Now is enabled whenever entries remain, whether or not any
        // of them is checked.
        ui->btnScanNow->setEnabled(!pathList.isEmpty());
        break;
    case RemoveAll:
        pathList.removeAll();
        saveBookmarkPathsFromTableView();
        ui->btnScanNow->setEnabled(false);
        break;
    default:
        break;
    }
    // Every branch that changes the list falls through to this reload, so the remove buttons match
    // the new rows.
    reloadPathTableView();
}

void ResultViewController::updateButton() {
    runOnGuiThreadAndWait([this] { updateButton_MainThread(); });
}

void ResultViewController::updateButton_MainThread() {
    ui->btnScanNow->setEnabled(!pathList.isEmpty());
}

void ResultViewController::saveBookmarkPathsFromTableView() {
    SavedScanList::saveBookmarkPathsFromTableView(pathList, SettingsStore::standard());
}

void ResultViewController::loadFromBookmarkPaths() {
    SavedScanList::loadFromBookmarkPaths(pathList, SettingsStore::standard());
    QTimer::singleShot(0, this, &ResultViewController::reloadPathTableView);
}

// ---- The scan ------------------------------------------------------------------------------

void ResultViewController::startScanning() {
    // Refused with the one-item alert when the list's scanPathButtonState reports false; nothing
    // is reset in that case.
    if (!scanPathButtonState()) {
        AlertPresenter::inform(window, "Only one item detected in the selected path(s).", scanHint);
        return;
    }
    if (!makeScanRun)
        return;
    // Any previous run is aborted and waited for before scanRun is replaced, and the progress
    // timer stays stopped until the new run starts.
    stopScanAndWait();
    resetAllVariableOnStartScanning();
    // {true, true} shows only Abort, makes the progress bar busy and sets the scanning flag before
    // the run exists.
    showButtonToShowDetailResult_Main({true, true});

    minimumFileSizeInBytes = minimumFileSizeFromSettings();
    ScanOptions options;
    // The exclusions and the minimum size are read once here, so edits made during the scan apply
    // only to the next one.
    options.excludedFolders =
        SettingsStore::standard().value(SettingsKeys::excludedFolders).toStringList();
    options.minimumFileSize = minimumFileSizeInBytes.load();
    options.cacheFile = AppFolders::hashCacheFile();
    // The run receives pathList.snapshot() rather than the live list.
    scanRun = makeScanRun(pathList.snapshot(), options);
    connect(scanRun.get(), &ScanRun::finished, this, &ResultViewController::scanFinished);
    scanRun->start();
    progressTimer.start();

    showResizeButton(false);
    ui->lblScanning->setText("Scan in progress, please wait...");
    ui->lblScannedFilePath->clear();
    // The window's content switches to the progress view, which is added to the stack on first
    // use.
    removeAllViewAndUpdateNewView(diskReport);
    updateFileScannedCountAndSize();
}

void ResultViewController::resetAllVariableOnStartScanning() {
    // Cleared in place, so the detail view's shared pointer sees the empty list too.
    arrMainGroup->clear();
    ui->btnAbortScanning->setEnabled(true);
    sizeDup = 0;
    countDup = 0;
    countScanned = 0;
    totSizeScanned = 0;
}

void ResultViewController::abortScanning() {
    ui->btnAbortScanning->setEnabled(false);
    if (scanRun)
        scanRun->abort();
}

void ResultViewController::stopScanAndWait() {
    // The timer is stopped first, so readScanProgress no longer fires while the run is being
    // ended.
    progressTimer.stop();
    if (!scanRun)
        return;
    scanRun->abort();
    scanRun->wait();
}

void ResultViewController::readScanProgress() {
    if (!scanRun)
        return;
    const ScanProgress progress = scanRun->progress();
    countScanned = progress.countScanned;
    totSizeScanned = progress.totSizeScanned;
    countDup = progress.countDup;
    sizeDup = progress.sizeDup;
    // An empty status keeps the previous text, while the path label is replaced on every poll.
    if (!progress.status.isEmpty())
        ui->lblScanning->setText(progress.status);
    ui->lblScannedFilePath->setText(progress.currentPath);
    updateFileScannedCountAndSize_MainThread();
}

void ResultViewController::scanFinished() {
    progressTimer.stop();
    // Waits for the run to end before the final read, so the counters show its final totals rather
    // than the last 50 ms sample.
    scanRun->wait();
    readScanProgress();
    *arrMainGroup = scanRun->takeGroups();
    showButtonToShowDetailResult({false, false});
}

void ResultViewController::updateFileScannedCountAndSize() {
    runOnGuiThreadAndWait([this] { updateFileScannedCountAndSize_MainThread(); });
}

void ResultViewController::updateFileScannedCountAndSize_MainThread() {
    ui->lblTotalSizeScanned->setText("Total File Size : " +
                                     CommonFuncs::getSizeInUnits(totSizeScanned));
    ui->lblFileScanCount->setText(QString::number(countScanned));
    ui->lblDupCount->setText(QString::number(countDup));
    ui->lblSpaceOccupied->setText(differentFontString(CommonFuncs::getSizeInUnits(sizeDup)));
}

void ResultViewController::showButtonToShowDetailResult(const ScanStateInfo& info) {
    showButtonToShowDetailResult_Main(info);
}

void ResultViewController::showButtonToShowDetailResult_Main(const ScanStateInfo& info) {
    // While scanning (true), Abort shows and the Back and Show Results buttons hide; false
    // reverses each of these.
    ui->btnAbortScanning->setVisible(info.hideResultViewButton);
    ui->btnBackToAddFolder->setVisible(!info.hideResultViewButton);
    ui->btnShowResultDetail->setVisible(!info.hideResultViewButton);
    // A busy bar animates; a bar with a range stands still.
    ui->imgViewProgress->setRange(0, info.hideResultViewButton ? 0 : 1);
    // The range (0, 0) with value 0 gives the busy bar; the range (0, 1) with value 1 gives a
    // full, still bar.
    ui->imgViewProgress->setValue(info.hideResultViewButton ? 0 : 1);
    isScanInProgress = info.isScanning;
    emit scanInProgressChanged(info.isScanning);
    ui->lblScannedFilePath->setVisible(info.isScanning);
    if (info.isScanning)
        return;
    // Show Results is enabled if there is any group at all, even when none holds a duplicate; the
    // alert below handles that case.
    ui->btnShowResultDetail->setEnabled(!arrMainGroup->empty());
    ui->lblScanning->setText("Scan Completed");
    // A group counts as holding duplicates when it has more than one filtered child. If no group
    // does, the no-duplicates alert shows, and its first button (0) returns to the scan list.
    if (isAnyGroupContainsDuplicate())
        return;
    AlertRequest request;
    request.text = "No duplicate items found.";
    request.informativeText = scanHint;
    if (AlertPresenter::current().present(window, request).button == 0)
        backToAddFolderView();
}

bool ResultViewController::isAnyGroupContainsDuplicate() const {
    for (const auto& group : *arrMainGroup)
        if (group->filteredChildren.size() > 1)
            return true;
    return false;
}

// ---- The results hand-off and the main window ----------------------------------------------

void ResultViewController::showResultDetail() {
    // Groups with one filtered child or none are dropped from the shared list before the hand-off,
    // so the detail view sees only groups with duplicates; countDup is passed on as the scan
    // reported it.
    std::erase_if(*arrMainGroup,
                  [](const auto& group) { return group->filteredChildren.size() <= 1; });
    updateHeaderTextAccordingToSelectedSize();
    showResizeButton(false);
    removeAllViewAndUpdateNewView(detailVC);
    detailVC->setArrMainGroup(arrMainGroup);
    detailVC->setDupCount(countDup);
    detailVC->searchTextField->setText("");
    detailVC->updateUIComponentsDetailView();
    showResizeButton(true);
}

void ResultViewController::backToAddFolderView() {
    ui->lblFileScanCount->clear();
    ui->lblDupCount->clear();
    ui->lblSpaceOccupied->clear();
    ui->lblSizeUnit->clear();
    showResizeButton(false);
    changeHeaderBoxText(selectFolderToScan, false);
    // this is the scan-list view itself, which is added to the window's stack if it is not there
    // yet.
    removeAllViewAndUpdateNewView(this);
}

void ResultViewController::removeAllViewAndUpdateNewView(QWidget* view) {
    if (!window || !view)
        return;
    // Views join the window's stacked content on first use and are only switched to after that;
    // the indexOf check keeps a view from being added twice.
    QStackedWidget* content = window->contentView();
    if (content->indexOf(view) < 0)
        content->addWidget(view);
    content->setCurrentWidget(view);
}

void ResultViewController::showResizeButton(bool resizable) {
    if (!window)
        return;
    if (resizable) {
        // Resizable means at least 640×480 with no upper bound; otherwise the window is fixed at
        // whatever size it has now.
        window->setMinimumSize(640, 480);
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        window->setFixedSize(window->size());
    }
}

void ResultViewController::changeHeaderBoxText(const QString& text, bool showProgressBar) {
    if (!window)
        return;
    window->lblCongratulation()->hide();
    window->imgViewSuccess()->hide();
    // showProgressBar picks either the plain status label or the progress bar with its status,
    // never both, and the congratulation label and success image are hidden in every case.
    window->lblStatus()->setVisible(!showProgressBar);
    window->progressView()->setVisible(showProgressBar);
    window->lblProgressStatus()->setVisible(showProgressBar);
    window->lblStatus()->setText(text);
}

void ResultViewController::updateHeaderTextAccordingToSelectedSize() {
    changeHeaderBoxText("Select files to remove", false);
}
