#pragma once

#include <QStringList>

class QWidget;

// Asks the user for files and folders to scan, several at once. Tests install their own.
class PathChooser {
public:
    virtual ~PathChooser() = default;
    // The chosen paths in the order chosen; empty when the user cancelled.
    virtual QStringList choosePaths(QWidget* parent) = 0;
};

// A file dialog whose list takes files and folders together, several at once; a package is
// chosen as a whole. The dialog is modal to the main window.
class FileAndFolderChooser : public PathChooser {
public:
    QStringList choosePaths(QWidget* parent) override;
};
