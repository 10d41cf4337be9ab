/*
 * Drives the results view. A ResultsModel holds the scan's groups, the group table shows its
 * visible groups, and the current group row loads that group into the file table, whose current
 * row feeds the preview. Category buttons, search and the sort menu all go through
 * rebuildVisibleGroups, which empties the file table, rebuilds the group model around the change,
 * reselects the first group and refreshes the counts. Marking, keep options, auto mark and unmark
 * change the model first and then refresh the affected rows and the marked-count label, which also
 * enables Deselect All and Trash.
 */
#include "results/DetailResultViewController.h"

#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "platform/gui/AlertPresenter.h"
#include "platform/gui/FileRevealer.h"
#include "platform/gui/MainWindowRegistry.h"
#include "results/AutoMarkDialog.h"
#include "results/FilePreview.h"
#include "results/FileTableModel.h"
#include "results/GroupTableModel.h"
#include "results/NotTrashedDialog.h"
#include "scan/ApplicationState.h"
#include "scan/CommonFuncs.h"
#include "scan/DriveFile.h"
#include "scan/FileCategories.h"
#include "scan/FileInfoNode.h"
#include "ui_DetailResultViewController.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QMenu>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// Menu entries 0 to 7; an index without a title becomes a separator.
constexpr int sortItemCount = 8;
// The main window's size with the scan list, which the way back restores.
constexpr QSize scanViewSize(990, 687);
// The web host for Drive files; revealFileInFinder appends /file/d/<id>/view to it.
constexpr const char* driveWebHost = TESSALINE_DRIVE_WEB_HOST;

QString sortItemTitle(int index) {
    switch (index) {
    case GroupSorter::BySize:
        return QStringLiteral("Size");
    case GroupSorter::ByName:
        return QStringLiteral("Name");
    case GroupSorter::ByFileCount:
        return QStringLiteral("Number of files");
    case GroupSorter::ByMarkedCount:
        return QStringLiteral("Marked files");
    // 6 and 7 are the sort orders: showSortChoice checks index sortOrder + 6, so order 0 checks
    // Ascending and 1 checks Descending.
    case 6:
        return QStringLiteral("Ascending");
    case 7:
        return QStringLiteral("Descending");
    default:
        return {};
    }
}

bool settingFlag(const char* key) {
    return SettingsStore::standard().value(key).toBool();
}

// `fallback` stands in for the registered default when none is registered (tests, tools).
int settingNumber(const char* key, int fallback) {
    const QVariant value = SettingsStore::standard().value(key);
    // An invalid variant means no value and no default is stored under the key.
    return value.isValid() ? value.toInt() : fallback;
}

void prepareTable(QTableView* table) {
    // Fixed 26-pixel rows, and cells cannot be edited in place; marks change through the model's
    // markToggled signal instead.
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(26);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
}
} // namespace

DetailResultViewController::DetailResultViewController(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::DetailResultViewController>()) {
    ui->setupUi(this);
    searchTextField = ui->searchTextField;
    setUpTables();
    buildSortPopup();

    showPreview = new FilePreview(ui->previewForFiles);
    showPreview->setObjectName("showPreview");
    auto* previewLayout = new QVBoxLayout(ui->previewForFiles);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    previewLayout->addWidget(showPreview);

    auto* keepOptions = new QButtonGroup(this);
    // The button ids 0, 1 and 2 are the segments keepFileOption accepts.
    keepOptions->addButton(ui->btnKeepNone, 0);
    keepOptions->addButton(ui->btnKeepOldest, 1);
    keepOptions->addButton(ui->btnKeepNewest, 2);
    connect(keepOptions, &QButtonGroup::idClicked, this,
            &DetailResultViewController::keepFileOption);

    connect(ui->btnAll, &QPushButton::clicked, this,
            &DetailResultViewController::showAllGroupItems);
    connect(ui->btnDocument, &QPushButton::clicked, this,
            &DetailResultViewController::showDocumentsGroup);
    connect(ui->btnImage, &QPushButton::clicked, this, &DetailResultViewController::showImageGroup);
    connect(ui->btnMusic, &QPushButton::clicked, this, &DetailResultViewController::showMuiscGroup);
    connect(ui->btnVideo, &QPushButton::clicked, this, &DetailResultViewController::showVideoGroup);
    connect(ui->btnArchives, &QPushButton::clicked, this,
            &DetailResultViewController::showArchivesGroup);
    connect(ui->btnOthers, &QPushButton::clicked, this,
            &DetailResultViewController::showOthersGroup);
    // Only the user's edits search; a text set from code does not.
    connect(ui->searchTextField, &QLineEdit::textEdited, this,
            &DetailResultViewController::runSearchForDuplicates);
    connect(ui->btnAutoSelect, &QPushButton::clicked, this,
            &DetailResultViewController::autoMarkAllDuplicate);
    connect(ui->btnDeselectAll, &QPushButton::clicked, this,
            &DetailResultViewController::unMarkAllDuplicate);
    // All four back buttons do the same thing, unmark everything included.
    for (QPushButton* back : {ui->btnBack, ui->btnBackFooter, ui->btnBackToView, ui->btnHome})
        connect(back, &QPushButton::clicked, this, &DetailResultViewController::backToMainView);

    ui->lblSelectedCatIssue->hide();
    ui->lblNumMarkedFiles->hide();
    setCategoryButtonColor(ui->btnAll);
    setUpTrashRun();
}

DetailResultViewController::~DetailResultViewController() = default;

void DetailResultViewController::setUpTables() {
    groupModel = new GroupTableModel(results, this);
    fileModel = new FileTableModel(this);
    ui->tvAllDupResult->setModel(groupModel);
    ui->tvFileDupResult->setModel(fileModel);
    prepareTable(ui->tvAllDupResult);
    prepareTable(ui->tvFileDupResult);
    ui->tvAllDupResult->setIconSize(QSize(20, 20));
    QHeaderView* groupHeader = ui->tvAllDupResult->horizontalHeader();
    groupHeader->setSectionResizeMode(GroupTableModel::NameColumn, QHeaderView::Stretch);
    groupHeader->setSectionResizeMode(GroupTableModel::DescriptionColumn,
                                      QHeaderView::ResizeToContents);
    groupHeader->setSectionResizeMode(GroupTableModel::MarkedColumn, QHeaderView::ResizeToContents);
    QHeaderView* fileHeader = ui->tvFileDupResult->horizontalHeader();
    fileHeader->resizeSection(FileTableModel::StateColumn, 28);
    fileHeader->resizeSection(FileTableModel::NameColumn, 110);
    fileHeader->setSectionResizeMode(FileTableModel::FolderColumn, QHeaderView::Stretch);
    fileHeader->setSectionResizeMode(FileTableModel::DateColumn, QHeaderView::ResizeToContents);
    fileHeader->setSectionResizeMode(FileTableModel::SizeColumn, QHeaderView::ResizeToContents);
    fileHeader->resizeSection(FileTableModel::RevealColumn, 32);
    // Stretch factors 3:5:2 share out later resizes; setSizes gives the first layout.
    ui->splitView->setStretchFactor(0, 3);
    ui->splitView->setStretchFactor(1, 5);
    ui->splitView->setStretchFactor(2, 2);
    // The file table gets the most room: it has the most columns.
    ui->splitView->setSizes({340, 450, 200});

    // Selecting a group row loads its files, which selects the first file, which updates the
    // preview.
    connect(ui->tvAllDupResult->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { groupSelectionChanged(current.row()); });
    connect(ui->tvFileDupResult->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { fileSelectionChanged(current.row()); });
    connect(fileModel, &FileTableModel::markToggled, this,
            &DetailResultViewController::updateNodeState);
    // A click on the reveal column reveals the file; clicks on other columns only select.
    connect(ui->tvFileDupResult, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.column() == FileTableModel::RevealColumn)
            revealFileInFinder(index.row());
    });
}

void DetailResultViewController::buildSortPopup() {
    auto* menu = new QMenu(ui->popupForSorting);
    menu->setObjectName("sortMenu");
    for (int index = 0; index < sortItemCount; ++index) {
        const QString title = sortItemTitle(index);
        // Separators are not checkable, so showSortChoice's setChecked does nothing on them.
        QAction* action = title.isEmpty() ? menu->addSeparator() : menu->addAction(title);
        action->setCheckable(!title.isEmpty());
        connect(action, &QAction::triggered, this, [this, index] { selectSortingType(index); });
    }
    ui->popupForSorting->setMenu(menu);
    showSortChoice();
}

void DetailResultViewController::showSortChoice() {
    const GroupSorter& sorter = results.sorter();
    const QList<QAction*> actions = ui->popupForSorting->menu()->actions();
    for (int index = 0; index < actions.size(); ++index)
        actions[index]->setChecked(index == sorter.sortType || index == sorter.sortOrder + 6);
    ui->popupForSorting->setText(sortItemTitle(sorter.sortType));
}

void DetailResultViewController::setArrMainGroup(std::shared_ptr<GroupList> groups) {
    results.setMainGroups(std::move(groups));
}

void DetailResultViewController::setDupCount(int count) {
    dupCount = count;
}

void DetailResultViewController::updateUIComponentsDetailView() {
    ui->btnAutoSelect->setEnabled(true);
    ui->lblSelectedCatIssue->hide();
    // A new result starts with an empty list of files that could not be trashed.
    arrFileNotTrashed.clear();
    ui->btnSubmitFeedBack->hide();
    ui->boxHeader->show();
    ui->btnTrash->show();
    ui->btnBackFooter->show();
    ui->boxAd->hide();
    ui->splitView->show();
    ui->boxFooter->show();
    // The reveal column is hidden in scan mode 1.
    ui->tvFileDupResult->setColumnHidden(FileTableModel::RevealColumn, scanMode.load() == 1);
    rebuildVisibleGroups([this] { results.setUpForNewResult(); });
    showSortChoice();
    setCategoryButtonColor(ui->btnAll);
}

GroupList DetailResultViewController::checkAndRespondAccordingToCategory(int code) {
    // When the category is empty, the issue label and the auto-mark button keep their state; the
    // caller shows the alert.
    GroupList groups = ResultsModel::groupsOfCategory(*results.mainGroups(), code);
    if (!groups.empty()) {
        ui->lblSelectedCatIssue->hide();
        ui->btnAutoSelect->setEnabled(true);
    }
    return groups;
}

QString DetailResultViewController::getSelectedCategoryName() const {
    return results.selectedCategoryName();
}

qint64 DetailResultViewController::duplicateCountInCategory(const GroupList& groups) {
    return ResultsModel::duplicateCount(groups);
}

quint64 DetailResultViewController::duplicateGroupsSize(const GroupList& groups) {
    return ResultsModel::recoverableSize(groups);
}

void DetailResultViewController::setCategoryButtonColor(QPushButton* selected) {
    for (QPushButton* button : {ui->btnAll, ui->btnDocument, ui->btnImage, ui->btnMusic,
                                ui->btnVideo, ui->btnArchives, ui->btnOthers}) {
        // Unpolish and polish make the style re-read the "selected" property, so style-sheet rules
        // on it apply to the new value.
        button->setProperty("selected", button == selected);
        button->style()->unpolish(button);
        button->style()->polish(button);
        button->update();
    }
}

GroupList DetailResultViewController::getSortedArray(const GroupList& groups) const {
    return results.sorter().sorted(groups);
}

void DetailResultViewController::showAllGroupItems() {
    // Clearing the search first means the category shows all of its groups, not a filtered part.
    ui->searchTextField->clear();
    setCategoryButtonColor(ui->btnAll);
    rebuildVisibleGroups([this] { results.showAllCategories(); });
}

void DetailResultViewController::showDocumentsGroup() {
    showCategory(CategoryDocuments, ui->btnDocument,
                 QStringLiteral("Oops! No duplicate documents found"));
}

void DetailResultViewController::showImageGroup() {
    showCategory(CategoryImages, ui->btnImage, QStringLiteral("Oops! No duplicate images found"));
}

void DetailResultViewController::showMuiscGroup() {
    showCategory(CategoryMusic, ui->btnMusic, QStringLiteral("Oops! No duplicate music found"));
}

void DetailResultViewController::showVideoGroup() {
    showCategory(CategoryVideos, ui->btnVideo, QStringLiteral("Oops! No duplicate videos found"));
}

void DetailResultViewController::showArchivesGroup() {
    showCategory(CategoryArchives, ui->btnArchives,
                 QStringLiteral("Oops! No duplicate archives found"));
}

void DetailResultViewController::showOthersGroup() {
    showCategory(CategoryOthers, ui->btnOthers, QStringLiteral("Oops! No duplicates found"));
}

void DetailResultViewController::showCategory(int code, QPushButton* button,
                                              const QString& emptyMessage) {
    const GroupList groups = checkAndRespondAccordingToCategory(code);
    // An empty category only shows the alert; the current category, search text and tables stay as
    // they were.
    if (groups.empty()) {
        AlertPresenter::inform(this, emptyMessage);
        return;
    }
    ui->searchTextField->clear();
    setCategoryButtonColor(button);
    // `groups` is captured by reference, so the rebuild must run before this method returns.
    rebuildVisibleGroups([this, code, &groups] { results.showCategoryGroups(code, groups); });
}

void DetailResultViewController::runSearchForDuplicates() {
    const QString text = ui->searchTextField->text();
    // Runs on every edit, so the group list follows the text as it is typed.
    rebuildVisibleGroups([this, &text] { results.search(text); });
}

void DetailResultViewController::selectSortingType(int index) {
    // The sorter takes the menu index: 0 to 5 set the key, 6 and 7 the order.
    results.sorter().choosePopupItem(index);
    showSortChoice();
    rebuildVisibleGroups([this] { results.resortVisibleGroups(); });
}

void DetailResultViewController::rebuildVisibleGroups(const std::function<void()>& rebuild) {
    // Cleared before the group list changes, so the file table holds no group from the old list
    // while rows are rebuilt.
    fileModel->setGroup(nullptr);
    groupModel->rebuild(rebuild);
    reloadTableViewAndSetDupCount();
}

void DetailResultViewController::reloadTableViewAndSetDupCount() {
    const bool hasGroups = !results.visibleGroups().empty();
    // Selecting row 0 fills the file table and the preview through the selection handlers; with no
    // groups the preview is cleared here instead.
    if (hasGroups)
        ui->tvAllDupResult->selectRow(0);
    else
        updatePreview_MainThread(nullptr);
    ui->btnAutoSelect->setEnabled(hasGroups);
    ui->lblDupCount->setText(results.duplicateCountText());
    updateMarkedLabelCount();
}

void DetailResultViewController::groupSelectionChanged(int row) {
    const auto group = groupModel->groupAt(row);
    // A row outside the visible groups, such as −1 when the selection is cleared, leaves the file
    // table as it is.
    if (!group)
        return;
    fileModel->setGroup(group);
    if (fileModel->rowCount() > 0)
        ui->tvFileDupResult->selectRow(0);
}

void DetailResultViewController::fileSelectionChanged(int row) {
    if (const auto file = fileModel->fileAt(row))
        updatePreview_MainThread(file);
}

void DetailResultViewController::updatePreview_MainThread(
    const std::shared_ptr<FileInfoNode>& file) {
    showPreview->showFile(file);
    ui->lblPreviewFileName->setText(file ? file->fileName : QString());
    ui->lblPreviewDateTime->setText(file ? CommonFuncs::getDateTimeStringFromDate(file->createDate)
                                         : QString());
}

void DetailResultViewController::updateMarkedLabelCount() {
    const QString text = results.markedText();
    ui->lblNumMarkedFiles->setText(text);
    ui->lblNumMarkedFiles->setVisible(!text.isEmpty());
    // Trash and Deselect All are enabled only while at least one file is marked.
    const bool anyMarked = results.countMarked() > 0;
    ui->btnDeselectAll->setEnabled(anyMarked);
    ui->btnTrash->setEnabled(anyMarked);
}

void DetailResultViewController::updateMarkedCountSizeForSelectedFiles() {
    results.recount();
    updateMarkedLabelCount();
}

void DetailResultViewController::updateNodeState(int row, bool marked) {
    const auto file = fileModel->fileAt(row);
    if (!file)
        return;
    // Refused means the mark would leave no unmarked file in the group.
    const auto change = results.setMarked(*file, marked);
    if (change == ResultsModel::MarkChange::Refused)
        AlertPresenter::inform(this,
                               QStringLiteral("Oops! You cannot mark all files in the same group"));
    // The row is refreshed even when the mark was refused, so the check box shows the model's
    // state again.
    fileModel->refreshRow(row);
    if (change == ResultsModel::MarkChange::Marked ||
        change == ResultsModel::MarkChange::Unmarked) {
        updateMarkedLabelCount();
        groupModel->refreshRow(groupModel->rowOf(file->parent));
    }
}

void DetailResultViewController::keepFileOption(int segment) {
    // Any other segment keeps the previous keep option but still reapplies it below.
    if (segment >= 0 && segment <= 2)
        keepFile = segment;
    const int groupRow = ui->tvAllDupResult->currentIndex().row();
    const int fileRow = ui->tvFileDupResult->currentIndex().row();
    std::shared_ptr<DuplicateGroup> group = groupModel->groupAt(groupRow);
    int rowToSelect = 0;
    // Without a selected group row, the group already in the file table is used, and its current
    // file row is selected again afterwards.
    if (!group && fileModel->fileAt(fileRow)) {
        group = fileModel->group();
        rowToSelect = fileRow;
    }
    if (group) {
        results.applyKeepOption(*group, keepFile, settingFlag(SettingsKeys::autoMarkPhotos),
                                isPhotosAppPresent.load());
        updateMarkedLabelCount();
        groupModel->refreshRow(groupModel->rowOf(group.get()));
    }
    fileModel->refreshAllRows();
    if (fileModel->rowCount() > rowToSelect)
        ui->tvFileDupResult->selectRow(rowToSelect);
}

void DetailResultViewController::autoMarkAllDuplicate() {
    if (results.visibleGroups().empty())
        return;
    // With the "do not show again" setting, marking runs at once without the dialog.
    if (settingFlag(SettingsKeys::doNotShowAutoMarkDialog)) {
        proceedToautoMarkAllitems();
        return;
    }
    // Created once and reused; the connections are made only on creation, so they are never
    // doubled.
    if (!windowAutoMark) {
        windowAutoMark = new AutoMarkDialog(this);
        connect(windowAutoMark, &AutoMarkDialog::continueRequested, this,
                &DetailResultViewController::continueToAutoMark);
        connect(windowAutoMark, &AutoMarkDialog::cancelRequested, this,
                &DetailResultViewController::cancelAutoMark);
    }
    windowAutoMark->open();
}

void DetailResultViewController::continueToAutoMark() {
    // Hides the dialog before marking, since the dialog does not close itself on Continue.
    cancelAutoMark();
    proceedToautoMarkAllitems();
}

void DetailResultViewController::cancelAutoMark() {
    if (windowAutoMark)
        windowAutoMark->hide();
}

void DetailResultViewController::proceedToautoMarkAllitems() {
    // Option 1, also the fallback when no value is stored, keeps the newest file; any other value
    // keeps the oldest.
    const bool keepNewest = settingNumber(SettingsKeys::autoSelectOption, 1) == 1;
    results.autoMarkVisibleGroups(keepNewest, settingFlag(SettingsKeys::autoMarkPhotos),
                                  isPhotosAppPresent.load());
    updateMarkedLabelCount();
    groupModel->refreshAllRows();
    fileModel->refreshAllRows();
}

void DetailResultViewController::unMarkAllDuplicate() {
    results.unmarkAll();
    groupModel->refreshAllRows();
    fileModel->refreshAllRows();
    updateMarkedLabelCount();
}

void DetailResultViewController::backToMainView() {
    // Marks are dropped, so a return to the results view starts with none.
    unMarkAllDuplicate();
    // Before the scan view fixes the window's size at the one it finds.
    if (QWidget* mainWindow = MainWindowRegistry::mainWindow())
        mainWindow->resize(scanViewSize);
    emit returnToScanView();
}

void DetailResultViewController::revealFileInFinder(int row) {
    const auto file = fileModel->fileAt(row);
    if (!file)
        return;
    // Outside mode 1 the file is on disk and is shown in the file manager.
    if (scanMode.load() != 1) {
        FileRevealer::current().revealFile(file->filePath);
        return;
    }
    // Drive files open in the browser with a percent-encoded id; a file without an id does
    // nothing.
    if (file->googleDriveFile && !file->googleDriveFile->id.isEmpty())
        FileRevealer::current().openWebPage(
            QUrl(QStringLiteral("%1/file/d/%2/view")
                     .arg(QString::fromUtf8(driveWebHost),
                          QString::fromUtf8(QUrl::toPercentEncoding(file->googleDriveFile->id)))));
}

void DetailResultViewController::showWindowFileNotDeletedList() {
    // Created once with the list of files that were not trashed, then reopened as a sheet.
    if (!windowFileNotDeletedList) {
        windowFileNotDeletedList = new NotTrashedDialog(arrFileNotTrashed, this);
        connect(windowFileNotDeletedList, &NotTrashedDialog::revealRequested, this,
                &DetailResultViewController::revealNotDeletedFileInFinder);
        connect(windowFileNotDeletedList, &NotTrashedDialog::closeRequested, this,
                &DetailResultViewController::closeWindowNotDeletedFileList);
    }
    windowFileNotDeletedList->openSheet();
}

void DetailResultViewController::revealNotDeletedFileInFinder(int row) {
    // The row is bounds-checked against the list before the file is revealed.
    if (row >= 0 && size_t(row) < arrFileNotTrashed.size())
        FileRevealer::current().revealFile(arrFileNotTrashed[size_t(row)].file->filePath);
}

void DetailResultViewController::closeWindowNotDeletedFileList() {
    if (windowFileNotDeletedList)
        windowFileNotDeletedList->hide();
    // The signal is emitted even when no dialog exists, so the listener always hears of the close.
    emit windowFileNotDeletedListClosed();
}
