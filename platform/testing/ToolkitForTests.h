#pragma once

#include <memory>

class QApplication;

// The toolkit for a process that builds windows without showing them to a learner: the
// tests and the benchmarks. Without a platform chosen in QT_QPA_PLATFORM it uses Qt's
// offscreen one, so no display is needed.
class ToolkitForTests {
  public:
    ToolkitForTests(int& argc, char** argv);
    ~ToolkitForTests();

  private:
    std::unique_ptr<QApplication> application_;
};
