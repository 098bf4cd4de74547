#pragma once

#include <memory>

class QApplication;
class QTemporaryDir;
class QTemporaryFile;

// The toolkit for a process that builds windows without showing them to a learner: the
// tests and the benchmarks. Without a platform chosen in QT_QPA_PLATFORM it uses Qt's
// offscreen one, so no display is needed; the offscreen platform gets, on every system, a
// first screen of kTestScreenWidth × kTestScreenHeight pixels, a classroom projector's, where
// windows open, and a wide one to its right (PutOnWideScreen). The
// user's settings are a temporary folder's: no test reads or changes the real ones.
inline constexpr int kTestScreenWidth = 1024;
inline constexpr int kTestScreenHeight = 768;
inline constexpr int kWideTestScreenWidth = 1920;
inline constexpr int kWideTestScreenHeight = 1080;

class TForm;
// Moves the window to the wide screen's top left corner.
void PutOnWideScreen(TForm& form);

class ToolkitForTests {
  public:
    ToolkitForTests(int& argc, char** argv);
    ~ToolkitForTests();

  private:
    std::unique_ptr<QTemporaryFile> screens_;
    std::unique_ptr<QTemporaryDir> settings_;
    std::unique_ptr<QApplication> application_;
};
