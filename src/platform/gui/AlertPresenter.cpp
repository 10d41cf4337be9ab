/*
 * Shows alerts through one replaceable process-wide presenter. By default this is a modal
 * QMessageBox; in tests it can be a recorder that keeps each request and hands back queued
 * answers. Callers reach it through current(), so setCurrent changes every later alert, and
 * passing null restores the message box.
 */
#include "platform/gui/AlertPresenter.h"

#include "platform/gui/MainWindowRegistry.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>

namespace {
std::shared_ptr<AlertPresenter>& currentPresenter() {
    static std::shared_ptr<AlertPresenter> presenter = std::make_shared<MessageBoxPresenter>();
    return presenter;
}

QMessageBox::Icon iconFor(AlertRequest::Style style) {
    switch (style) {
    case AlertRequest::Style::Informational: return QMessageBox::Information;
    case AlertRequest::Style::Critical: return QMessageBox::Critical;
    case AlertRequest::Style::Warning: break;
    }
    return QMessageBox::Warning;
}
} // namespace

AlertPresenter& AlertPresenter::current() { return *currentPresenter(); }

void AlertPresenter::setCurrent(std::shared_ptr<AlertPresenter> presenter) {
    currentPresenter() = presenter ? std::move(presenter) : std::make_shared<MessageBoxPresenter>();
}

void AlertPresenter::inform(QWidget* parent, const QString& text, const QString& informativeText) {
    AlertRequest request;
    request.text = text;
    request.informativeText = informativeText;
    current().present(parent, request);
}

AlertAnswer MessageBoxPresenter::present(QWidget* parent, const AlertRequest& request) {
    QWidget* owner = parent ? parent : MainWindowRegistry::mainWindow();
    QMessageBox box(owner);
    box.setIcon(iconFor(request.style));
    box.setWindowTitle(request.title.isEmpty() ? QStringLiteral("Tessaline") : request.title);
    box.setText(request.text);
    box.setInformativeText(request.informativeText);
    std::vector<QPushButton*> buttons;
    // Every button takes the accept role and the first one becomes the default; the answer names
    // the clicked button by its index in request.buttons.
    for (const QString& label : request.buttons)
        buttons.push_back(box.addButton(label, QMessageBox::AcceptRole));
    if (!buttons.empty())
        box.setDefaultButton(buttons.front());
    QCheckBox* suppression = nullptr;
    if (!request.suppressionText.isEmpty()) {
        // The check box is a child of the box, so it goes away with the box on return; it is read
        // just before that.
        suppression = new QCheckBox(request.suppressionText, &box);
        box.setCheckBox(suppression);
    }
    box.exec();
    AlertAnswer answer;
    // When the box closes without one of these buttons being clicked, button keeps AlertAnswer's
    // default.
    for (size_t i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i])
            answer.button = int(i);
    answer.suppressed = suppression && suppression->isChecked();
    return answer;
}

AlertAnswer RecordingAlertPresenter::present(QWidget*, const AlertRequest& request) {
    requests.push_back(request);
    // Answers are handed out first in, first out; once they run out, each request gets a
    // default-built AlertAnswer.
    if (answers.empty())
        return {};
    const AlertAnswer answer = answers.front();
    answers.erase(answers.begin());
    return answer;
}

QStringList RecordingAlertPresenter::texts() const {
    QStringList all;
    for (const AlertRequest& request : requests)
        all.append(request.text);
    return all;
}
