#include "RenderToPng.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

QString renderToPng(QWidget* widget, const QString& name) {
    QString folder = qEnvironmentVariable("TESSALINE_TEST_OUTPUT");
    if (folder.isEmpty())
        folder = QDir::currentPath() + "/test-output";
    QDir().mkpath(folder);
    const QString file = folder + "/" + name + ".png";
    return widget->grab().save(file) ? file : QString();
}
