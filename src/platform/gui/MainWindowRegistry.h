#pragma once

class QWidget;

// The application's main window, over which alerts, panels and sheets are centred.
namespace MainWindowRegistry {
QWidget* mainWindow();
void setMainWindow(QWidget* window);
// Centres `window` over `reference` (the main window when null), keeping its size.
void centerOver(QWidget* window, const QWidget* reference = nullptr);
} // namespace MainWindowRegistry
