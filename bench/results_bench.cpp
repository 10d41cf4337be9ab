// Times the results view's interactive operations over generated results: 100,000 groups
// of 10 files (a million records with fake paths, sizes and dates; nothing on disk).
// Usage: results_bench [groups] [files-per-group]

#include "results/DetailResultViewController.h"
#include "scan/DuplicateGroup.h"
#include "scan/FileCategories.h"
#include "scan/FileInfoNode.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTableView>
#include <cstdio>
#include <functional>

namespace {
// Builds the results in memory. All members of a group share one size and one category, so each
// group looks like copies of one file. The seed 42 makes every run produce the same sizes and
// dates, so timings can be compared between runs.
std::shared_ptr<GroupList> generate(int groupCount, int filesPerGroup) {
    auto groups = std::make_shared<GroupList>();
    groups->reserve(size_t(groupCount));
    QRandomGenerator random(42);
    const QDateTime base(QDate(2015, 1, 1), QTime(0, 0), Qt::UTC);
    static const char* const extensions[] = {"jpg", "pdf", "mp3", "mov", "zip", "bin"};
    for (int g = 0; g < groupCount; ++g) {
        auto group = DuplicateGroup::init();
        // The group's index modulo 6 gives the category and also picks the extension. For example,
        // group 7 gets category 1 and ".pdf".
        const int category = g % 6;
        // Sizes run from 10,240 bytes to just under 50,010,240 bytes.
        const quint64 size = 10240 + random.bounded(50'000'000);
        for (int f = 0; f < filesPerGroup; ++f) {
            auto file = std::make_shared<FileInfoNode>();
            file->fileName =
                QStringLiteral("File_%1_copy%2.%3").arg(g).arg(f).arg(extensions[category]);
            file->filePath = QStringLiteral("/home/user/folder%1/%2").arg(f).arg(file->fileName);
            file->fileSize = size;
            file->fileCategory = category;
            // Creation dates fall anywhere up to 300,000,000 seconds after the base date.
            file->createDate = base.addSecs(random.bounded(300'000'000));
            group->addMember(file);
        }
        groups->push_back(group);
    }
    return groups;
}

// Drains the event queue before reading the timer, so the figure includes work the view leaves to
// queued events as well as the call itself.
double timeMs(const std::function<void()>& operation) {
    QElapsedTimer timer;
    timer.start();
    operation();
    QApplication::processEvents(); // the repaint of the visible rows counts as well
    return double(timer.nsecsElapsed()) / 1e6;
}

void report(const char* what, double ms) {
    std::printf("%-44s %9.1f ms\n", what, ms);
}
} // namespace

int main(int argc, char** argv) {
    // Without a platform set, the offscreen one lets the bench run with no display; a platform
    // already set is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // atoi yields 0 for a non-numeric argument, which means zero groups.
    const int groupCount = argc > 1 ? std::atoi(argv[1]) : 100'000;
    const int filesPerGroup = argc > 2 ? std::atoi(argv[2]) : 10;

    QElapsedTimer timer;
    timer.start();
    auto groups = generate(groupCount, filesPerGroup);
    std::printf("%d groups, %lld files generated in %.0f ms\n", groupCount,
                qint64(groupCount) * filesPerGroup, double(timer.elapsed()));

    DetailResultViewController view;
    view.resize(1100, 680);
    view.show();
    // Lets the first layout and paint finish here, so they are not counted in the first timing.
    QApplication::processEvents();
    auto* groupTable = view.findChild<QTableView*>("tvAllDupResult");
    auto* search = view.searchTextField;
    // Each simulated keystroke replaces the whole field text and then runs the search directly.
    const auto type = [&](const QString& text) {
        search->setText(text);
        view.runSearchForDuplicates();
    };

    report("hand-over (set-up for a new result)", timeMs([&] {
               view.setArrMainGroup(groups);
               view.updateUIComponentsDetailView();
           }));
    report("search keystroke \"f\" (every group)", timeMs([&] { type("f"); }));
    report("search keystroke \"file_4\"", timeMs([&] { type("file_4"); }));
    report("search keystroke \"file_4242\"", timeMs([&] { type("file_4242"); }));
    report("search keystroke \"file_42424_\" (one group)", timeMs([&] { type("file_42424_"); }));
    report("search keystroke \"zzz\" (no group)", timeMs([&] { type("zzz"); }));
    report("search cleared (every group, sorted)", timeMs([&] { type(""); }));
    // Indexed by the item number passed to selectSortingType; the null slots 1 and 5 are never
    // reached because the loop below never passes them.
    static const char* const sortNames[] = {
        "sort: size",         nullptr, "sort: name",      "sort: number of files",
        "sort: marked files", nullptr, "sort: ascending", "sort: descending"};
    // Sorts by name, count, marks and size, flips the direction both ways, then repeats name and
    // size against the already-sorted data.
    for (int item : {2, 3, 4, 0, 6, 7, 2, 0})
        report(sortNames[item], timeMs([&] { view.selectSortingType(item); }));

    // Selects a group in the middle of the table, row 50,000 by default, so the mark, unmark and
    // keep operations act on that group.
    groupTable->selectRow(groupCount / 2);
    QApplication::processEvents();
    report("mark one file", timeMs([&] { view.updateNodeState(1, true); }));
    report("unmark one file", timeMs([&] { view.updateNodeState(1, false); }));
    report("keep option: keep newest (one group)", timeMs([&] { view.keepFileOption(2); }));
    report("category: Images", timeMs([&] { view.showImageGroup(); }));
    report("category: All", timeMs([&] { view.showAllGroupItems(); }));
    report("auto-mark every visible group", timeMs([&] { view.proceedToautoMarkAllitems(); }));
    report("search keystroke with marks (\"file_1\")", timeMs([&] { type("file_1"); }));
    report("unmark all", timeMs([&] { view.unMarkAllDuplicate(); }));
    return 0;
}
