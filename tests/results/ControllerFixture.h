#pragma once

#include "ResultsFixtures.h"
#include "results/DetailResultViewController.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

// A results view on screen (offscreen platform) with groups handed over as the scan window
// does it.
class ControllerTest : public ResultsTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void handOver(GroupList groups);
    template <typename T = QWidget> T* child(const char* name) const {
        T* widget = view->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QPushButton* button(const char* name) const { return child<QPushButton>(name); }
    QTableView* groupTable() const { return child<QTableView>("tvAllDupResult"); }
    QTableView* fileTable() const { return child<QTableView>("tvFileDupResult"); }
    QString label(const char* name) const { return child<QLabel>(name)->text(); }
    // Clicks the check box of file-table row `row`, as the table does.
    void clickCheckBox(int row, bool checked);
    void selectGroup(int row);
    // Types into the search field like the user: only then does a search run.
    void typeSearch(const QString& text);
    // The checked boxes over every visible group, read from the file table row by row.
    int checkedBoxesInAllGroups();

    std::shared_ptr<GroupList> main;
    std::unique_ptr<DetailResultViewController> view;
};
