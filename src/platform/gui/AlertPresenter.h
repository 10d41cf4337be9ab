#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QWidget;

// One modal alert: its texts, its buttons (first = default) and an optional
// "do not show again" check box.
struct AlertRequest {
    enum class Style { Informational, Warning, Critical };
    QString title;
    QString text;
    QString informativeText;
    QStringList buttons = {"OK"};
    QString suppressionText; // empty: no check box
    Style style = Style::Warning;
};

struct AlertAnswer {
    int button = 0; // index into AlertRequest::buttons
    bool suppressed = false;
};

// Every modal alert of the application goes through the current presenter, so tests can
// record the texts and answer without blocking.
class AlertPresenter {
public:
    virtual ~AlertPresenter() = default;
    // Shows the alert centred over `parent` (the main window when null) and waits.
    virtual AlertAnswer present(QWidget* parent, const AlertRequest& request) = 0;

    static AlertPresenter& current();
    static void setCurrent(std::shared_ptr<AlertPresenter> presenter); // null: the real one
    // Shorthand for a one-button alert.
    static void inform(QWidget* parent, const QString& text, const QString& informativeText = {});
};

// The presenter of the running application: a QMessageBox.
class MessageBoxPresenter : public AlertPresenter {
public:
    AlertAnswer present(QWidget* parent, const AlertRequest& request) override;
};

// Test double: records every request and answers from a queue (the default button when the
// queue is empty).
class RecordingAlertPresenter : public AlertPresenter {
public:
    AlertAnswer present(QWidget* parent, const AlertRequest& request) override;
    std::vector<AlertRequest> requests;
    std::vector<AlertAnswer> answers;
    QStringList texts() const;
};
