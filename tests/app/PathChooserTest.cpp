/*
 * Drives the file-and-folder chooser's real modal dialog to check that a folder and a file can be
 * picked together and come back as full paths. A zero-delay timer queued before choosePaths runs
 * the helper once the dialog's event loop is running. The helper waits up to five seconds for the
 * names to be listed, selects them, notes whether the accept button was enabled and labelled
 * "Add", and then clicks it.
 */
#include "app/PathChooser.h"
#include "TempHome.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Selects `names` in the open chooser's list and presses its accept button.
void chooseInOpenDialog(const QString& folder, const QStringList& names, bool* done) {
    // When the timer fires, choosePaths has already opened its modal dialog, so the active modal
    // widget is that dialog; anything else leaves nothing to drive.
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog)
        return;
    dialog->setDirectory(folder);
    auto* list = dialog->findChild<QListView*>("listView");
    // The file system model fills its rows asynchronously, so rows are scanned afresh on each
    // call; an invalid index means the name is not listed yet.
    const auto rowOf = [&](const QString& name) {
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
            const QModelIndex index = list->model()->index(row, 0, list->rootIndex());
            if (index.data().toString() == name)
                return index;
        }
        return QModelIndex();
    };
    const bool loaded = QTest::qWaitFor(
        [&] {
            for (const QString& name : names)
                if (!rowOf(name).isValid())
                    return false;
            return true;
        },
        5000);
    // Rejecting on timeout still closes the dialog, so choosePaths returns and the test fails on
    // its expectations instead of hanging.
    if (!loaded)
        return dialog->reject();
    for (const QString& name : names)
        list->selectionModel()->select(rowOf(name), QItemSelectionModel::Select);
    // The button is checked before the click because clicking closes the dialog.
    QPushButton* add =
        dialog->findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Open);
    *done = add->isEnabled() && add->text() == "Add";
    add->click();
}
} // namespace

TEST(FileAndFolderChooser, TakesFilesAndFoldersTogether) {
    TempHome home;
    const QString folder = home.home() + "/Choose";
    QDir().mkpath(folder + "/Albums");
    home.writeFile("home/Choose/notes.txt", "text");
    bool pressedAdd = false;
    QTimer::singleShot(0, [&] {
        chooseInOpenDialog(folder, {"Albums", "notes.txt"}, &pressedAdd);
    });
    FileAndFolderChooser chooser;
    QStringList chosen = chooser.choosePaths(nullptr);
    EXPECT_TRUE(pressedAdd);
    // The order of the returned paths is not relied on; after sorting, ".../Albums" comes before
    // ".../notes.txt" because 'A' sorts before 'n'.
    chosen.sort();
    EXPECT_EQ(chosen, QStringList({folder + "/Albums", folder + "/notes.txt"}));
}
