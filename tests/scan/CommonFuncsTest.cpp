/*
 * Tests size formatting in both scan modes and under a German locale, whole-address email
 * validation, date formatting in a fixed local zone, and the retry loop of the connectivity check.
 * Size cases pair each byte count with its expected text for both modes, and ScanModeScope sets
 * the global scanMode for one pass and puts the old value back. Connectivity cases install a
 * FakeProbe as the current probe and capture Qt log messages through a temporary handler.
 */
#include "scan/CommonFuncs.h"
#include "platform/ConnectivityProbe.h"
#include "scan/FileCategories.h"

#include <BuildConfig.h>
#include <QLocale>
#include <QStringList>
#include <clocale>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {
struct SizeCase {
    quint64 bytes;
    const char* computer; // scanMode 0: steps of 1000
    const char* drive;    // scanMode 1: steps of 1024
};

// Worked cases: 1536 bytes is 1536/1000 = 1.536, shown as "1.54 KB" in mode 0, and 1536/1024 =
// 1.5, shown as "1.50 KB" in mode 1. In mode 1, 1000 stays in bytes because it is below 1024. TB
// is the largest unit, so 5000000000000000 shows as "5000.00 TB", and the quint64 maximum divided
// by 10^12 gives "18446744.07 TB".
const SizeCase sizeCases[] = {
    {0, "0 bytes", "0 bytes"},
    {5, "5 bytes", "5 bytes"},
    {512, "512 bytes", "512 bytes"},
    {999, "999 bytes", "999 bytes"},
    {1000, "1.00 KB", "1000 bytes"},
    {1024, "1.02 KB", "1.00 KB"},
    {1536, "1.54 KB", "1.50 KB"},
    {999999, "1000.00 KB", "976.56 KB"},
    {2500000000, "2.50 GB", "2.33 GB"},
    {1000000000000, "1.00 TB", "931.32 GB"},
    {1099511627776, "1.10 TB", "1.00 TB"},
    {5000000000000000, "5000.00 TB", "4547.47 TB"},
    {1125899906842624, "1125.90 TB", "1024.00 TB"},
    {std::numeric_limits<quint64>::max(), "18446744.07 TB", "16777216.00 TB"},
};

class ScanModeScope {
public:
    // scanMode is a global shared by all tests, so the constructor keeps its value and the
    // destructor restores it when the scope ends.
    explicit ScanModeScope(int mode) : saved(scanMode.load()) { scanMode = mode; }
    ~ScanModeScope() { scanMode = saved; }

private:
    int saved;
};

// Runs every case in both modes; the streamed text names the byte count and mode of any failing
// case.
void expectSizeTable() {
    for (int mode : {0, 1}) {
        ScanModeScope scope(mode);
        for (const SizeCase& c : sizeCases)
            EXPECT_EQ(CommonFuncs::getSizeInUnits(c.bytes), mode == 0 ? c.computer : c.drive)
                << c.bytes << " in mode " << mode;
    }
}
} // namespace

TEST(CommonFuncsSize, FormatsInStepsOfTheScanMode) {
    expectSizeTable();
}

TEST(CommonFuncsSize, DecimalPointStaysAPointUnderAGermanLocale) {
    // Copied into a std::string because the pointer setlocale returns may be overwritten by the
    // next setlocale call.
    const std::string savedC = std::setlocale(LC_ALL, nullptr);
    // A default-constructed QLocale holds the current default, so it can be restored afterwards.
    const QLocale savedQt;
    // Only present where the locale is generated; the Qt default locale is set regardless.
    const bool cLocaleSet = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Shows the C library now writes a decimal comma, so the passing table below proves the size
    // text does not take its decimal point from the C locale.
    if (cLocaleSet) { // make sure the C library itself now writes a comma
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%.2f", 1.5);
        EXPECT_STREQ(buffer, "1,50");
    }
    expectSizeTable();
    // Both locales go back to their saved values so that later tests format as before.
    std::setlocale(LC_ALL, savedC.c_str());
    QLocale::setDefault(savedQt);
}

TEST(CommonFuncsEmail, MatchesTheWholeLowerCaseAddress) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"john.doe@example.com", true},
        {"a@b.co", true},
        {"first+tag@mail.example.org", true},
        {"o'neil_{x}@host-name.example", true},
        {"\"quoted.text\"@example.com", true},
        {"\"quoted text\"@example.com", false}, // a blank is not among the quoted characters
        {"user@[192.168.0.1]", true},
        {"John.doe@example.com", false}, // upper case in the local part
        {"john.doe@Example.com", false}, // upper case in the domain
        {"JOHN@EXAMPLE.COM", false},
        {"john@localhost", false},    // no dot in the domain
        {" john@example.com", false}, // blanks around it
        {"john@example.com ", false},
        {"john@example.com\n", false}, // a trailing line break is not the end
        {"", false},
        {"john", false},
        {"john@@example.com", false},
        {"john.@example.com", false},
        {"john@example.com.", false},
        {"john@-example.com", false},
        {"user@[256.1.1.1]", false},
        {"a@b.co, c@d.co", false},
    };
    // The streamed text names the address of a failing case.
    for (const Case& c : cases)
        EXPECT_EQ(CommonFuncs::validateEmail(QString::fromUtf8(c.text)), c.valid) << c.text;
}

TEST(CommonFuncsDate, InvalidDateGivesNullText) {
    // A default QDateTime is invalid and must give a null QString, not merely an empty one.
    EXPECT_TRUE(CommonFuncs::getDateTimeStringFromDate(QDateTime()).isNull());
}

TEST(CommonFuncsDate, FormatsInLocalTimeWithTwelveHourClock) {
    const QLocale::Language language = QLocale::system().language();
    // Month names and the AM/PM marks follow the system locale, so the expected texts hold only
    // under C or en_US.
    if (language != QLocale::C && QLocale::system().name() != "en_US")
        GTEST_SKIP() << "expected texts are those of the C and en_US locales";
    const QByteArray savedTz = qgetenv("TZ");
    const bool hadTz = qEnvironmentVariableIsSet("TZ");
    // Worked case: 08:37:09 UTC plus 5:30 is 14:07:09 local time, which the 12-hour clock shows as
    // "02:07:09 PM".
    qputenv("TZ", "XST-5:30"); // five and a half hours east of UTC, no tz database needed
    // tzset makes the C library read the changed TZ variable.
    tzset();
    const QDateTime utc(QDate(2024, 3, 5), QTime(8, 37, 9), Qt::UTC);
    EXPECT_EQ(CommonFuncs::getDateTimeStringFromDate(utc), "Mar 05, 2024 02:07:09 PM");
    // Midnight in local time must show as 12 AM rather than 00 on the 12-hour clock.
    const QDateTime midnight(QDate(2023, 12, 31), QTime(0, 0, 0), Qt::LocalTime);
    EXPECT_EQ(CommonFuncs::getDateTimeStringFromDate(midnight), "Dec 31, 2023 12:00:00 AM");
    // Restores TZ, or removes it if it was unset, so later tests run in the original zone.
    if (hadTz)
        qputenv("TZ", savedTz);
    else
        qunsetenv("TZ");
    tzset();
}

namespace {
// Records every host it is asked about and answers from the list by call index, repeating the last
// answer once the list runs out.
class FakeProbe : public ConnectivityProbe {
public:
    explicit FakeProbe(std::vector<Answer> answers) : answers(std::move(answers)) {}
    Answer probe(const QString& host) override {
        hosts.append(host);
        // Worked case: with answers {Failed, Reachable}, call 1 uses index 0 and call 2 uses index
        // 1, and a third call would use min(2, 1) = 1.
        const size_t index = std::min(size_t(hosts.size() - 1), answers.size() - 1);
        return answers[index];
    }
    std::vector<Answer> answers;
    QStringList hosts;
};

// A function-local static gives the capture-less free handler below one list to fill, and the
// tests can clear and read that list.
QStringList& loggedLines() {
    static QStringList lines;
    return lines;
}

// Keeps only the message text; the message type and context are ignored.
void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message) {
    loggedLines().append(message);
}
} // namespace

TEST(CommonFuncsConnectivity, TriesUpToThreeTimesAndLogsOnlyFailures) {
    using A = ConnectivityProbe::Answer;
    struct Case {
        const char* name;
        std::vector<A> answers;
        bool expected;
        int tries;
        QStringList logs;
    };
    // %1 is filled with the index of the failed try, counted from 0.
    const QString retry = "Submitting Feedback: Attempting to connect with internet: Retry(%1)";
    // The cases show that a Reachable answer stops the loop and three answers of any other kind
    // end it with false. A log line appears only for a Failed answer. In "needs then failed", try
    // 0 needs a connection and logs nothing, and tries 1 and 2 fail and log.
    const Case cases[] = {
        {"reachable", {A::Reachable}, true, 1, {}},
        {"needs a connection", {A::NeedsConnection}, false, 3, {}},
        {"failed", {A::Failed}, false, 3, {retry.arg(0), retry.arg(1), retry.arg(2)}},
        {"failed then reachable", {A::Failed, A::Reachable}, true, 2, {retry.arg(0)}},
        {"needs then failed",
         {A::NeedsConnection, A::Failed},
         false,
         3,
         {retry.arg(1), retry.arg(2)}},
    };
    for (const Case& c : cases) {
        auto probe = std::make_shared<FakeProbe>(c.answers);
        ConnectivityProbe::setCurrent(probe);
        loggedLines().clear();
        // The handler is installed only around the call, so test output is not captured and the
        // previous handler comes back afterwards.
        const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
        const bool answer = CommonFuncs::isInternetConnected();
        qInstallMessageHandler(previous);
        EXPECT_EQ(answer, c.expected) << c.name;
        EXPECT_EQ(probe->hosts.size(), c.tries) << c.name;
        EXPECT_EQ(loggedLines(), c.logs) << c.name;
        // Every try must ask about the same configured host.
        for (const QString& host : probe->hosts)
            EXPECT_EQ(host, QString::fromUtf8(BuildConfig::probeHost));
    }
    // Clears the current probe so that no later code uses this test's fake.
    ConnectivityProbe::setCurrent(nullptr);
}
