#pragma once

#include <QString>

class QWidget;

// Renders a widget into <build>/test-output/<name>.png so a person can look at it.
// Returns the file written, or an empty string when rendering failed.
QString renderToPng(QWidget* widget, const QString& name);
