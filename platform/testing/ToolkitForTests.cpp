#include "ToolkitForTests.h"

#include <QApplication>

ToolkitForTests::ToolkitForTests(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Where the offscreen toolkit has no font configuration (on Windows it reads the fonts of
    // one folder), the tests name that folder. Wine passes no QT_ variable to a program, so
    // the name comes under our own.
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR") &&
        !qEnvironmentVariableIsEmpty("KG_TEST_FONTDIR"))
        qputenv("QT_QPA_FONTDIR", qgetenv("KG_TEST_FONTDIR"));
    application_ = std::make_unique<QApplication>(argc, argv);
}

ToolkitForTests::~ToolkitForTests() = default;
