/*
 * Turns the JSON text of the assets folder into one checked DesignerData, or into the first
 * AssetError met. Load reads the balance, the zones, the level list with each level file, and the
 * scene, in that order, since a level is checked against the zones and the first level against the
 * balance. Inside the readers a broken rule leaves by exception from StrictJsonReader, and each
 * public reader catches it and returns it as an error value. WriteLevel is the reverse of
 * ReadLevel and has to keep to the same member names.
 */
#include "designer/DesignerData.h"

#include <set>

#include <fmt/format.h>

#include "designer/BalanceChecker.h"
#include "level/LevelAssetValidator.h"
#include "level/ParTimes.h"
#include "platform/StrictJsonReader.h"

namespace rr {

namespace {

// Far more than any designer lists, few enough to load at once.
constexpr std::size_t kMaxLevels = 1000;
// Applied to the gradient keys and the prop templates of a zone separately, so one zone may hold
// 100 of each.
constexpr std::size_t kMaxListed = 100;

// Alpha is optional: [0.2, 0.4, 0.6] keeps the preset fourth channel and comes back as 0.2, 0.4,
// 0.6, 1. The size check has to come before the loop, which writes into an array of four.
Color ReadColor(const StrictJsonReader& r, std::string_view member) {
    StrictJsonReader arr = r.ArrayAt(member);
    if (arr.Size() != 3 && arr.Size() != 4)
        r.Fail(member, "expected [r, g, b] or [r, g, b, a] with channels in [0, 1]");
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < arr.Size(); ++i) {
        c[i] = arr.Element(i).AsFloat();
        if (c[i] < 0.0f || c[i] > 1.0f)
            r.Fail(member, "expected colour channels in [0, 1]");
    }
    return {c[0], c[1], c[2], c[3]};
}

ZoneMaterial ReadMaterial(const StrictJsonReader& r, std::string_view member) {
    StrictJsonReader m = r.Object(member);
    return {m.String("material"), ReadColor(m, "color")};
}

AssetResult<std::string> Read(const IAssetSource& assets, const std::string& file) {
    return assets.ReadText(file);
}

}  // namespace

// The content comes from text alone; file is passed along to name the source in errors, so a
// caller can check text it has not stored yet.
AssetResult<LevelData> DesignerData::ReadLevel(const std::string& file, const std::string& text) {
    try {
        const Json root = StrictJsonReader::Parse(file, text);
        StrictJsonReader r(file, root);
        if (!root.is_object())
            r.Fail("", "expected an object");
        LevelData level;
        level.levelId = r.String("levelId");
        level.saveFieldData = r.String("saveFieldData");
        level.startBorderData = r.String("startborderData");
        const std::string zone = r.String("LevelZoneType");
        // An unknown name yields no type, and Fail must not return here, as the value is
        // dereferenced right after.
        auto type = LevelZoneFromName(zone);
        if (!type)
            r.Fail("LevelZoneType",
                   "expected \"Grass\", \"Desert\" or \"Violet\", not \"" + zone + "\"");
        level.levelZoneType = *type;
        StrictJsonReader waves = r.ArrayAt("waves");
        for (std::size_t i = 0; i < waves.Size(); ++i) {
            StrictJsonReader w = waves.Element(i);
            level.waves.push_back(WaveData{w.Int("WaveCellOffset"), w.Int("enemiesPerCell")});
        }
        StrictJsonReader totals = r.ArrayAt("enemiesPerwaves");
        for (std::size_t i = 0; i < totals.Size(); ++i)
            level.enemiesPerWave.push_back(totals.Element(i).AsInt());
        // A level without par is valid and leaves the vector empty, which WriteLevel takes as the
        // sign to leave the member out again.
        if (r.Has("par")) {
            StrictJsonReader par = r.ArrayAt("par");
            if (par.Size() != 2)
                r.Fail("par", "expected [three-star seconds, two-star seconds]");
            for (std::size_t i = 0; i < 2; ++i)
                level.par.push_back(par.Element(i).AsFloat());
            // Written as a negated conjunction, so a time that compares false with everything is
            // refused too. [90, 120] has its times in order; [120, 90] is refused because 120 is
            // above 90, and equal times pass the order test.
            if (!(level.par[0] > 0.0f && level.par[0] <= level.par[1] &&
                  level.par[1] <= ParTimes::kMaxPar))
                r.Fail("par", fmt::format("expected two times above 0 and at most {}, the "
                                          "three-star one first and at most the two-star one",
                                          ParTimes::kMaxPar));
        }
        auto checked = LevelAssetValidator::Validate(file, level);
        if (!checked.ok())
            return checked.error();
        return level;
    } catch (const AssetErrorException& e) {
        return e.error;
    } catch (const Json::exception& e) {
        return StrictJsonReader::LibraryFault(file, "", e);
    }
}

// The keys must stay spelled as ReadLevel asks for them, uneven capitals included: startborderData
// and enemiesPerwaves would otherwise be missing on the next read. The result is indented by two
// spaces and ends in a newline.
std::string DesignerData::WriteLevel(const LevelData& level) {
    Json j = Json::object();
    j["levelId"] = level.levelId;
    j["saveFieldData"] = level.saveFieldData;
    j["startborderData"] = level.startBorderData;
    j["LevelZoneType"] = std::string(LevelZoneName(level.levelZoneType));
    Json waves = Json::array();
    for (const auto& w : level.waves)
        waves.push_back(
            Json{{"WaveCellOffset", w.waveCellOffset}, {"enemiesPerCell", w.enemiesPerCell}});
    j["waves"] = waves;
    j["enemiesPerwaves"] = level.enemiesPerWave;
    // Written last, so that measuring a level's par times leaves the rest of its file as it was.
    if (!level.par.empty())
        j["par"] = level.par;
    return j.dump(2) + "\n";
}

// An empty list passes here and gives no zones; Load then refuses the first level that reads well,
// as no zone matches it.
AssetResult<std::vector<LevelZoneInfo>> DesignerData::ReadZones(const std::string& file,
                                                                const std::string& text) {
    try {
        const Json root = StrictJsonReader::Parse(file, text);
        StrictJsonReader r(file, root);
        StrictJsonReader list = r.ArrayAt("zones");
        std::vector<LevelZoneInfo> zones;
        std::set<LevelZoneType> seen;
        for (std::size_t i = 0; i < list.Size(); ++i) {
            StrictJsonReader z = list.Element(i);
            LevelZoneInfo info;
            const std::string name = z.String("levelZoneType");
            auto type = LevelZoneFromName(name);
            if (!type)
                z.Fail("levelZoneType",
                       "expected \"Grass\", \"Desert\" or \"Violet\", not \"" + name + "\"");
            // insert reports false for a type already in the set, so a second entry stops the read
            // and one zone type never has two competing descriptions.
            if (!seen.insert(*type).second)
                z.Fail("levelZoneType", "expected each zone once; \"" + name + "\" is there twice");
            info.levelZoneType = *type;
            info.planeMaterial = ReadMaterial(z, "planeMaterial");
            info.playerZoneMaterial = ReadMaterial(z, "playerZoneMaterial");
            StrictJsonReader keys = z.ArrayAt("EnemyWaveGradient");
            if (keys.Size() == 0 || keys.Size() > kMaxListed)
                z.Fail("EnemyWaveGradient", fmt::format("expected 1 to {} colour keys, not {}",
                                                        kMaxListed, keys.Size()));
            std::vector<Gradient::Key> gradient;
            for (std::size_t k = 0; k < keys.Size(); ++k) {
                StrictJsonReader key = keys.Element(k);
                const float t = key.Float("time");
                if (t < 0.0f || t > 1.0f)
                    key.Fail("time", "expected a time in [0, 1]");
                gradient.push_back(Gradient::Key{ReadColor(key, "color"), t});
            }
            info.enemyWaveGradient = Gradient(std::move(gradient));
            StrictJsonReader props = z.ArrayAt("fieldProps");
            if (props.Size() > kMaxListed)
                z.Fail("fieldProps", fmt::format("expected at most {} prop templates, not {}",
                                                 kMaxListed, props.Size()));
            for (std::size_t p = 0; p < props.Size(); ++p)
                info.fieldProps.push_back(props.Element(p).AsString());
            zones.push_back(std::move(info));
        }
        return zones;
    } catch (const AssetErrorException& e) {
        return e.error;
    } catch (const Json::exception& e) {
        return StrictJsonReader::LibraryFault(file, "", e);
    }
}

AssetResult<DesignerData> DesignerData::Load(const IAssetSource& assets) {
    DesignerData data;

    const std::string balanceFile = "balance.json";
    auto balanceText = Read(assets, balanceFile);
    if (!balanceText.ok())
        return balanceText.error();
    auto balance = BalanceData::FromJsonText(balanceFile, balanceText.value());
    if (!balance.ok())
        return balance.error();
    data.balance = balance.value();

    const std::string zonesFile = "zones.json";
    auto zonesText = Read(assets, zonesFile);
    if (!zonesText.ok())
        return zonesText.error();
    auto zones = ReadZones(zonesFile, zonesText.value());
    if (!zones.ok())
        return zones.error();
    data.zones = zones.value();

    const std::string listFile = "levels.json";
    auto listText = Read(assets, listFile);
    if (!listText.ok())
        return listText.error();
    try {
        const Json root = StrictJsonReader::Parse(listFile, listText.value());
        StrictJsonReader r(listFile, root);
        StrictJsonReader list = r.ArrayAt("levels");
        // The later balance check indexes levels[0], so an empty list has to be refused here.
        if (list.Size() == 0)
            r.Fail("levels", "expected at least one level file");
        if (list.Size() > kMaxLevels)
            r.Fail("levels",
                   fmt::format("expected at most {} level files, not {}", kMaxLevels, list.Size()));
        for (std::size_t i = 0; i < list.Size(); ++i) {
            const std::string file = list.Element(i).AsString();
            auto text = Read(assets, file);
            // An unreadable file is reported against its entry in levels.json, such as levels[2]
            // for the third, because the list is what names it; a fault within the file's text is
            // reported by ReadLevel against the file itself.
            if (!text.ok())
                return AssetError{listFile, fmt::format("levels[{}]", i),
                                  "expected a level file; " + text.error().Message()};
            auto level = ReadLevel(file, text.value());
            if (!level.ok())
                return level.error();
            // A zone name can be valid for ReadLevel and still have no entry in zones.json, so the
            // pair is checked here, where both are at hand.
            bool zoneKnown = false;
            for (const auto& z : data.zones)
                zoneKnown = zoneKnown || z.levelZoneType == level.value().levelZoneType;
            if (!zoneKnown)
                return AssetError{file, "LevelZoneType",
                                  "expected a zone that zones.json describes; \"" +
                                      std::string(LevelZoneName(level.value().levelZoneType)) +
                                      "\" is not there"};
            // Both vectors grow together, after the checks of the entry, so index i names the same
            // level in each.
            data.levels.push_back(std::move(level.value()));
            data.levelFiles.push_back(file);
        }
    } catch (const AssetErrorException& e) {
        return e.error;
    } catch (const Json::exception& e) {
        return StrictJsonReader::LibraryFault(listFile, "", e);
    }

    // Every level starts with no gold and one carriage; the first is where a player starts.
    if (auto refusal =
            BalanceChecker::Check(balanceFile, data.balance, data.levelFiles[0], data.levels[0]))
        return *refusal;

    const std::string sceneFile = "scene.json";
    auto sceneText = Read(assets, sceneFile);
    if (!sceneText.ok())
        return sceneText.error();
    try {
        // The scene is kept as parsed JSON; beyond being an object, its members are not checked
        // here. It is parsed straight into data, which is dropped with the early return on
        // failure.
        data.scene = StrictJsonReader::Parse(sceneFile, sceneText.value());
        if (!data.scene.is_object())
            StrictJsonReader(sceneFile, data.scene).Fail("", "expected an object");
    } catch (const AssetErrorException& e) {
        return e.error;
    } catch (const Json::exception& e) {
        return StrictJsonReader::LibraryFault(sceneFile, "", e);
    }
    return data;
}

}  // namespace rr
