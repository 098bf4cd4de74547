/*
 * Picks the closest known name by filling an edit-distance table for each candidate whose length
 * is near enough and keeping the lowest score below a limit that grows with the typed length.
 */
#include "NearestName.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Edits between the two, a swap of neighbours counting as one (optimal string alignment).
std::size_t Edits(const std::string& a, const std::string& b) {
    // d[i][j] is the cost of turning the first i characters of a into the first j of b.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

std::size_t Allowed(const std::string& typed) {
    return typed.size() <= 3 ? 1 : typed.size() <= 8 ? 2 : 3;
}

} // namespace

std::optional<std::string> NearestName(const std::string& typed,
                                       const std::vector<std::string>& known) {
    if (typed.size() > 64)
        return std::nullopt;
    const std::string lowerTyped = Lower(typed);
    std::optional<std::string> best;
    // Lets through at most Allowed edits: whlie has five letters, so the limit is 6; its swap to
    // while scores 2, while three edits would score 6 and fail.
    std::size_t bestScore = 2 * Allowed(typed) + 2; // twice the edits, plus one for case
    for (const std::string& name : known) {
        // Lengths that differ by n need at least n edits. The sums avoid a subtraction, which
        // could wrap around in unsigned arithmetic.
        if (name == typed || name.size() > typed.size() + Allowed(typed) + 1 ||
            name.size() + Allowed(typed) + 1 < typed.size())
            continue;
        const std::size_t edits = Edits(lowerTyped, Lower(name));
        const std::size_t score = 2 * edits + (Edits(typed, name) != edits ? 1 : 0);
        if (score < bestScore) {
            bestScore = score;
            best = name;
        }
    }
    return best;
}
