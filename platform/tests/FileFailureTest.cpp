#include "FileFailure.h"

#include "Printers.h"
#include "RowNames.h"

#include <cerrno>
#include <gtest/gtest.h>
#include <system_error>

namespace {

// Every system error that has words of its own, the less common ones included, and ones
// that have none (reason nullptr: the system's own description, in the language that the
// system speaks when the test runs): the reason as the learner reads it in a report or on a
// message line.
struct FailureReason {
    const char* name;
    std::error_code error;
    const char* reason;
};

std::error_code Errno(int error) {
    return {error, std::generic_category()};
}

class FileFailure : public testing::TestWithParam<FailureReason> {};

TEST_P(FileFailure, IsToldInCzech) {
    const std::error_code error = GetParam().error;
    EXPECT_EQ(FileFailureReason(error),
              GetParam().reason ? String(GetParam().reason)
                                : "systém hlásí: " + String::fromStdString(error.message()));
}

const FailureReason kReasons[] = {
    {"access_denied", Errno(EACCES), "do této složky nelze zapisovat"},
    {"operation_not_permitted", Errno(EPERM), "do této složky nelze zapisovat"},
    {"read_only_file_system", Errno(EROFS), "do této složky nelze zapisovat"},
    {"no_space_left", Errno(ENOSPC), "na disku není dost místa"},
    {"file_too_large", Errno(EFBIG), "na disku není dost místa"},
#ifdef EDQUOT // POSIX's; Windows has no quotas of that name
    {"disk_quota_exceeded", Errno(EDQUOT), "na disku není dost místa"},
#endif
    {"no_such_folder", Errno(ENOENT), "taková složka neexistuje"},
    {"a_file_where_a_folder_should_be", Errno(ENOTDIR), "taková složka neexistuje"},
    {"name_of_a_folder", Errno(EISDIR), "pod tímto jménem už je složka"},
    {"name_too_long", Errno(ENAMETOOLONG), "jméno souboru je příliš dlouhé"},
    {"unforeseen", Errno(EIO), nullptr},
    // Its number is EPERM's, in a category of its own.
    {"unforeseen_of_another_category", std::make_error_code(std::io_errc::stream), nullptr},
};

INSTANTIATE_TEST_SUITE_P(Errors, FileFailure, testing::ValuesIn(kReasons), NameOfRow());

} // namespace
