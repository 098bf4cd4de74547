#pragma once

#include <filesystem>
#include <string>

// A temporary folder, the working directory while it exists; removed with all it holds.
class TemporaryWorkingDirectory {
  public:
    TemporaryWorkingDirectory();
    TemporaryWorkingDirectory(const TemporaryWorkingDirectory&) = delete;
    TemporaryWorkingDirectory& operator=(const TemporaryWorkingDirectory&) = delete;
    ~TemporaryWorkingDirectory();

    const std::filesystem::path& Path() const { return path_; }
    // Writes a file of exactly these bytes, replacing any; throws when it cannot.
    void Write(const std::string& name, const std::string& bytes) const;
    // Removes a file; throws when there was none.
    void Remove(const std::string& name) const;

  private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};
