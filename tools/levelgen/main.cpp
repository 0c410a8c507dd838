// The level tool: makes level assets from a few numbers and checks existing ones, always
// with the game's own field and wave code.
//
//   levelgen make --id ID --grid X,Y --start-min X,Y --start-max X,Y --zone ZONE
//                 --wave RINGS:ZOMBIES [--wave ...] [--out FILE]
//   levelgen check [--balance FILE] FILE [FILE ...]
//   levelgen ship LIST ASSETS_DIR
//   levelgen par ASSETS_DIR [--seed N] [--runs N] [--level I]

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "LevelChecker.h"
#include "LevelGenerator.h"
#include "LevelRecipe.h"
#include "ParMeasurer.h"
#include "app/SceneSettingsReader.h"
#include "designer/BalanceChecker.h"
#include "designer/DesignerData.h"
#include "engine/FileAssetSource.h"
#include "level/ParTimes.h"

namespace {

using namespace rr;

// Binary mode keeps line endings as they are, which Par relies on when it compares a file with the
// writer's output. Nothing is returned when the file can't be opened; an empty file gives an empty
// string.
std::optional<std::string> ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Creates missing parent folders and replaces an existing file. The error code is there to keep
// create_directories from throwing, for example on the empty parent of a bare file name, and isn't
// looked at: if a needed folder could not be made, opening the file fails and the result is false.
bool WriteText(const std::filesystem::path& path, const std::string& text) {
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// Takes "12,8" and refuses "12", "12;8" and "12,8x": the peek at the end insists that nothing
// follows the second number. On failure the output may be partly overwritten, so callers must drop
// it. Negative numbers parse; the recipe check deals with them.
bool ParsePair(const std::string& text, Int2& out) {
    char comma = 0;
    std::istringstream in(text);
    return (in >> out.x >> comma >> out.y) && comma == ',' && in.peek() == EOF;
}

// Works like ParsePair with a colon: "2:3" is two rings with three zombies per cell.
bool ParseWave(const std::string& text, WaveData& out) {
    char colon = 0;
    std::istringstream in(text);
    return (in >> out.waveCellOffset >> colon >> out.enemiesPerCell) && colon == ':' &&
           in.peek() == EOF;
}

// A level file named by the list must stay inside the assets folder.
bool InsideFolder(const std::string& file) {
    // Judges the path's text without touching the disk. Comparing whole parts refuses
    // "levels/../a.json" but lets a name such as "a..b.json" through.
    const std::filesystem::path p(file);
    if (p.empty() || p.is_absolute())
        return false;
    for (const auto& part : p) {
        if (part == "..")
            return false;
    }
    return true;
}

// Returns 2 for an argument that can't be parsed and 1 when the recipe is refused or the file
// can't be written. Messages go to the error stream, so that standard output carries nothing but
// the asset when no output file is given.
int Make(const std::string& id, const std::string& grid, const std::string& startMin,
         const std::string& startMax, const std::string& zone,
         const std::vector<std::string>& waves, const std::string& out) {
    LevelRecipe recipe;
    recipe.levelId = id;
    if (!ParsePair(grid, recipe.gridSize) || !ParsePair(startMin, recipe.startMin) ||
        !ParsePair(startMax, recipe.startMax)) {
        std::cerr << "levelgen: --grid, --start-min and --start-max take X,Y\n";
        return 2;
    }
    auto type = LevelZoneFromName(zone);
    if (!type) {
        std::cerr << "levelgen: --zone takes Grass, Desert or Violet\n";
        return 2;
    }
    recipe.zone = *type;
    for (const std::string& w : waves) {
        WaveData wave;
        if (!ParseWave(w, wave)) {
            std::cerr << "levelgen: --wave takes RINGS:ZOMBIES_PER_CELL, not " << w << "\n";
            return 2;
        }
        recipe.waves.push_back(wave);
    }
    // Parsing has only settled the form of the arguments; whether the numbers make a level is
    // decided here.
    auto level = LevelGenerator::Generate(recipe);
    if (!level.ok()) {
        std::cerr << level.error().Message() << "\n";
        return 1;
    }
    const std::string text = DesignerData::WriteLevel(level.value());
    if (out.empty()) {
        std::cout << text;
        return 0;
    }
    if (!WriteText(out, text)) {
        std::cerr << "levelgen: cannot write " << out << "\n";
        return 1;
    }
    return 0;
}

// An unreadable balance file ends the command at once, since it would affect each level. A bad
// level file is counted and skipped instead, so one call reports on the whole list.
int Check(const std::vector<std::string>& files, const std::string& balanceFile) {
    std::optional<BalanceData> balance;
    if (!balanceFile.empty()) {
        auto text = ReadText(balanceFile);
        if (!text) {
            std::cout << balanceFile << ": cannot be read\n";
            return 1;
        }
        auto read = BalanceData::FromJsonText(balanceFile, *text);
        if (!read.ok()) {
            std::cout << read.error().Message() << "\n";
            return 1;
        }
        balance = read.value();
    }
    int failed = 0;
    for (const std::string& file : files) {
        auto text = ReadText(file);
        if (!text) {
            std::cout << file << ": cannot be read\n";
            ++failed;
            continue;
        }
        // The level's own rules come before the balance, which is tried on levels that passed
        // them.
        auto result = LevelChecker::Check(file, *text);
        if (!result.ok()) {
            std::cout << result.error().Message() << "\n";
            ++failed;
            continue;
        }
        // Each level is checked as the first: every level starts with no gold and one carriage.
        if (balance) {
            // The read result is used without a test, relying on the checker having accepted the
            // same text just above.
            auto level = DesignerData::ReadLevel(file, *text);
            if (auto refusal = BalanceChecker::Check(balanceFile, *balance, file, level.value())) {
                std::cout << refusal->Message() << "\n";
                ++failed;
                continue;
            }
        }
        std::cout << file << ": ok, " << result.value().size() << " waves holding "
                  << fmt::format("{}", fmt::join(result.value(), ", ")) << " zombies\n";
    }
    // The count is folded into 0 or 1, so three failed files still exit with 1.
    return failed == 0 ? 0 : 1;
}

// Rebuilds the levels in list order and stops at the first failure. Files written before that stay
// written, while levels.json keeps its former content because it is written last.
int Ship(const std::string& list, const std::string& assets) {
    auto text = ReadText(list);
    if (!text) {
        std::cerr << "levelgen: cannot read " << list << "\n";
        return 1;
    }
    auto levels = ReadShippedLevels(list, *text);
    if (!levels.ok()) {
        std::cerr << levels.error().Message() << "\n";
        return 1;
    }
    for (const ShippedLevel& l : levels.value()) {
        // Tested before the name is joined to the assets folder, as joining an absolute path would
        // replace the folder.
        if (!InsideFolder(l.file)) {
            std::cerr << list << ": level file \"" << l.file
                      << "\" must be a relative path inside the assets folder\n";
            return 1;
        }
        auto level = LevelGenerator::Generate(l.recipe);
        if (!level.ok()) {
            std::cerr << level.error().Message() << "\n";
            return 1;
        }
        const std::filesystem::path path = std::filesystem::path(assets) / l.file;
        // The par times measured for the level stay: they are measured by `levelgen par`, which
        // a changed recipe calls for again.
        if (auto old = ReadText(path.string())) {
            if (auto read = DesignerData::ReadLevel(l.file, *old); read.ok())
                level.value().par = read.value().par;
        }
        if (!WriteText(path, DesignerData::WriteLevel(level.value()))) {
            std::cerr << "levelgen: cannot write " << path.string() << "\n";
            return 1;
        }
        std::cout << "wrote " << path.string() << "\n";
    }
    // Written after the level files, so a new list does not name a level whose writing failed in
    // this run.
    const std::filesystem::path listPath = std::filesystem::path(assets) / "levels.json";
    if (!WriteText(listPath, WriteLevelList(levels.value()))) {
        std::cerr << "levelgen: cannot write " << listPath.string() << "\n";
        return 1;
    }
    std::cout << "wrote " << listPath.string() << "\n";
    return 0;
}

// Plays every level of the list (or only the one asked for) with the full autoplayer, runs times
// from seeds seed, seed + 1, ..., and writes the par times of the median game time into the
// level's file: one run's time is a tenth off the next's either way, as the zombies come out. The
// file is written by the tool's own level writer, which puts "par" last: the tool refuses a file
// whose other members that writer would change, so the rest of every file stays byte for byte as it
// was.
int Par(const std::string& assets, std::uint32_t seed, int runs, int only) {
    // Loaded once for the whole command. The runs below play from this copy, so par times written
    // for one level don't change what the next level's runs are given.
    auto data = DesignerData::Load(FileAssetSource(assets));
    if (!data.ok()) {
        std::cerr << data.error().Message() << "\n";
        return 1;
    }
    auto scene = ReadSceneSettings("scene.json", data.value().scene);
    if (!scene.ok()) {
        std::cerr << scene.error().Message() << "\n";
        return 1;
    }
    const std::filesystem::path listPath = std::filesystem::path(assets) / "levels.json";
    const auto listText = ReadText(listPath.string());
    if (!listText) {
        std::cerr << "levelgen: cannot read " << listPath.string() << "\n";
        return 1;
    }
    // The list was read and checked by the load above; only its file names are taken here.
    const Json list = Json::parse(*listText)["levels"];
    // The loaded levels and the file names share one index, which is also the level number handed
    // to the measurer.
    const auto count = static_cast<int>(data.value().levels.size());
    // Levels count from 0: with three levels, 2 is the last one taken and 3 is refused. A negative
    // number passes and means the whole list.
    if (only >= count) {
        std::cerr << "levelgen: --level " << only << " is past the list's " << count << " levels\n";
        return 2;
    }
    for (int i = 0; i < count; ++i) {
        if (only >= 0 && i != only)
            continue;
        const std::string file = list.at(static_cast<std::size_t>(i)).get<std::string>();
        const std::filesystem::path path = std::filesystem::path(assets) / file;
        const auto text = ReadText(path.string());
        if (!text || !InsideFolder(file)) {
            std::cerr << "levelgen: cannot read " << path.string() << "\n";
            return 1;
        }
        auto level = DesignerData::ReadLevel(file, *text);
        if (!level.ok()) {
            std::cerr << level.error().Message() << "\n";
            return 1;
        }
        LevelData written = level.value();
        // Only the copy loses its par times; the level as read keeps them for the comparison that
        // follows.
        written.par.clear();
        // Writing the unchanged level must give back the file's exact text. That shows the writer
        // agrees with the file on the other members, so the later write can differ in the par
        // times alone. The test comes before the runs, which take far longer.
        if (DesignerData::WriteLevel(level.value()) != *text) {
            std::cerr << path.string()
                      << ": the level writer would change more than its par times; run "
                         "`levelgen ship` or write them by hand\n";
            return 1;
        }
        std::vector<double> times;
        for (int run = 0; run < runs; ++run) {
            // With seed 1 and five runs the seeds are 1 to 5, the same ones for each level, so a
            // measurement can be repeated.
            const std::optional<double> seconds = ParMeasurer::Measure(
                data.value(), scene.value(), i, seed + static_cast<std::uint32_t>(run));
            // One unfinished run stops the command: the median would otherwise rest on fewer runs
            // than asked for. Levels measured earlier have already been written.
            if (!seconds) {
                std::cerr << path.string() << ": the autoplayer did not finish the level with seed "
                          << seed + static_cast<std::uint32_t>(run) << "\n";
                return 1;
            }
            times.push_back(*seconds);
        }
        // Sorting serves both the median and the range printed below. Five times give index 2, the
        // third fastest; four give index 1, the second fastest.
        std::sort(times.begin(), times.end());
        // An even count takes the faster middle time.
        const double median = times[(times.size() - 1) / 2];
        const ParTimes par = ParTimes::FromPlay(median);
        // The order matters: the three-star time comes first, then the two-star time.
        written.par = {static_cast<float>(par.threeStars), static_cast<float>(par.twoStars)};
        if (!WriteText(path, DesignerData::WriteLevel(written))) {
            std::cerr << "levelgen: cannot write " << path.string() << "\n";
            return 1;
        }
        std::cout << fmt::format(
            "{}: full autoplay {:.2f} s ({:.2f} to {:.2f} s), par {:.0f} s for three stars, "
            "{:.0f} s for two\n",
            file, median, times.front(), times.back(), par.threeStars, par.twoStars);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Makes and checks Railring level assets."};
    // Exactly one subcommand has to be given, which is why the end of main can fall through to
    // Ship without testing for it.
    app.require_subcommand(1);

    std::string id, grid, startMin, startMax, zone, out;
    std::vector<std::string> waves;
    CLI::App* make = app.add_subcommand("make", "write a level asset from a few numbers");
    make->add_option("--id", id, "the level's levelId")->required();
    make->add_option("--grid", grid, "grid size X,Y")->required();
    make->add_option("--start-min", startMin, "lower-left cell of the start loop X,Y")->required();
    make->add_option("--start-max", startMax, "upper-right cell of the start loop X,Y")->required();
    make->add_option("--zone", zone, "Grass, Desert or Violet")->required();
    // The option may be repeated, and the order on the command line becomes the order of the
    // waves.
    make->add_option("--wave", waves, "one wave as RINGS:ZOMBIES_PER_CELL, in order")->required();
    make->add_option("--out", out, "the file to write; standard output without it");

    std::vector<std::string> files;
    std::string balanceFile;
    CLI::App* check = app.add_subcommand("check", "check level assets");
    check->add_option("files", files, "level asset files")->required();
    check->add_option("--balance", balanceFile,
                      "a balance asset; each level must be playable through under it");

    std::string list, assets;
    CLI::App* ship = app.add_subcommand("ship", "write every shipped level and the level list");
    ship->add_option("list", list, "the shipped-level list")->required();
    ship->add_option("assets", assets, "the assets folder")->required();

    std::string parAssets;
    std::uint32_t seed = 1;
    int runs = 5;
    // The negative default stands for no choice, since 0 is already the first level.
    int only = -1;
    CLI::App* par = app.add_subcommand(
        "par", "measure every level's par times with the full autoplayer and write them in");
    par->add_option("assets", parAssets, "the assets folder")->required();
    par->add_option("--seed", seed, "the seed of the measured runs")->capture_default_str();
    // The lower bound also protects the median: with no runs the list of times would be empty and
    // have no middle element.
    par->add_option("--runs", runs, "runs per level; the median time counts")
        ->capture_default_str()
        ->check(CLI::Range(1, 1000));
    par->add_option("--level", only, "only this level of the list, counted from 0");

    // On a parse error or a help request this macro returns from main with the library's exit
    // code, so the variables are filled in when the lines below read them.
    CLI11_PARSE(app, argc, argv);
    if (*par)
        return Par(parAssets, seed, runs, only);
    if (*make)
        return Make(id, grid, startMin, startMax, zone, waves, out);
    if (*check)
        return Check(files, balanceFile);
    return Ship(list, assets);
}
