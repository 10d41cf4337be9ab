/*
 * Sends standard error to the log file before QApplication exists, applies the light appearance,
 * and gives the delegate the factory for real scans before entering the event loop.
 */
#include "app/AppDelegate.h"
#include "app/EngineScanRun.h"
#include "app/LightAppearance.h"
#include "app/LogRedirection.h"
#include "platform/AppFolders.h"

#include <QApplication>

int main(int argc, char** argv) {
    redirectStandardErrorTo(AppFolders::logFile());
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tessaline");
    applyLightAppearance(app);
    AppDelegate delegate(&EngineScanRun::make);
    delegate.launch();
    return app.exec();
}
