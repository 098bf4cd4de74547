#pragma once

#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

// A test name for a row of a table: its letters and digits, every other character '_'.
inline std::string RowName(std::string_view text) {
    std::string name;
    for (const char c : text)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// Names each row of a parameterised table by its `name` member, so that CTest lists
// names, not numbers.
struct NameOfRow {
    template <class Row> std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return RowName(info.param.name);
    }
};
