#include "results/DetailResultViewController.h"

#include <QLineEdit>
#include <QVBoxLayout>

DetailResultViewController::DetailResultViewController(QWidget* parent)
    : QWidget(parent), arrMainGroup(std::make_shared<GroupList>()) {
    auto* layout = new QVBoxLayout(this);
    searchTextField = new QLineEdit(this);
    searchTextField->setObjectName("searchTextField");
    layout->addWidget(searchTextField);
}

DetailResultViewController::~DetailResultViewController() = default;

void DetailResultViewController::setArrMainGroup(std::shared_ptr<GroupList> groups) {
    arrMainGroup = std::move(groups);
}

void DetailResultViewController::setDupCount(int count) { dupCount = count; }

void DetailResultViewController::updateUIComponentsDetailView() {}
