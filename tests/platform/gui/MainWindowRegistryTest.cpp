/*
 * Tests MainWindowRegistry::centerOver and the registered main window. A window is centred over an
 * explicit reference, or else over the registered main window, keeping its own size; with neither,
 * it stays where it is. TearDown clears the registration so each test starts without one.
 */
#include "platform/gui/MainWindowRegistry.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {
class MainWindowRegistryTest : public testing::Test {
protected:
    void SetUp() override {
        main.setGeometry(100, 80, 800, 600);
        main.show();
        window.resize(200, 100);
    }
    void TearDown() override { MainWindowRegistry::setMainWindow(nullptr); }

    QWidget main;
    QWidget window;
};
} // namespace

TEST_F(MainWindowRegistryTest, CentresAWindowOverTheReferenceKeepingItsSize) {
    QWidget reference;
    reference.setGeometry(300, 200, 400, 300);
    reference.show();
    window.show();
    MainWindowRegistry::centerOver(&window, &reference);
    EXPECT_EQ(window.size(), QSize(200, 100));
    EXPECT_EQ(window.frameGeometry().center(), reference.frameGeometry().center());
}

TEST_F(MainWindowRegistryTest, WithoutReferenceCentresOverTheMainWindow) {
    MainWindowRegistry::setMainWindow(&main);
    EXPECT_EQ(MainWindowRegistry::mainWindow(), &main);
    MainWindowRegistry::centerOver(&window);
    // Worked position: x = 100 + (800 - 200) / 2 = 400 and y = 80 + (600 - 100) / 2 = 330. This
    // puts the window's centre on the main window's centre.
    EXPECT_EQ(window.pos(), QPoint(100 + (800 - 200) / 2, 80 + (600 - 100) / 2));
}

TEST_F(MainWindowRegistryTest, WithoutAnyReferenceTheWindowStaysWhereItIs) {
    window.move(12, 34);
    MainWindowRegistry::centerOver(&window);
    EXPECT_EQ(window.pos(), QPoint(12, 34));
}

TEST_F(MainWindowRegistryTest, ClosedMainWindowIsForgotten) {
    auto* transient = new QWidget;
    MainWindowRegistry::setMainWindow(transient);
    // After the widget is deleted, mainWindow() must answer null instead of the old address.
    delete transient;
    EXPECT_EQ(MainWindowRegistry::mainWindow(), nullptr);
}
