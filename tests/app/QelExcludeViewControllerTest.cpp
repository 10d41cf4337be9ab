/*
 * Tests the exclusions pane against the fixture's settings file and its recording alert presenter.
 * SetUp stores one excluded folder under the temporary home. makePane gives each pane a fixed scan
 * list and a folder chooser that calls back at once, so addFolderToExclude makes its checks,
 * raises alerts and writes within the call. The cases cover which alert follows an add, how each
 * chosen folder is judged (scan list, duplicate, trash), deleting rows, and when the settings file
 * must stay unwritten.
 */
#include "PreferencesTestFixture.h"

#include "app/QelExcludeViewController.h"
#include "platform/AppFolders.h"
#include "platform/SettingsKeys.h"

#include <QListWidget>
#include <unistd.h>

namespace {
// These texts must match exactly what the pane puts into its alerts.
const QString scanListReason = "Either Folder or its contents are already present in scan list";
const QString duplicateReason =
    "Folder with same name already exists. Please try to add another folder";
const QString trashRefusal = "Items in the Trash cannot be excluded";

// Alert keeps only the two texts, so expectations ignore buttons; the defaulted equality compares
// both members.
struct Alert {
    QString text;
    QString informativeText;
    bool operator==(const Alert&) const = default;
};

std::vector<Alert> alertsOf(const RecordingAlertPresenter& presenter) {
    std::vector<Alert> all;
    for (const AlertRequest& request : presenter.requests)
        all.push_back({request.text, request.informativeText});
    return all;
}

// Googletest finds this through argument-dependent lookup and uses it to print mismatched alerts
// as readable text.
void PrintTo(const Alert& alert, std::ostream* out) {
    *out << '"' << alert.text.toStdString() << "\" / \"" << alert.informativeText.toStdString()
         << '"';
}

class QelExcludeViewControllerTest : public PreferencesTestFixture {
protected:
    // The base SetUp must run first because it points the store at the temporary file. The folder
    // written here therefore lands in that file, and the key counts as stored unless a test
    // removes it.
    void SetUp() override {
        PreferencesTestFixture::SetUp();
        root = home.home();
        SettingsStore::standard().setValue(SettingsKeys::excludedFolders,
                                           QStringList{root + "/Excluded"});
    }

    // A pane whose folder dialog answers with `chosen` at once.
    std::unique_ptr<QelExcludeViewController> makePane(const QStringList& scanList,
                                                       const QStringList& chosen = {}) {
        // The scan list is captured by value, so each pane keeps the list it was made with.
        auto pane = std::make_unique<QelExcludeViewController>([scanList] { return scanList; });
        // done runs before the chooser returns, so the whole add completes inside
        // addFolderToExclude; an empty chosen list behaves as a cancelled dialog.
        pane->setFolderChooser(
            [chosen](QWidget*, std::function<void(const QStringList&)> done) { done(chosen); });
        return pane;
    }

    // This reads the list widget's rows, so tests can check that the view matches excludedPaths.
    QStringList shownRows(const QelExcludeViewController& pane) const {
        QStringList rows;
        for (int i = 0; i < pane.tvExcludeFolder()->count(); ++i)
            rows.append(pane.tvExcludeFolder()->item(i)->text());
        return rows;
    }

    QString root;
};

TEST_F(QelExcludeViewControllerTest, PromptAfterAddDependsOnlyOnTheTwoFlags) {
    struct Case {
        bool inScanList;
        bool alreadyExcluded;
        int added;
        std::vector<Alert> expected;
    };
    // The alert depends only on the two flags. Both set gives the "one or more" title, scan list
    // alone gives the single-folder title, and duplicate alone gives the duplicate title with its
    // own reason. Neither gives no alert. The count, 0 to 4 here, never changes the result.
    const Case cases[] = {
        {true, true, 0, {{"One or more items cannot be excluded", scanListReason}}},
        {true, true, 3, {{"One or more items cannot be excluded", scanListReason}}},
        {true, false, 1, {{"Folder cannot be excluded", scanListReason}}},
        {false, true, 2, {{"Folder cannot be added to Exclusion List", duplicateReason}}},
        {false, false, 0, {}},
        {false, false, 4, {}},
    };
    auto pane = makePane({});
    for (const Case& c : cases) {
        // One pane and one presenter serve every case, so earlier requests are cleared.
        alerts->requests.clear();
        pane->checkAndShowPrompt(c.inScanList, c.alreadyExcluded, c.added);
        EXPECT_EQ(alertsOf(*alerts), c.expected)
            << "in scan list " << c.inScanList << ", already " << c.alreadyExcluded;
        for (const AlertRequest& request : alerts->requests)
            EXPECT_EQ(request.buttons, QStringList{"OK"});
    }
}

TEST_F(QelExcludeViewControllerTest, AddChecksEveryChosenFolder) {
    // The user id goes into the volume trash paths below, where per-user trash folders are named
    // after it.
    const QString uid = QString::number(getuid());
    struct Case {
        const char* name;
        QStringList scanList;
        QStringList chosen;
        QStringList addedAfterExisting;
        QStringList expectedAlerts;
    };
    const QString docs = root + "/Docs";
    const QString trashed = AppFolders::homeTrash() + "/files/Old";
    // The cases set out the rules for a chosen folder. A scan-list entry, or any folder above one
    // up to "/", is refused, while a subfolder or a sibling whose name is a prefix is accepted.
    // Paths and names are compared case-sensitively. A repeat within one choice counts as a
    // duplicate. Trash under home, ".Trash-uid" or ".Trash/uid" is refused, but ".Trash/<uid>x" is
    // not. Refused folders do not stop later ones from being added. A trash alert precedes a
    // scan-list alert.
    const Case cases[] = {
        {"two new folders", {docs}, {root + "/A", root + "/B"}, {root + "/A", root + "/B"}, {}},
        {"already excluded",
         {},
         {root + "/Excluded"},
         {},
         {"Folder cannot be added to Exclusion List"}},
        {"scan-list entry itself", {docs}, {docs}, {}, {"Folder cannot be excluded"}},
        {"folder holding a scan-list entry",
         {docs + "/Work"},
         {docs, root + "/New"},
         {root + "/New"},
         {"Folder cannot be excluded"}},
        {"scan list and duplicate together, the rest still added",
         {docs},
         {docs, root + "/Excluded", root + "/New"},
         {root + "/New"},
         {"One or more items cannot be excluded"}},
        {"sibling whose name starts the entry's", {docs}, {root + "/Doc"}, {root + "/Doc"}, {}},
        {"subfolder of a scan-list entry", {docs}, {docs + "/Sub"}, {docs + "/Sub"}, {}},
        {"paths compared exactly", {docs}, {root + "/docs"}, {root + "/docs"}, {}},
        {"same name in other case is not a duplicate",
         {},
         {root + "/excluded"},
         {root + "/excluded"},
         {}},
        {"the same folder chosen twice",
         {},
         {root + "/A", root + "/A"},
         {root + "/A"},
         {"Folder cannot be added to Exclusion List"}},
        {"home trash after a good folder",
         {},
         {root + "/A", trashed},
         {root + "/A"},
         {trashRefusal}},
        {"volume trash folders",
         {},
         {"/media/usb/.Trash-" + uid + "/files/x", "/media/usb/.Trash/" + uid + "/files/y",
          "/media/usb/.Trash/" + uid + "x/files"},
         {"/media/usb/.Trash/" + uid + "x/files"},
         {trashRefusal}},
        {"trash and scan list: both alerts, in that order",
         {docs},
         {trashed, docs},
         {},
         {trashRefusal, "Folder cannot be excluded"}},
        {"root folder holds every entry", {docs}, {"/"}, {}, {"Folder cannot be excluded"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case resets the stored list to the seeded folder, since the previous case may have
        // written more.
        SettingsStore::standard().setValue(SettingsKeys::excludedFolders,
                                           QStringList{root + "/Excluded"});
        alerts->requests.clear();
        auto pane = makePane(c.scanList, c.chosen);
        pane->addFolderToExclude();

        // Accepted folders are appended after the existing entry in the order chosen. Pane, view
        // and file must all agree on the result.
        const QStringList expectedList = QStringList{root + "/Excluded"} + c.addedAfterExisting;
        EXPECT_EQ(pane->excludedPaths(), expectedList);
        EXPECT_EQ(shownRows(*pane), expectedList);
        EXPECT_EQ(storedValue(SettingsKeys::excludedFolders).toStringList(), expectedList);
        EXPECT_EQ(alerts->texts(), c.expectedAlerts);
    }
}

TEST_F(QelExcludeViewControllerTest, CancelledChooserChangesNothing) {
    // With the key removed, the pane falls back to defaultExcludedFolders; a cancelled choice must
    // not write that fallback back.
    SettingsStore::standard().remove(SettingsKeys::excludedFolders);
    auto pane = makePane({}, {});
    pane->addFolderToExclude();
    EXPECT_TRUE(alerts->requests.empty());
    EXPECT_FALSE(isStored(SettingsKeys::excludedFolders));
    EXPECT_EQ(pane->excludedPaths(), defaultExcludedFolders());
}

TEST_F(QelExcludeViewControllerTest, FoldersOnlyInTrashAreRefusedWithoutWriting) {
    SettingsStore::standard().remove(SettingsKeys::excludedFolders);
    // When the only chosen folder is refused as trash, there is one alert with explanatory text
    // and no write.
    auto pane = makePane({}, {AppFolders::homeTrash() + "/files/Old"});
    pane->addFolderToExclude();
    ASSERT_EQ(alerts->requests.size(), 1u);
    EXPECT_EQ(alerts->requests[0].text, trashRefusal);
    EXPECT_FALSE(alerts->requests[0].informativeText.isEmpty());
    EXPECT_FALSE(isStored(SettingsKeys::excludedFolders));
}

TEST_F(QelExcludeViewControllerTest, ScanListTest) {
    // A path counts as added when it equals an entry or is an ancestor of one, as root + "/Music"
    // is for ".../Music/Live".
    auto pane = makePane({root + "/Docs", root + "/Music/Live"});
    EXPECT_TRUE(pane->isPathAddedToScanList(root + "/Docs"));
    EXPECT_TRUE(pane->isPathAddedToScanList(root + "/Music"));
    EXPECT_TRUE(pane->isPathAddedToScanList(root));
    EXPECT_FALSE(pane->isPathAddedToScanList(root + "/Doc"));
    EXPECT_FALSE(pane->isPathAddedToScanList(root + "/Docs/Sub"));
    EXPECT_FALSE(pane->isPathAddedToScanList(root + "/DOCS"));
    EXPECT_FALSE(makePane({})->isPathAddedToScanList(root));
    // A pane built without a scan list callback treats every path as not added.
    EXPECT_FALSE(QelExcludeViewController().isPathAddedToScanList(root));
}

TEST_F(QelExcludeViewControllerTest, DeleteWithoutSelectionDoesNothing) {
    SettingsStore::standard().remove(SettingsKeys::excludedFolders);
    auto pane = makePane({});
    // NoUpdate makes row 2 current without selecting it, so both delete methods must act on the
    // selection only. The defaults therefore stay in place and unwritten.
    pane->tvExcludeFolder()->setCurrentRow(2, QItemSelectionModel::NoUpdate);
    pane->deleteFolderPath();
    pane->deleteFolderFromExclusion();
    EXPECT_EQ(pane->excludedPaths(), defaultExcludedFolders());
    EXPECT_EQ(pane->tvExcludeFolder()->count(), defaultExcludedFolders().size());
    EXPECT_FALSE(isStored(SettingsKeys::excludedFolders));
}

TEST_F(QelExcludeViewControllerTest, DeleteRemovesTheSelectedRowAndWrites) {
    SettingsStore::standard().remove(SettingsKeys::excludedFolders);
    auto pane = makePane({});
    QStringList expected = defaultExcludedFolders();
    // Without a flag, setCurrentRow also selects the row. Removing index 1 from a copy of the
    // defaults gives the expected list.
    pane->tvExcludeFolder()->setCurrentRow(1);
    pane->deleteFolderFromExclusion();
    expected.removeAt(1);
    EXPECT_EQ(pane->excludedPaths(), expected);
    EXPECT_EQ(shownRows(*pane), expected);
    EXPECT_EQ(storedValue(SettingsKeys::excludedFolders).toStringList(), expected);
}

TEST_F(QelExcludeViewControllerTest, EmptiedListStaysEmpty) {
    // SetUp stored one folder, so deleting it writes an empty list. A new pane reads that empty
    // list rather than the defaults, which are used only when the key is absent.
    auto pane = makePane({});
    pane->tvExcludeFolder()->setCurrentRow(0);
    pane->deleteFolderPath();
    EXPECT_TRUE(pane->excludedPaths().isEmpty());
    EXPECT_TRUE(makePane({})->excludedPaths().isEmpty());
}

} // namespace
