/*
 * Reads the shipped-level list from JSON into recipes and writes the plain file list that goes
 * with the assets. Reading goes through StrictJsonReader, whose failures arrive as exceptions and
 * leave ReadShippedLevels as error results. Number ranges are not judged here; LevelGenerator does
 * that when a recipe is built.
 */
#include "LevelRecipe.h"

#include "platform/StrictJsonReader.h"

namespace rr {

namespace {

// A wrong length is reported through the outer reader, so the error names the member and not an
// element of it.
Int2 ReadPair(const StrictJsonReader& r, std::string_view member) {
    StrictJsonReader pair = r.ArrayAt(member);
    if (pair.Size() != 2)
        r.Fail(member, "expected [x, y]");
    return Int2(pair.Element(0).AsInt(), pair.Element(1).AsInt());
}

}  // namespace

AssetResult<std::vector<ShippedLevel>> ReadShippedLevels(const std::string& file,
                                                         const std::string& text) {
    try {
        const Json root = StrictJsonReader::Parse(file, text);
        StrictJsonReader r(file, root);
        StrictJsonReader list = r.ArrayAt("levels");
        std::vector<ShippedLevel> levels;
        for (std::size_t i = 0; i < list.Size(); ++i) {
            StrictJsonReader l = list.Element(i);
            ShippedLevel level;
            level.file = l.String("file");
            level.recipe.levelId = l.String("levelId");
            level.recipe.gridSize = ReadPair(l, "grid");
            level.recipe.startMin = ReadPair(l, "startMin");
            level.recipe.startMax = ReadPair(l, "startMax");
            const std::string zone = l.String("zone");
            auto type = LevelZoneFromName(zone);
            // Fail has to throw here, because the zone is dereferenced right after.
            if (!type)
                l.Fail("zone",
                       "expected \"Grass\", \"Desert\" or \"Violet\", not \"" + zone + "\"");
            level.recipe.zone = *type;
            StrictJsonReader waves = l.ArrayAt("waves");
            for (std::size_t w = 0; w < waves.Size(); ++w) {
                StrictJsonReader wave = waves.Element(w);
                level.recipe.waves.push_back(
                    WaveData{wave.Int("WaveCellOffset"), wave.Int("enemiesPerCell")});
            }
            levels.push_back(std::move(level));
        }
        return levels;
    } catch (const AssetErrorException& e) {
        return e.error;
    } catch (const Json::exception& e) {
        return StrictJsonReader::LibraryFault(file, "", e);
    }
}

// Keeps the given order and drops the recipes: two levels become an object whose "levels" array
// holds two file names.
std::string WriteLevelList(const std::vector<ShippedLevel>& levels) {
    Json files = Json::array();
    for (const ShippedLevel& l : levels)
        files.push_back(l.file);
    return Json{{"levels", files}}.dump(2) + "\n";
}

}  // namespace rr
