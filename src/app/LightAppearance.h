#pragma once

class QApplication;

// The application always looks light, whatever the desktop's theme: Fusion with a fixed
// palette.
void applyLightAppearance(QApplication& application);
