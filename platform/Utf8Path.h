#pragma once

#include "StringType.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

// File names as UTF-8 text and back, alike on every system. A std::filesystem::path made from
// a narrow string reads it in the system's narrow encoding, on Windows the ANSI code page and
// not UTF-8 ("Žák" would name another folder), and its string() gives a name back in that
// page or fails for one outside it: here the text goes in and comes out as char8_t.
inline std::filesystem::path PathFromUtf8(std::string_view utf8) {
    std::u8string text(utf8.size(), u8'\0');
    std::ranges::transform(utf8, text.begin(),
                           [](char byte) { return static_cast<char8_t>(byte); });
    return {text};
}

inline std::string Utf8FromPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    std::string utf8(text.size(), '\0');
    std::ranges::transform(text, utf8.begin(),
                           [](char8_t byte) { return static_cast<char>(byte); });
    return utf8;
}

// The same for the program's text type.
inline std::filesystem::path PathOf(const String& name) {
    return PathFromUtf8(name.toStdString());
}

inline String TextOf(const std::filesystem::path& path) {
    return String::fromStdString(Utf8FromPath(path));
}
