/*
 * Implements the ControllerTest helpers that drive a DetailResultViewController on screen. SetUp
 * shows the view at a fixed size, and handOver installs groups the way the scan window does. The
 * other helpers click, select, type and count through the same models and widgets a user would,
 * processing events so the view has reacted before the test checks it.
 */
#include "ControllerFixture.h"

#include <QApplication>
#include <QTest>

void ControllerTest::SetUp() {
    ResultsTest::SetUp();
    view = std::make_unique<DetailResultViewController>();
    view->resize(1100, 680);
    view->show();
    QApplication::processEvents();
}

void ControllerTest::TearDown() {
    // The view is destroyed before the base teardown runs.
    view.reset();
    ResultsTest::TearDown();
}

void ControllerTest::handOver(GroupList groups) {
    main = std::make_shared<GroupList>(std::move(groups));
    view->setArrMainGroup(main);
    // The duplicate count is set from the new list before updateUIComponentsDetailView, and the
    // search field is cleared so the new groups show unfiltered.
    view->setDupCount(int(ResultsModel::duplicateCount(*main)));
    view->searchTextField->clear();
    view->updateUIComponentsDetailView();
    QApplication::processEvents();
}

void ControllerTest::clickCheckBox(int row, bool checked) {
    QAbstractItemModel* model = fileTable()->model();
    // Goes through the model's setData with CheckStateRole rather than changing the nodes, so the
    // controller's reaction to a checked box runs.
    model->setData(model->index(row, 0), checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

void ControllerTest::selectGroup(int row) {
    groupTable()->selectRow(row);
    QApplication::processEvents();
}

void ControllerTest::typeSearch(const QString& text) {
    QLineEdit* field = view->searchTextField;
    field->setFocus();
    field->selectAll();
    // Clearing is done with Backspace over the selected text, since a search runs only on typing.
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Backspace);
    else
        QTest::keyClicks(field, text);
    QApplication::processEvents();
}

int ControllerTest::checkedBoxesInAllGroups() {
    int checked = 0;
    for (int row = 0; row < groupTable()->model()->rowCount(); ++row) {
        // Selecting each group in turn changes the view's current group; the last group is left
        // selected afterwards.
        selectGroup(row);
        QAbstractItemModel* files = fileTable()->model();
        for (int file = 0; file < files->rowCount(); ++file)
            if (files->index(file, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
                ++checked;
    }
    return checked;
}
