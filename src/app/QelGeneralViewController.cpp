/*
 * Binds the General pane's controls to the settings store. loadFromSettings fills the controls
 * from the stored values, and each control's change signal writes its new value straight back,
 * except while isLoading marks a fill in progress. The pane reloads every time it is shown, so
 * changes made elsewhere appear. Clear Cache deletes the hash-cache database files unless
 * isScanInProgress is set. Reset writes defaults for this pane's keys and for excludedFolders,
 * then broadcasts through Notifier so the Exclusions pane reloads.
 */
#include "app/QelGeneralViewController.h"

#include "app/DefaultSettings.h"
#include "platform/AppFolders.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "platform/gui/AlertPresenter.h"
#include "platform/gui/Notifier.h"
#include "scan/ApplicationState.h"
#include "ui_QelGeneralViewController.h"

#include <QFile>
#include <QStyle>

namespace {
// The value each auto-select choice stores: 1 keeps the newest copy, anything else the oldest.
constexpr int keepNewest = 1;
constexpr int keepOldest = 0;
constexpr int unitKB = 0;
constexpr int unitMB = 1;

// Selects the item whose data equals value, otherwise the item at fallbackIndex. With the items
// added below, a stored auto-select value of 7 matches nothing and falls back to index 1, the
// oldest copy; an unknown unit falls back to index 0, KB.
void selectData(QComboBox* box, int value, int fallbackIndex) {
    const int index = box->findData(value);
    box->setCurrentIndex(index >= 0 ? index : fallbackIndex);
}

// Removes one file of the cache; a missing companion is normal and not worth a log line.
void removeCacheFile(const QString& path, bool logMissing) {
    QFile file(path);
    if (!file.exists()) {
        if (logMissing)
            qWarning("Clear cache: no cache file at %s", qPrintable(path));
        return;
    }
    if (!file.remove())
        qWarning("Clear cache: %s: %s", qPrintable(path), qPrintable(file.errorString()));
}
} // namespace

QelGeneralViewController::QelGeneralViewController(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::QelGeneralViewController>()) {
    ui->setupUi(this);
    // isPhotosAppPresent only picks the checkbox label; the checkbox stores the same
    // autoMarkPhotos key either way.
    ui->btnAutoMarkPhotoLib->setText(isPhotosAppPresent ? tr("Auto mark items of Photos library")
                                                        : tr("Auto mark items of iPhoto library"));
    ui->cmbAutoSelectOption->addItem(tr("The newest copy"), keepNewest);
    ui->cmbAutoSelectOption->addItem(tr("The oldest copy"), keepOldest);
    ui->cmbFileSizeUnit->addItem(tr("KB"), unitKB);
    ui->cmbFileSizeUnit->addItem(tr("MB"), unitMB);
    // The controls are filled before their signals are connected, so this first load writes
    // nothing back.
    loadFromSettings();
    connectControlsToSettings();
    connect(ui->btnClearCache, &QPushButton::clicked, this, &QelGeneralViewController::clearCache);
    connect(ui->btnResetDefaults, &QPushButton::clicked, this,
            &QelGeneralViewController::resetDefaultSetiing);
}

QelGeneralViewController::~QelGeneralViewController() = default;

QString QelGeneralViewController::identifier() const {
    return QStringLiteral("QelGeneralViewController");
}

QIcon QelGeneralViewController::toolbarItemImage() const {
    return QIcon::fromTheme("preferences-system", style()->standardIcon(QStyle::SP_ComputerIcon));
}

QString QelGeneralViewController::toolbarItemLabel() const {
    return tr("General");
}

QCheckBox* QelGeneralViewController::btnAutoMarkPhotoLib() const {
    return ui->btnAutoMarkPhotoLib;
}

void QelGeneralViewController::showEvent(QShowEvent* event) {
    loadFromSettings();
    QWidget::showEvent(event);
}

void QelGeneralViewController::loadFromSettings() {
    using namespace SettingsKeys;
    const SettingsStore& settings = SettingsStore::standard();
    // Once connected, setting the controls fires their change signals, and isLoading makes
    // writeSetting drop those writes. Without it, a stored auto-select value of 7 would be
    // overwritten with 0 when the fallback item is selected.
    isLoading = true;
    ui->btnAutoMarkPhotoLib->setChecked(settings.value(autoMarkPhotos).toBool());
    ui->chkDoNotShowAutoMarkDialog->setChecked(settings.value(doNotShowAutoMarkDialog).toBool());
    ui->chkDoNotShowConfirmationDialogOnTrash->setChecked(
        settings.value(doNotShowConfirmationDialogOnTrash).toBool());
    selectData(ui->cmbAutoSelectOption, settings.value(autoSelectOption).toInt(), 1);
    ui->spnMinimumFileSize->setValue(settings.value(minimumFileSize).toInt());
    selectData(ui->cmbFileSizeUnit, settings.value(fileSizeUnit).toInt(), 0);
    isLoading = false;
}

void QelGeneralViewController::connectControlsToSettings() {
    using namespace SettingsKeys;
    const auto bindCheckBox = [this](QCheckBox* box, const char* key) {
        connect(box, &QCheckBox::toggled, this, [this, key](bool on) { writeSetting(key, on); });
    };
    bindCheckBox(ui->btnAutoMarkPhotoLib, autoMarkPhotos);
    bindCheckBox(ui->chkDoNotShowAutoMarkDialog, doNotShowAutoMarkDialog);
    bindCheckBox(ui->chkDoNotShowConfirmationDialogOnTrash, doNotShowConfirmationDialogOnTrash);
    const auto bindComboBox = [this](QComboBox* box, const char* key) {
        // Combo boxes store the selected item's data, not its index, so the stored values do not
        // depend on the order of the items.
        connect(box, &QComboBox::currentIndexChanged, this,
                [this, box, key](int index) { writeSetting(key, box->itemData(index)); });
    };
    bindComboBox(ui->cmbAutoSelectOption, autoSelectOption);
    bindComboBox(ui->cmbFileSizeUnit, fileSizeUnit);
    connect(ui->spnMinimumFileSize, &QSpinBox::valueChanged, this,
            [this](int value) { writeSetting(minimumFileSize, value); });
}

void QelGeneralViewController::writeSetting(const char* key, const QVariant& value) {
    if (!isLoading)
        SettingsStore::standard().setValue(key, value);
}

void QelGeneralViewController::clearCache() {
    if (isScanInProgress) {
        AlertPresenter::inform(nullptr, tr("The cache cannot be cleared while a scan is running."),
                               tr("Wait for the scan to finish or stop it, then try again."));
        return;
    }
    const QString database = AppFolders::hashCacheFile();
    // Only a missing main database is logged; the journal, WAL and shared-memory files exist only
    // in some SQLite modes.
    removeCacheFile(database, true);
    for (const char* companion : {"-journal", "-wal", "-shm"})
        removeCacheFile(database + companion, false);
}

void QelGeneralViewController::resetDefaultSetiing() {
    using namespace SettingsKeys;
    const QVariantMap defaults = defaultSettings();
    SettingsStore& settings = SettingsStore::standard();
    // These values are written through the store directly rather than through writeSetting, so
    // isLoading is not consulted. excludedFolders is reset here although this pane has no control
    // for it.
    for (const char* key :
         {doNotShowConfirmationDialogOnTrash, doNotShowAutoMarkDialog, autoSelectOption,
          minimumFileSize, fileSizeUnit, autoMarkPhotos, excludedFolders})
        settings.setValue(key, defaults.value(key));
    loadFromSettings();
    // Emitted after loadFromSettings, so this pane already shows the defaults when the Exclusions
    // pane reloads.
    emit Notifier::instance().preferencesResetToDefaults();
}
