/*
 * Builds the auto-mark confirmation in code and maps its buttons to two signals. Continue stores
 * the "do not show again" choice, and only when it is ticked, before it emits continueRequested.
 * Cancel and closing the dialog both emit cancelRequested. Neither button hides the dialog;
 * whoever listens to the signals does that.
 */
#include "results/AutoMarkDialog.h"

#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AutoMarkDialog::AutoMarkDialog(QWidget* parent) : QDialog(parent) {
    setObjectName("windowAutoMark");
    setWindowTitle(QStringLiteral("Auto Mark"));
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    auto* message = new QLabel(messageText(), this);
    message->setObjectName("lblAutoMarkMessage");
    message->setWordWrap(true);
    layout->addWidget(message);
    doNotShowAgain = new QCheckBox(QStringLiteral("Do not show this message again"), this);
    doNotShowAgain->setObjectName("chkDoNotShowAutoMarkDialog");
    layout->addWidget(doNotShowAgain);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName("btnCancelAutoMark");
    auto* proceed = new QPushButton(QStringLiteral("Continue"), this);
    proceed->setObjectName("btnContinueAutoMark");
    // Continue is the default button, so Return goes on with auto marking.
    proceed->setDefault(true);
    buttons->addWidget(cancel);
    buttons->addWidget(proceed);
    layout->addLayout(buttons);

    connect(cancel, &QPushButton::clicked, this, &AutoMarkDialog::cancelRequested);
    connect(proceed, &QPushButton::clicked, this, [this] {
        // Stored only on Continue: ticking the box and then cancelling leaves the dialog enabled.
        if (doNotShowAgain->isChecked())
            SettingsStore::standard().setValue(SettingsKeys::doNotShowAutoMarkDialog, true);
        emit continueRequested();
    });
    // Escape or closing the window rejects the dialog; this routes that to the same signal as
    // Cancel.
    connect(this, &QDialog::rejected, this, &AutoMarkDialog::cancelRequested);
}

QString AutoMarkDialog::messageText() {
    return QStringLiteral("Auto Mark marks every duplicate in the groups shown and leaves one copy "
                          "of each group unmarked, chosen by your preferences. Marks you have set "
                          "by hand are replaced.");
}
