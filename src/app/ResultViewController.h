#pragma once

#include "app/ScanList.h"
#include "app/ScanListIntake.h"
#include "app/ScanRun.h"
#include "scan/DuplicateGroup.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>

class DetailResultViewController;
class MainWindow;
class PathChooser;
class ScanListTableModel;
class QPoint;

namespace Ui {
class ResultViewController;
}

// What the end-of-scan display applies: a scan starting passes true and true, a scan ending
// (aborted or not) false and false.
struct ScanStateInfo {
    bool isScanning = false;
    bool hideResultViewButton = false;
};

// The main window's working area and the holder of every scan's state: the scan list with
// its intake and saved copy, the scan with its progress view, and the hand-off of the groups
// to the results view. Lives on the GUI thread for the whole run.
class ResultViewController : public QWidget {
    Q_OBJECT
public:
    // `makeScanRun` makes the background scan of each Scan Now.
    ResultViewController(MainWindow* window, ScanRunFactory makeScanRun, QWidget* parent = nullptr);
    // Aborts a running scan and waits for its thread.
    ~ResultViewController() override;

    void setPathChooser(std::shared_ptr<PathChooser> chooser);

    // The scan list.
    void addPathInArrayToScan(const QString& path);
    bool scanPathButtonState() const;
    void checkAndShowPrompt_mainThread(const AddPathPromptInfo& info);
    void showFileInFinder(int tag);
    bool validateMenuItem(int tag) const;
    void updateButton();
    void updateButton_MainThread();
    void saveBookmarkPathsFromTableView();
    void loadFromBookmarkPaths();

    // The scan and its end.
    void updateFileScannedCountAndSize();
    void updateFileScannedCountAndSize_MainThread();
    void showButtonToShowDetailResult(const ScanStateInfo& info);
    void showButtonToShowDetailResult_Main(const ScanStateInfo& info);
    bool isAnyGroupContainsDuplicate() const;
    // Aborts the scan in progress, if any, and waits for its thread to end.
    void stopScanAndWait();

    // The main window.
    void removeAllViewAndUpdateNewView(QWidget* view);
    void showResizeButton(bool resizable);
    void changeHeaderBoxText(const QString& text, bool showProgressBar);
    void updateHeaderTextAccordingToSelectedSize();

    QWidget* viewDiskReport() const;
    DetailResultViewController* detailResultView() const;
    const ScanList& scanList() const { return pathList; }

    std::shared_ptr<GroupList> arrMainGroup; // shared, the very object, with the results view
    int countScanned = 0;
    quint64 totSizeScanned = 0;
    int countDup = 0;
    quint64 sizeDup = 0;
    // The row the context menu was opened on; -1 when it was opened below the rows.
    int clickedRow = -1;

public slots:
    void handleFileDragDropNotification(const QStringList& paths);
    void selectPathToScan();
    void selectDeselectPath(int row);
    void deletePathFromTable(int row);
    void startScanning();
    void abortScanning();
    void showResultDetail();
    void backToAddFolderView();

signals:
    // "Go To Preferences" was chosen.
    void preferencesRequested();
    // isScanInProgress changed.
    void scanInProgressChanged(bool inProgress);

private:
    void awakeFromNib();
    void makeRegExDirPath();
    void reloadPathTableView();
    void showPrompt(const IntakeOutcome& outcome);
    void showRefusal(const QString& text);
    void showContextMenu(const QPoint& position);
    void resetAllVariableOnStartScanning();
    void readScanProgress();
    void scanFinished();
    bool anyEntryChecked() const;

    std::unique_ptr<Ui::ResultViewController> ui;
    QPointer<MainWindow> window;
    ScanRunFactory makeScanRun;
    std::shared_ptr<PathChooser> pathChooser;
    ScanList pathList;
    ScanListIntake::ExclusionTest isPathExcluded;
    ScanListTableModel* tableModel = nullptr;
    QPointer<QWidget> diskReport;
    QPointer<DetailResultViewController> detailVC;
    std::unique_ptr<ScanRun> scanRun;
    QTimer progressTimer;
};
