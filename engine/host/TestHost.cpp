/*
 * Records the calls that reach Called, so tests can compare, count and print them.
 */
#include "engine/host/TestHost.h"

#include <algorithm>
#include <utility>

namespace engine {

std::ostream& operator<<(std::ostream& os, const HostCall& call) {
    os << call.name << '(';
    for (std::size_t i = 0; i < call.args.size(); ++i) os << (i ? ", " : "") << call.args[i];
    return os << ')';
}

int TestHost::Count(std::string_view name) const {
    // Matches the exact name and ignores the arguments.
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const HostCall& c) { return c.name == name; }));
}

// Copies the name, because a string_view does not own its text.
void TestHost::Called(std::string_view name, std::vector<int> args) { calls_.push_back({std::string(name), std::move(args)}); }

}  // namespace engine
