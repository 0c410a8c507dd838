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

    // A version as a player reads it: a snapshot's "0.0~git20220908.8b5f1f3" is
    // "git 20220908"; any other stays as it is.
    static std::string ShortVersion(const std::string& version);
};

}  // namespace rr
