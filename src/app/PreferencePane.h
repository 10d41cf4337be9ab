#pragma once

#include <QIcon>
#include <QString>

// What the preferences window needs of each of its panes to show it in the toolbar and to
// remember it as the selected one.
class PreferencePane {
public:
    virtual ~PreferencePane() = default;
    // Stable name under which the window remembers the selected pane.
    virtual QString identifier() const = 0;
    virtual QIcon toolbarItemImage() const = 0;
    virtual QString toolbarItemLabel() const = 0;
};
