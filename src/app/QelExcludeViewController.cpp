/*
 * Keeps the Exclusions pane's folder list in step with the excludedFolders setting. arrExclude is
 * loaded from the settings store, mirrored row for row in the list widget, and written back after
 * every add that changes it and every delete. Adding goes through a replaceable folder chooser
 * whose callback filters the chosen paths against the Trash, the scan window's list and the
 * current exclusions before appending them. A reset announced through Notifier reloads the list
 * from the settings.
 */
#include "app/QelExcludeViewController.h"

#include "platform/PathKey.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "platform/TrashFolders.h"
#include "platform/gui/AlertPresenter.h"
#include "platform/gui/Notifier.h"
#include "ui_QelExcludeViewController.h"

#include <QFileDialog>
#include <QListView>
#include <QStyle>
#include <QTreeView>
#include <algorithm>

namespace {
const QString scanListReason =
    QStringLiteral("Either Folder or its contents are already present in scan list");

// A window-modal folder dialog that takes several folders at once; the native dialog picks
// only one.
void chooseFoldersWithDialog(QWidget* parent, std::function<void(const QStringList&)> done) {
    // The dialog deletes itself when closed, so the finished handler below is the last place its
    // selection can be read. open() returns at once, and the result arrives only through that
    // handler.
    auto* dialog = new QFileDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setFileMode(QFileDialog::Directory);
    dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setLabelText(QFileDialog::Accept, QObject::tr("Add To Exclusions"));
    // Only the widget-based dialog chosen by DontUseNativeDialog has these views; switching them
    // to extended selection is what lets several folders come back from selectedFiles().
    for (auto* view : dialog->findChildren<QAbstractItemView*>())
        if (qobject_cast<QListView*>(view) || qobject_cast<QTreeView*>(view))
            view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QObject::connect(dialog, &QFileDialog::finished, dialog, [dialog, done](int result) {
        // A cancelled dialog still calls done, with an empty list, so the caller's loop simply
        // adds nothing.
        done(result == QDialog::Accepted ? dialog->selectedFiles() : QStringList());
    });
    dialog->open();
}
} // namespace

QelExcludeViewController::QelExcludeViewController(std::function<QStringList()> scanListPaths,
                                                   QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::QelExcludeViewController>()),
      scanListPaths(std::move(scanListPaths)), chooseFolders(chooseFoldersWithDialog) {
    ui->setupUi(this);
    connect(ui->btnAddFolder, &QPushButton::clicked, this,
            &QelExcludeViewController::addFolderToExclude);
    connect(ui->btnDeleteFolder, &QPushButton::clicked, this,
            &QelExcludeViewController::deleteFolderFromExclusion);
    // The General pane's reset writes a new exclusion list directly to the settings; this
    // connection reloads arrExclude and the list widget from it.
    connect(&Notifier::instance(), &Notifier::preferencesResetToDefaults, this,
            &QelExcludeViewController::updateArrayFromUserDefaults);
    updateArrayFromUserDefaults();
}

QelExcludeViewController::~QelExcludeViewController() = default;

QString QelExcludeViewController::identifier() const {
    return QStringLiteral("QelExcludeViewController");
}

QIcon QelExcludeViewController::toolbarItemImage() const {
    return QIcon::fromTheme("folder", style()->standardIcon(QStyle::SP_DirIcon));
}

QString QelExcludeViewController::toolbarItemLabel() const {
    return tr("Exclusions");
}

void QelExcludeViewController::setFolderChooser(FolderChooser chooser) {
    chooseFolders = std::move(chooser);
}

QListWidget* QelExcludeViewController::tvExcludeFolder() const {
    return ui->tvExcludeFolder;
}

// Replaces arrExclude wholesale; no pending edit is lost, since every change is written to the
// settings as it is made.
void QelExcludeViewController::updateArrayFromUserDefaults() {
    arrExclude = SettingsStore::standard().value(SettingsKeys::excludedFolders).toStringList();
    updateTableView_main();
}

void QelExcludeViewController::updateTableView_main() {
    // Rebuilt from arrExclude each time, so row n of the widget matches arrExclude[n], which
    // deleteFolderPath relies on.
    ui->tvExcludeFolder->clear();
    ui->tvExcludeFolder->addItems(arrExclude);
}

void QelExcludeViewController::addFolderToExclude() {
    chooseFolders(this, [this](const QStringList& paths) { addChosenFolders(paths); });
}

void QelExcludeViewController::addChosenFolders(const QStringList& paths) {
    bool isAnyInTrash = false;
    bool isInScanList = false;
    bool isAlreadyExcluded = false;
    int added = 0;
    // Trash paths are skipped before any other check, so they raise only the Trash alert. Accepted
    // paths are appended inside the loop, so choosing the same folder twice in one batch adds it
    // once and flags the second copy as already excluded.
    for (const QString& path : paths) {
        if (TrashFolders::isInsideTrash(path)) {
            isAnyInTrash = true;
            continue;
        }
        const bool inScanList = isPathAddedToScanList(path);
        const bool alreadyExcluded =
            std::any_of(arrExclude.cbegin(), arrExclude.cend(), [&](const QString& excluded) {
                return pathKey(excluded) == pathKey(path);
            });
        isInScanList = isInScanList || inScanList;
        isAlreadyExcluded = isAlreadyExcluded || alreadyExcluded;
        if (!inScanList && !alreadyExcluded) {
            arrExclude.append(path);
            ++added;
        }
    }
    updateTableView_main();
    // Stored before the modal alerts, so the additions survive whatever happens meanwhile.
    if (added > 0)
        writeExclusions();
    // The Trash alert comes first, then at most one of the scan-list or duplicate alerts from
    // checkAndShowPrompt.
    if (isAnyInTrash)
        AlertPresenter::inform(nullptr, tr("Items in the Trash cannot be excluded"),
                               tr("The chosen folder is inside the Trash. Please choose a folder "
                                  "outside the Trash."));
    checkAndShowPrompt(isInScanList, isAlreadyExcluded, added);
}

void QelExcludeViewController::checkAndShowPrompt(bool isInScanList, bool isAlreadyInExclusionList,
                                                  int /*numberOfPathAdded*/) {
    // The flags are ORed over the whole batch: with both set, one combined alert is shown; with
    // neither set, none is.
    if (isInScanList && isAlreadyInExclusionList)
        AlertPresenter::inform(nullptr, "One or more items cannot be excluded", scanListReason);
    else if (isInScanList)
        AlertPresenter::inform(nullptr, "Folder cannot be excluded", scanListReason);
    else if (isAlreadyInExclusionList)
        AlertPresenter::inform(nullptr, "Folder cannot be added to Exclusion List",
                               "Folder with same name already exists. Please try to add another "
                               "folder");
}

bool QelExcludeViewController::isPathAddedToScanList(const QString& path) const {
    if (!scanListPaths)
        return false;
    // The scan list is asked afresh on every call, so the check uses its contents at the moment of
    // the add; without a callback, no path counts as listed.
    const QStringList entries = scanListPaths();
    return std::any_of(entries.cbegin(), entries.cend(),
                       [&](const QString& entry) { return isSameOrInside(entry, path); });
}

void QelExcludeViewController::deleteFolderPath() {
    const int row = ui->tvExcludeFolder->currentRow();
    // currentRow can stay set while nothing is selected, so an empty selection also means there is
    // nothing to delete.
    if (row < 0 || row >= arrExclude.size() || ui->tvExcludeFolder->selectedItems().isEmpty())
        return;
    arrExclude.removeAt(row);
    updateTableView_main();
    writeExclusions();
}

void QelExcludeViewController::deleteFolderFromExclusion() {
    deleteFolderPath();
}

void QelExcludeViewController::writeExclusions() {
    SettingsStore::standard().setValue(SettingsKeys::excludedFolders, arrExclude);
}
