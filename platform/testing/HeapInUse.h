#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define KG_HEAP_COUNTED_BY_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KG_HEAP_COUNTED_BY_ASAN 1
#endif
#endif

#ifdef KG_HEAP_COUNTED_BY_ASAN
// From AddressSanitizer's run-time library (sanitizer/allocator_interface.h, which not
// every compiler ships).
extern "C" std::size_t
__sanitizer_get_current_allocated_bytes(); // NOLINT(bugprone-reserved-identifier)
#elif defined(_WIN32)
#include <windows.h>
// windows.h first: psapi.h builds on its types.
#include <psapi.h>
#else
#include <malloc.h>
#endif

// The bytes that the process has allocated and not yet freed: as AddressSanitizer counts
// them in the sanitizer build, as the C library's allocator does otherwise; on Windows, the
// memory committed to the process alone.
inline std::size_t HeapInUse() {
#ifdef KG_HEAP_COUNTED_BY_ASAN
    return __sanitizer_get_current_allocated_bytes();
#elif defined(_WIN32)
    PROCESS_MEMORY_COUNTERS_EX counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                         sizeof counters);
    return counters.PrivateUsage;
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}
