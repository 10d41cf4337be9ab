#pragma once

#include "results/RatePrompt.h"
#include "results/ResultsModel.h"
#include "results/TrashRun.h"
#include "results/TrashRunTally.h"
#include "scan/DuplicateGroup.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class AfterCleanWindow;
class AutoMarkDialog;
class FileInfoNode;
class FilePreview;
class FileTableModel;
class GroupTableModel;
class NotTrashedDialog;
class QLineEdit;
class QPushButton;
class TrashConfirmationWindow;
class TrashProgressWindow;
class TrashRunner;

namespace Ui {
class DetailResultViewController;
}

// The results view: the duplicate groups of the last scan by category, with search, sort,
// marking, preview and the trash run. One instance lives as long as the application.
class DetailResultViewController : public QWidget {
    Q_OBJECT
public:
    explicit DetailResultViewController(QWidget* parent = nullptr);
    ~DetailResultViewController() override;

    // The hand-over: the very list the scan window keeps, shared and never copied.
    void setArrMainGroup(std::shared_ptr<GroupList> groups);
    void setDupCount(int count);
    QLineEdit* searchTextField = nullptr;

    // Rebuilds the view for the groups handed over.
    void updateUIComponentsDetailView();

    // A new list of the scan's groups in category `code`, each with all its members shown
    // again; when it is not empty the category note hides and auto-mark is enabled.
    GroupList checkAndRespondAccordingToCategory(int code);
    QString getSelectedCategoryName() const;
    static qint64 duplicateCountInCategory(const GroupList& groups);
    static quint64 duplicateGroupsSize(const GroupList& groups);
    void setCategoryButtonColor(QPushButton* selected);
    GroupList getSortedArray(const GroupList& groups) const;

    void updateMarkedLabelCount();
    void updateMarkedCountSizeForSelectedFiles();
    void reloadTableViewAndSetDupCount();
    void updatePreview_MainThread(const std::shared_ptr<FileInfoNode>& file);
    // Shows the files the last trash run could not move, as a sheet.
    void showWindowFileNotDeletedList();

    // The trash run (DetailResultViewController_Trash.cpp).
    void performTrashing();
    bool checkPhotosLibraryInTrashList();
    void trashMarkedFiles();
    void updateTrashCount();
    void addObjectsToGroupArray();
    void showWindowAfterTrash();
    void showWindowAfterTrash_MainThread();
    void showAfterTrashWindowWithCountSizeStatus();
    bool compareDatesToShowRateUs();
    void showRateMeAlert();
    // Where marked files go; the freedesktop.org trash for local files unless replaced.
    void setTrashRoutes(TrashRoutes routes);
    void setRateClock(RatePrompt::Clock clock);
    const TrashRunTally& lastTrashRun() const { return trashTally; }
    bool isTrashRunning() const;

    const ResultsModel& resultsModel() const { return results; }
    FilePreview* preview() const { return showPreview; }

public slots:
    void showAllGroupItems();
    void showDocumentsGroup();
    void showImageGroup();
    void showMuiscGroup();
    void showVideoGroup();
    void showArchivesGroup();
    void showOthersGroup();

    void runSearchForDuplicates();
    void selectSortingType(int index);

    void updateNodeState(int row, bool marked);
    void keepFileOption(int segment);

    void autoMarkAllDuplicate();
    void continueToAutoMark();
    void cancelAutoMark();
    void proceedToautoMarkAllitems();
    void unMarkAllDuplicate();
    void backToMainView();

    void revealFileInFinder(int row);
    void revealNotDeletedFileInFinder(int row);
    void closeWindowNotDeletedFileList();

    void removeSelectedItems();
    void proceedToTrashMarkedFiles();
    void reviewFilesBeforeTrash();
    void abortCleanning();
    void backToDetailView();
    void rateMeOnAppStore();

signals:
    // The user left the results for the scan view.
    void returnToScanView();
    // The not-trashed sheet was closed; the after-trash summary follows.
    void windowFileNotDeletedListClosed();

protected:
    void showCategory(int code, QPushButton* button, const QString& emptyMessage);
    // Replaces the visible groups through `rebuild` and refreshes tables, labels and buttons.
    void rebuildVisibleGroups(const std::function<void()>& rebuild);
    void groupSelectionChanged(int row);
    void fileSelectionChanged(int row);
    void buildSortPopup();
    void showSortChoice();
    void setUpTables();
    void setUpTrashRun();
    void trashRunFinished();
    RatePrompt ratePrompt() const;

    std::unique_ptr<Ui::DetailResultViewController> ui;
    ResultsModel results;
    int dupCount = 0;
    int keepFile = 0; // the keep option chosen last: 0 unmark, 1 keep oldest, 2 keep newest
    std::vector<NotTrashedFile> arrFileNotTrashed;

    GroupTableModel* groupModel = nullptr;
    FileTableModel* fileModel = nullptr;
    FilePreview* showPreview = nullptr;
    AutoMarkDialog* windowAutoMark = nullptr;
    NotTrashedDialog* windowFileNotDeletedList = nullptr;

    TrashRoutes trashRoutes;
    TrashRunner* trashRunner = nullptr;
    TrashRunTally trashTally;
    RatePrompt::Clock rateClock = &QDateTime::currentDateTime;
    bool isPhotosLibInTrashList = false;
    bool isReqRateUs = false;
    TrashConfirmationWindow* windowTrashConfirmation = nullptr;
    TrashProgressWindow* windowTrash = nullptr;
    AfterCleanWindow* windowAfterClean = nullptr;
};
