/*
 * Builds in-memory file records and duplicate groups for the results tests and sets up their
 * shared environment. Groups are built through DuplicateGroup::addMember, so tests can edit
 * children and filteredChildren afterwards. The fixture points the settings store at a file in a
 * temporary home, installs a recording alert presenter, and resets the global scan mode and Photos
 * flag before and after each test.
 */
#include "ResultsFixtures.h"

#include "platform/SettingsStore.h"
#include "scan/ApplicationState.h"

#include <algorithm>

std::shared_ptr<FileInfoNode> makeFile(const QString& name, quint64 size, int category,
                                       const QDateTime& created, const QString& folder) {
    auto file = std::make_shared<FileInfoNode>();
    file->fileName = name;
    // The path is folder plus name: with the default folder a file named a.jpg becomes
    // /data/a.jpg. Nothing is created on disk.
    file->filePath = folder + "/" + name;
    file->fileSize = size;
    file->fileCategory = category;
    file->createDate = created;
    file->modDate = created;
    return file;
}

std::shared_ptr<DuplicateGroup>
makeGroup(std::initializer_list<std::shared_ptr<FileInfoNode>> files) {
    auto group = DuplicateGroup::init();
    for (const auto& file : files)
        group->addMember(file);
    return group;
}

std::shared_ptr<DuplicateGroup> makeCopies(const QString& name, int count, quint64 size,
                                           int category) {
    auto group = DuplicateGroup::init();
    for (int i = 0; i < count; ++i)
        group->addMember(makeFile(name, size, category, {}, QStringLiteral("/copy%1").arg(i)));
    return group;
}

QDateTime utc(int year, int month, int day, int hour, int minute, int second, int msec) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec), Qt::UTC);
}

// Counts shown members whose state is 1, the value these tests use for a mark; members hidden from
// filteredChildren are not counted.
int markedCount(const DuplicateGroup& group) {
    return int(std::count_if(group.filteredChildren.begin(), group.filteredChildren.end(),
                             [](const auto& file) { return file->state.load() == 1; }));
}

void ResultsTest::SetUp() {
    home = std::make_unique<TempHome>();
    SettingsStore::resetStandard(home->path() + "/settings.ini");
    alerts = std::make_shared<RecordingAlertPresenter>();
    AlertPresenter::setCurrent(alerts);
    scanMode = 0;
    isPhotosAppPresent = false;
}

// Undoes SetUp: the presenter and the settings store are reset before the temporary home they
// point into is removed.
void ResultsTest::TearDown() {
    AlertPresenter::setCurrent(nullptr);
    SettingsStore::resetStandard();
    scanMode = 0;
    isPhotosAppPresent = false;
    home.reset();
}
