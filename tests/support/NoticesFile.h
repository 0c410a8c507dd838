#pragma once

#include <string>
#include <vector>

#include "ui/GameCredits.h"

namespace rr::test {

// A section of the repository's THIRD_PARTY_NOTICES: the component, its version and licence,
// and the builds it goes into ("desktop, web").
struct NoticeSection {
    std::string name;
    std::string version;
    std::string licence;
    std::string builds;
};

// The sections of the notices file, read as a person reads it: a rule, the component's name,
// its indented fields, a rule.
std::vector<NoticeSection> ReadNoticesFile();

// The credits a build of the given kind ("desktop" or "web") shows, made from the sections.
GameCredits CreditsOf(const std::vector<NoticeSection>& sections, const std::string& build);

}  // namespace rr::test
