#pragma once

#include "scan/DuplicateGroup.h"

#include <QWidget>
#include <memory>

class QLineEdit;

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

signals:
    // The user left the results for the scan view.
    void returnToScanView();

protected:
    std::shared_ptr<GroupList> arrMainGroup;
    int dupCount = 0;
};
