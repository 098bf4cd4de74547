/*
 * Makes a uniquely named folder, moves the process into it, and on destruction moves back and
 * deletes it. The working directory belongs to the whole process, so nested objects must be
 * destroyed in reverse order.
 */
#include "TemporaryWorkingDirectory.h"

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

TemporaryWorkingDirectory::TemporaryWorkingDirectory() {
    QTemporaryDir made(QDir::tempPath() + QStringLiteral("/kg-XXXXXX"));
    if (!made.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    made.setAutoRemove(false); // removed with its content by the destructor
    path_ = std::filesystem::path(made.path().toStdWString());
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
}

TemporaryWorkingDirectory::~TemporaryWorkingDirectory() {
    // Errors go into a code that is dropped, because a destructor must not throw.
    std::error_code ignored;
    // Leaves the folder first: Windows does not remove a process's current directory.
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
}

void TemporaryWorkingDirectory::Write(const std::string& name, const std::string& bytes) const {
    std::ofstream file(path_ / name, std::ios::binary | std::ios::trunc);
    file << bytes;
    // A failed open shows here too, as it leaves the stream in a failed state.
    if (!file.good())
        throw std::runtime_error("cannot write " + name);
}

void TemporaryWorkingDirectory::Remove(const std::string& name) const {
    if (!std::filesystem::remove(path_ / name))
        throw std::runtime_error(name + " was not there to remove");
}
