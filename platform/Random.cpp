/*
 * Random draws from one replaceable source, made with a clock seed at first use; Randomize and
 * SetRandomSource replace it whole.
 */
#include "Random.h"

#include <chrono>
#include <random>

namespace {

std::function<int(int)> ClockSeededSource() {
    std::mt19937 engine(static_cast<std::mt19937::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
    return [engine](int bound) mutable {
        // Both ends are inclusive: a bound of 6 gives 0 to 5. The bound must be at least 1.
        return std::uniform_int_distribution<int>(0, bound - 1)(engine);
    };
}

std::function<int(int)>& Source() {
    static std::function<int(int)> source = ClockSeededSource();
    return source;
}

} // namespace

int Random(int bound) {
    return Source()(bound);
}

void Randomize() {
    Source() = ClockSeededSource();
}

void SetRandomSource(std::function<int(int bound)> source) {
    Source() = source ? std::move(source) : ClockSeededSource();
}
