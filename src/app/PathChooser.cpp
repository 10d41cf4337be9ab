/*
 * Shows Qt's own non-native file dialog in Directory mode, with files visible and multi-selection
 * on, and replaces the Add button's handler so files and folders can be picked together. The
 * replacement handler takes paths from the list view's selection. It falls back to the dialog's
 * selectedFiles when the view or model cannot be found or nothing is selected.
 */
#include "app/PathChooser.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
#include <QTreeView>

namespace {
// The dialog's own "Choose" button stays disabled while a file is selected in Directory
// mode, so the chooser accepts through its own handler with whatever the views select.
QStringList selectedPaths(QFileDialog& dialog) {
    auto* view = dialog.findChild<QListView*>("listView");
    auto* model = view ? qobject_cast<QFileSystemModel*>(view->model()) : nullptr;
    // The child names looked up here belong to Qt's widget dialog; when they are absent, the
    // dialog's own answer is used.
    if (!model || !view->selectionModel())
        return dialog.selectedFiles();
    QStringList paths;
    for (const QModelIndex& index : view->selectionModel()->selectedIndexes())
        if (index.column() == 0)
            paths.append(model->filePath(index));
    return paths.isEmpty() ? dialog.selectedFiles() : paths;
}
} // namespace

QStringList FileAndFolderChooser::choosePaths(QWidget* parent) {
    QFileDialog dialog(parent);
    // The non-native dialog is required, because its child widgets are found by name.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, false);
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Add"));
    dialog.setWindowModality(Qt::WindowModal);
    for (const char* name : {"listView", "treeView"})
        if (auto* view = dialog.findChild<QAbstractItemView*>(name))
            view->setSelectionMode(QAbstractItemView::ExtendedSelection);

    QStringList chosen;
    auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
    auto* list = dialog.findChild<QListView*>("listView");
    if (buttons && list) {
        QPushButton* add = buttons->button(QDialogButtonBox::Open);
        if (add) {
            // Removes the button's existing connections, so only the handler below accepts the
            // dialog.
            add->disconnect();
            QObject::connect(add, &QPushButton::clicked, &dialog, [&] {
                chosen = selectedPaths(dialog);
                static_cast<QDialog&>(dialog).done(QDialog::Accepted);
            });
            // Keep the button usable whatever the selection holds.
            QObject::connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, add,
                             [add] { add->setEnabled(true); });
        }
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // When the handler never ran, for example on an accept by keyboard, the dialog's own selection
    // is returned.
    return chosen.isEmpty() ? dialog.selectedFiles() : chosen;
}
