#pragma once

#include "TempHome.h"
#include "platform/gui/AlertPresenter.h"
#include "scan/DuplicateGroup.h"
#include "scan/FileCategories.h"
#include "scan/FileInfoNode.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

// A file record with a fake path: nothing exists on disk unless a test writes it.
std::shared_ptr<FileInfoNode> makeFile(const QString& name, quint64 size,
                                       int category = CategoryOthers, const QDateTime& created = {},
                                       const QString& folder = QStringLiteral("/data"));
std::shared_ptr<DuplicateGroup>
makeGroup(std::initializer_list<std::shared_ptr<FileInfoNode>> files);
// A group of `count` copies of `name`, `size` bytes each, in `category`.
std::shared_ptr<DuplicateGroup> makeCopies(const QString& name, int count, quint64 size,
                                           int category = CategoryOthers);
QDateTime utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
              int msec = 0);
int markedCount(const DuplicateGroup& group);

// Every results test runs in a temporary home with its own settings file, a recording alert
// presenter and computer scan mode.
class ResultsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<TempHome> home;
    std::shared_ptr<RecordingAlertPresenter> alerts;
};
