/*
 * Creates the output folder on each call before saving; QPixmap picks the PNG format from the
 * ".png" suffix.
 */
#include "RenderToPng.h"

#include <QDir>
#include <QPixmap>
#include <QWidget>

QString renderToPng(QWidget* widget, const QString& name) {
    const QString folder = QStringLiteral(TESSALINE_TEST_OUTPUT_DIR);
    QDir().mkpath(folder);
    const QString file = folder + "/" + name + ".png";
    return widget->grab().save(file) ? file : QString();
}
