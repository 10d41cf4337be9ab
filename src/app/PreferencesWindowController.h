#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class PreferencePane;
class QelExcludeViewController;
class QelGeneralViewController;
class QActionGroup;
class QStackedWidget;

// The one Preferences window of the process: a toolbar of panes over the selected pane.
// Remembers the selected pane in the settings, so it reopens on the pane last shown.
class PreferencesWindowController : public QWidget {
    Q_OBJECT
public:
    // `scanListPaths` yields the paths of the scan window's list (the Exclusions pane refuses
    // to exclude them).
    explicit PreferencesWindowController(std::function<QStringList()> scanListPaths,
                                         QWidget* parent = nullptr);

    // Shows the window and brings it to the front.
    void showWindow();

    QelGeneralViewController* generalPane() const { return general; }
    QelExcludeViewController* excludePane() const { return exclude; }
    QString selectedPaneIdentifier() const;
    // Shows the pane with this identifier; an unknown one shows the first pane.
    void selectPane(const QString& identifier);

private:
    void addPane(QWidget* widget, PreferencePane* pane);

    QelGeneralViewController* general = nullptr;
    QelExcludeViewController* exclude = nullptr;
    QStackedWidget* stack = nullptr;
    QActionGroup* paneActions = nullptr;
    std::vector<PreferencePane*> panes; // in toolbar order, same indexes as the stack
};
