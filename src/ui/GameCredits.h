#pragma once

#include <string>
#include <vector>

namespace rr {

// What the credits screen shows: the game, the build it is, and the work of others the build
// carries, each with its licence. The licences' full texts travel beside the game in
// THIRD_PARTY_NOTICES, which these rows are made from.
struct GameCredits {
    struct Component {
        std::string name;
        std::string version;
        std::string licence;
    };

    std::string game;
    std::string version;
    std::vector<Component> components;
};

}  // namespace rr
