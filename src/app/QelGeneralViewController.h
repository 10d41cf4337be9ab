#pragma once

#include "app/PreferencePane.h"

#include <QWidget>
#include <memory>

namespace Ui {
class QelGeneralViewController;
}
class QCheckBox;

// The General preferences pane: the auto-mark, confirmation and minimum-size settings,
// written to the settings store as soon as a control changes, plus Clear Cache and Reset.
class QelGeneralViewController : public QWidget, public PreferencePane {
    Q_OBJECT
public:
    explicit QelGeneralViewController(QWidget* parent = nullptr);
    ~QelGeneralViewController() override;

    QString identifier() const override;
    QIcon toolbarItemImage() const override;
    QString toolbarItemLabel() const override;

    QCheckBox* btnAutoMarkPhotoLib() const;

public slots:
    // Deletes the hash-cache database with its SQLite companions; refused during a scan,
    // which has the database open.
    void clearCache();
    // Writes the defaults of the pane's settings and of the exclusion list, then tells the
    // other panes.
    void resetDefaultSetiing();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void loadFromSettings();
    void connectControlsToSettings();
    void writeSetting(const char* key, const QVariant& value);

    std::unique_ptr<Ui::QelGeneralViewController> ui;
    bool isLoading = false; // controls are being filled from the settings, not by the user
};
