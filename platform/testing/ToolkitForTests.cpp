#include "ToolkitForTests.h"

#include <QApplication>

ToolkitForTests::ToolkitForTests(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    application_ = std::make_unique<QApplication>(argc, argv);
}

ToolkitForTests::~ToolkitForTests() = default;
