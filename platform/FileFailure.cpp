/*
 * Sorts error codes into a few Czech reasons by comparing them with the portable std::errc
 * conditions, so codes that differ by system can share a wording; one that fits no group gets the
 * system's own message.
 */
#include "FileFailure.h"

#include <cerrno>

String FileFailureReason(std::error_code reason) {
    if (reason == std::errc::permission_denied || reason == std::errc::operation_not_permitted ||
        reason == std::errc::read_only_file_system)
        return "do této složky nelze zapisovat";
    // std::errc has no name for an exceeded quota, and EDQUOT is not defined on every platform.
    if (reason == std::errc::no_space_on_device || reason == std::errc::file_too_large
#ifdef EDQUOT
        || reason == std::error_code(EDQUOT, std::generic_category())
#endif
    )
        return "na disku není dost místa";
    if (reason == std::errc::no_such_file_or_directory || reason == std::errc::not_a_directory)
        return "taková složka neexistuje";
    if (reason == std::errc::is_a_directory)
        return "pod tímto jménem už je složka";
    if (reason == std::errc::filename_too_long)
        return "jméno souboru je příliš dlouhé";
    return "systém hlásí: " + String::fromStdString(reason.message());
}
