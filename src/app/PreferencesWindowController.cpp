/*
 * Builds a top-level window with a toolbar of checkable, mutually exclusive actions, one per pane,
 * above a stacked widget. addPane appends to the action group, the stack and panes in the same
 * order, so a single index names the same pane in all three. The triggered handler relies on this
 * when it shows a pane and saves its identifier, and the constructor restores the saved
 * identifier.
 */
#include "app/PreferencesWindowController.h"

#include "app/QelExcludeViewController.h"
#include "app/QelGeneralViewController.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"

#include <QAction>
#include <QActionGroup>
#include <QStackedWidget>
#include <QToolBar>
#include <QVBoxLayout>

PreferencesWindowController::PreferencesWindowController(std::function<QStringList()> scanListPaths,
                                                         QWidget* parent)
    : QWidget(parent, Qt::Window) {
    setWindowTitle(tr("Preferences"));
    auto* toolbar = new QToolBar(this);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar->setMovable(false);
    stack = new QStackedWidget(this);
    paneActions = new QActionGroup(this);
    paneActions->setExclusive(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addWidget(stack);

    // Both panes are created as children of the stack, which owns them.
    general = new QelGeneralViewController(stack);
    exclude = new QelExcludeViewController(std::move(scanListPaths), stack);
    addPane(general, general);
    addPane(exclude, exclude);
    toolbar->addActions(paneActions->actions());

    // Restoring uses setChecked, which does not emit triggered, so the restore does not write the
    // setting back.
    selectPane(SettingsStore::standard().value(SettingsKeys::preferencesSelectedPane).toString());
    connect(paneActions, &QActionGroup::triggered, this, [this](QAction* action) {
        const int index = paneActions->actions().indexOf(action);
        stack->setCurrentIndex(index);
        SettingsStore::standard().setValue(SettingsKeys::preferencesSelectedPane,
                                           panes[size_t(index)]->identifier());
    });
}

void PreferencesWindowController::addPane(QWidget* widget, PreferencePane* pane) {
    QAction* action = paneActions->addAction(pane->toolbarItemImage(), pane->toolbarItemLabel());
    action->setCheckable(true);
    stack->addWidget(widget);
    panes.push_back(pane);
}

void PreferencesWindowController::showWindow() {
    show();
    raise();
    activateWindow();
}

QString PreferencesWindowController::selectedPaneIdentifier() const {
    return panes[size_t(stack->currentIndex())]->identifier();
}

void PreferencesWindowController::selectPane(const QString& identifier) {
    // An unknown or missing identifier leaves index 0, the general pane; when identifiers repeat,
    // the last match wins.
    int index = 0;
    for (size_t i = 0; i < panes.size(); ++i)
        if (panes[i]->identifier() == identifier)
            index = int(i);
    stack->setCurrentIndex(index);
    paneActions->actions().at(index)->setChecked(true);
}
