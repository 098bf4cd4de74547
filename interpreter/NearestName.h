#pragma once

#include <optional>
#include <string>
#include <vector>

// The known name that a mistyped one most likely meant: the fewest letters changed, added,
// left out or swapped with a neighbour (letter case aside), if few enough for a typing slip.
std::optional<std::string> NearestName(const std::string& typed,
                                       const std::vector<std::string>& known);
