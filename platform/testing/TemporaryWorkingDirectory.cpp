#include "TemporaryWorkingDirectory.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

TemporaryWorkingDirectory::TemporaryWorkingDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kg-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
}

TemporaryWorkingDirectory::~TemporaryWorkingDirectory() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void TemporaryWorkingDirectory::Write(const std::string& name, const std::string& bytes) const {
    std::ofstream file(path_ / name, std::ios::binary | std::ios::trunc);
    file << bytes;
    if (!file.good())
        throw std::runtime_error("cannot write " + name);
}

void TemporaryWorkingDirectory::Remove(const std::string& name) const {
    if (!std::filesystem::remove(path_ / name))
        throw std::runtime_error(name + " was not there to remove");
}
