#pragma once

#include "TemporaryWorkingDirectory.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

// What the benchmarks that time work by hand share: samples and their median and range,
// and the lesson texts copied into a working folder of their own.

struct Figure {
    std::vector<double> samples;
    double Median() const {
        std::vector<double> sorted = samples;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t n = sorted.size();
        return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }
    double Min() const { return *std::min_element(samples.begin(), samples.end()); }
    double Max() const { return *std::max_element(samples.begin(), samples.end()); }
};

inline void Print(const char* what, const Figure& figure, const char* unit = "ms") {
    std::printf("%-44s median %9.4f %s (%.4f-%.4f)\n", what, figure.Median(), unit, figure.Min(),
                figure.Max());
}

// Times `iterations` calls of `work`; milliseconds per call.
inline double PerCallMs(int iterations, const std::function<void()>& work) {
    using Wall = std::chrono::steady_clock;
    const auto start = Wall::now();
    for (int i = 0; i < iterations; ++i)
        work();
    return std::chrono::duration<double, std::milli>(Wall::now() - start).count() / iterations;
}

// Copies every file of the lesson texts' folder `texts` into `dir`, the working folder (the
// exercises' folder within it stays behind).
inline void CopyLessonTexts(const std::filesystem::path& texts,
                            const TemporaryWorkingDirectory& dir) {
    for (const auto& entry : std::filesystem::directory_iterator(texts))
        if (entry.is_regular_file())
            std::filesystem::copy_file(entry.path(), dir.Path() / entry.path().filename());
}
