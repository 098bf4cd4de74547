#pragma once

#include <fstream>
#include <iterator>
#include <string>

// The bytes of a lesson text as it comes with the program.
inline std::string ShippedLessonBytes(const std::string& name) {
    std::ifstream file(std::string(KG_LESSON_TEXTS_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
