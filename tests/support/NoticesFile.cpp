/*
 * Parses the notices file into sections and picks those that belong to one build for the credits.
 */
#include "support/NoticesFile.h"

#include <filesystem>
#include <fstream>

namespace rr::test {

std::vector<NoticeSection> ReadNoticesFile() {
    std::ifstream in(std::filesystem::path(RAILRING_SOURCE_DIR) / "THIRD_PARTY_NOTICES");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    const std::string rule(78, '=');
    std::vector<NoticeSection> sections;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        // A rule opens a section only if an unindented, non-empty line follows; before a blank
        // line, an indented line or another rule it is passed over.
        if (lines[i] != rule || lines[i + 1].empty() || lines[i + 1][0] == ' ' ||
            lines[i + 1] == rule)
            continue;
        NoticeSection section{lines[i + 1], "", "", ""};
        // The pointers lead into section, so the fields are filled before it is copied into the
        // list.
        const std::pair<const char*, std::string*> fields[] = {{"  Version: ", &section.version},
                                                               {"  Licence: ", &section.licence},
                                                               {"  Builds: ", &section.builds}};
        // The scan leaves i alone, so the rule that ends it can still open the next section.
        for (std::size_t j = i + 2; j < lines.size() && lines[j] != rule; ++j) {
            for (const auto& [prefix, value] : fields) {
                if (lines[j].rfind(prefix, 0) == 0)
                    *value = lines[j].substr(std::string(prefix).size());
            }
        }
        sections.push_back(section);
    }
    return sections;
}

GameCredits CreditsOf(const std::vector<NoticeSection>& sections, const std::string& build) {
    GameCredits credits{"Railring", "0123456789ab (modified)", {}};
    for (const NoticeSection& s : sections) {
        // A substring match: "web" finds "desktop, web".
        if (s.builds.find(build) != std::string::npos)
            credits.components.push_back({s.name, s.version, s.licence});
    }
    return credits;
}

}  // namespace rr::test
