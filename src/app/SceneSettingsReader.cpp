/*
 * Turns the parsed scene.json into a SceneSettings: it starts from the defaults, overwrites the
 * members the file names, then checks the numbers as a whole. An Overrides object wraps each JSON
 * object, notes every name it is asked for, and its Finish refuses the names nobody asked for. So
 * a new setting needs a Field call before its section's Finish, and a number also wants a bound in
 * CheckRanges. Faults travel as exceptions inside the file and leave ReadSceneSettings as a
 * returned error; the first one ends the reading.
 */
#include "app/SceneSettingsReader.h"

#include <cfloat>
#include <cmath>
#include <set>

#include "platform/DesignerRange.h"
#include "platform/StrictJsonReader.h"

namespace rr {

namespace {

// Reads the members of one object that are present, and knows which it was asked for.
class Overrides {
  public:
    // The path is empty for the root and dotted for a section, such as "field.props". Only the
    // path is owned: the file name and node are kept by reference and must outlive this object.
    // Any node but an object is refused here, null included, so the other methods can look up
    // members freely.
    Overrides(const std::string& file, const Json& node, std::string path)
        : file_(file), node_(node), path_(std::move(path)) {
        if (!node_.is_object())
            Fail("", "expected an object");
    }

    // All the Field overloads share one rule: a missing member leaves v as it was, which is how
    // the defaults survive, and a member of the wrong kind throws before v is set. The type of v
    // picks the overload.
    void Field(const char* name, float& v) {
        if (const Json* j = Take(name)) {
            if (!IsFloat(*j))
                Fail(name, "expected a number");
            v = j->get<float>();
        }
    }
    void Field(const char* name, bool& v) {
        if (const Json* j = Take(name)) {
            if (!j->is_boolean())
                Fail(name, "expected true or false");
            v = j->get<bool>();
        }
    }
    // A number written with a fraction, even 3.0, is refused. The bounds are compared as doubles,
    // which hold every 32-bit integer exactly, so 2147483647 passes and 2147483648 fails.
    void Field(const char* name, std::int32_t& v) {
        if (const Json* j = Take(name)) {
            // A whole number past 32 bits would wrap into the range on conversion.
            if (!j->is_number_integer() || j->get<double>() < -2147483648.0 ||
                j->get<double>() > 2147483647.0)
                Fail(name, "expected a whole number");
            v = j->get<std::int32_t>();
        }
    }
    void Field(const char* name, std::string& v) {
        if (const Json* j = Take(name)) {
            if (!j->is_string())
                Fail(name, "expected a string");
            v = j->get<std::string>();
        }
    }
    void Field(const char* name, Vec3& v) {
        if (const Json* j = Take(name)) {
            if (!j->is_array() || j->size() != 3)
                Fail(name, "expected [x, y, z]");
            // The elements are written one by one, so a bad third one leaves the first two
            // changed. That does no harm, since the throw makes ReadSceneSettings drop the
            // half-read settings.
            for (std::size_t i = 0; i < 3; ++i) {
                if (!IsFloat((*j)[i]))
                    Fail(name, "expected [x, y, z]");
                v[static_cast<int>(i)] = (*j)[i].get<float>();
            }
        }
    }
    void Field(const char* name, Color& v) {
        if (const Json* j = Take(name))
            v = ReadColor(*j, name);
    }
    void Field(const char* name, std::vector<Color>& v) {
        if (const Json* j = Take(name)) {
            if (!j->is_array() || j->empty())
                Fail(name, "expected a list of colours");
            // A given list replaces the default one whole; without the clear, the designer's
            // colours would be added after the defaults.
            v.clear();
            for (const Json& c : *j)
                v.push_back(ReadColor(c, name));
        }
    }
    // A missing section reads as an empty object, so its Field calls leave the defaults alone and
    // its Finish finds nothing to refuse. The result must still be finished by the caller, as the
    // parent's Finish checks only the section's own name.
    Overrides Section(const char* name) {
        // Static because the returned Overrides keeps a reference to it; a local would be gone by
        // the time the caller reads from the section.
        static const Json kEmpty = Json::object();
        const Json* j = Take(name);
        return Overrides(file_, j ? *j : kEmpty, Path(name));
    }
    // Every member must have been asked for; anything else is a designer's typo.
    void Finish() const {
        // Call this only after the last Field and Section call, because a known name not yet asked
        // for would be refused too. An unknown "sped" in the projectile section is reported as
        // "projectile.sped".
        for (auto it = node_.begin(); it != node_.end(); ++it) {
            if (!asked_.count(it.key()))
                Fail(it.key(), "not a member the game knows");
        }
    }

  private:
    // A finite number within float's range: converting any other double is undefined.
    static bool IsFloat(const Json& j) {
        if (!j.is_number())
            return false;
        // The test is made on the double, before any narrowing: 1e39 is a finite double but lies
        // above FLT_MAX, about 3.4e38, so it is refused.
        const double d = j.get<double>();
        return std::isfinite(d) && std::fabs(d) <= static_cast<double>(FLT_MAX);
    }
    const Json* Take(const char* name) {
        // The name is noted whether or not the member is there, since this set is what Finish
        // compares the file with. Reading a member past Take would make Finish reject it.
        asked_.insert(name);
        auto it = node_.find(name);
        // The pointer leads into the parsed document, so it is good only while the caller's JSON
        // lives unchanged.
        return it == node_.end() ? nullptr : &*it;
    }
    Color ReadColor(const Json& j, const char* name) const {
        if (!j.is_array() || (j.size() != 3 && j.size() != 4))
            Fail(name, "expected [r, g, b] or [r, g, b, a]");
        // Alpha starts at 1, so three channels give an opaque colour: [1, 0.5, 0] becomes {1, 0.5,
        // 0, 1}.
        float c[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!IsFloat(j[i]))
                Fail(name, "expected colour channels as numbers");
            c[i] = j[i].get<float>();
            // CheckRanges looks at no colour, so this is the only bound on the channels a designer
            // writes.
            if (c[i] < 0.0f || c[i] > 1.0f)
                Fail(name, "expected colour channels in [0, 1]");
        }
        return {c[0], c[1], c[2], c[3]};
    }
    // Joins with a dot only when both parts are there: "field" and "props" give "field.props", an
    // empty path gives the name alone, and an empty name gives the object's own path. A fault in
    // the root itself therefore has an empty path.
    std::string Path(const std::string& name) const {
        if (path_.empty() || name.empty())
            return path_.empty() ? name : path_;
        return path_ + "." + name;
    }
    // Never returns, which is why the callers can use the value right after their check without an
    // else.
    [[noreturn]] void Fail(const std::string& name, std::string expected) const {
        throw AssetErrorException(AssetError{file_, Path(name), std::move(expected)});
    }

    const std::string& file_;
    const Json& node_;
    std::string path_;
    std::set<std::string> asked_;
};

// Declared ahead because ReadSceneSettings calls it and its body stands at the end of the file.
// Both blocks are the same unnamed namespace, so the declaration and the definition are one
// function.
void CheckRanges(const std::string& file, const SceneSettings& s);

// Reads one rail piece, straight or corner, and finishes the section itself. Taking o by value
// lets the caller pass the result of Section directly.
void ReadPiece(Overrides o, RailPieceTemplate& p) {
    o.Field("scale", p.scale);
    o.Field("trackPicture", p.trackPicture);
    o.Field("wallMesh", p.wallMesh);
    o.Field("wallInvertedMesh", p.wallInvertedMesh);
    o.Field("invertedPicture", p.invertedPicture);
    o.Finish();
}

}  // namespace

// Each block below reads one or two sections and finishes them, in any order, since no value is
// compared with another until CheckRanges. On any fault the error is returned and the partly
// filled settings are dropped.
AssetResult<SceneSettings> ReadSceneSettings(const std::string& file, const Json& scene) {
    SceneSettings s;
    try {
        Overrides root(file, scene, "");
        {
            Overrides f = root.Section("field");
            ReadPiece(f.Section("straightPiece"), s.field.straightPiece);
            ReadPiece(f.Section("cornerPiece"), s.field.cornerPiece);
            Overrides props = f.Section("props");
            props.Field("appearChance", s.field.props.appearChance);
            props.Field("maxCount", s.field.props.maxCount);
            // Keys match by exact case, here and below, and some differ from the field they fill.
            // "removeDistance" in the file would be refused as unknown.
            props.Field("RemoveDistance", s.field.props.removeDistance);
            props.Field("minSpawnDistance", s.field.props.minSpawnDistance);
            props.Field("maxSpawnDistance", s.field.props.maxSpawnDistance);
            props.Field("trySpawnCount", s.field.props.trySpawnCount);
            props.Finish();
            f.Field("zonePlaneHeight", s.field.zonePlaneHeight);
            // Comes after the three nested sections and the height, as each of those calls marks a
            // name of this object as known.
            f.Finish();
        }
        {
            Overrides z = root.Section("zombie");
            z.Field("bodyMesh", s.zombie.bodyMesh);
            z.Field("bodyMaterial", s.zombie.bodyMaterial);
            // This and the two boss scales go one struct deeper, into the inner zombie settings,
            // yet in the file they lie flat beside the body's mesh and material.
            z.Field("DeadMaterial", s.zombie.zombie.deadMaterial);
            z.Field("minBossScale", s.zombie.zombie.minBossScale);
            z.Field("maxBossScale", s.zombie.zombie.maxBossScale);
            z.Finish();
            Overrides looks = root.Section("enemyLooks");
            looks.Field("minScale", s.enemyLooks.minScale);
            looks.Field("scaleStep", s.enemyLooks.scaleStep);
            looks.Finish();
        }
        {
            Overrides p = root.Section("projectile");
            p.Field("mesh", s.projectile.mesh);
            p.Field("Speed", s.projectile.speed);
            p.Field("hitDistance", s.projectile.hitDistance);
            p.Finish();
            Overrides h = root.Section("hitFx");
            h.Field("effect", s.hitFx.effect);
            h.Field("lifeTime", s.hitFx.lifeTime);
            h.Finish();
            // Read from the root, so in the file it stands beside "hitFx" and not inside it.
            root.Field("hitFxPoolSize", s.hitFxPoolSize);
        }
        {
            Overrides c = root.Section("carriage");
            c.Field("bodyMesh", s.carriage.bodyMesh);
            // The file's keys spell it "canon" while the fields say "cannon". Changing the key
            // would make existing files fail as having an unknown member.
            c.Field("canonMesh", s.carriage.cannonMesh);
            c.Field("colorsBylevel", s.carriage.colorsByLevel);
            c.Field("levelTextOffset", s.carriage.levelTextOffset);
            c.Field("levelTextSize", s.carriage.levelTextSize);
            c.Field("canonOffset", s.carriage.cannonOffset);
            c.Field("firePointOffset", s.carriage.firePointOffset);
            c.Field("muzzleEffect", s.carriage.muzzleEffect);
            c.Finish();
        }
        {
            Overrides h = root.Section("hud");
            HudSettings& u = s.hud;
            // Each pair ties a key to the address of its field, so the read lands in s.hud. The
            // first pair fixes the type for the whole list, here a float pointer, which is why
            // colours and texts have loops of their own.
            for (auto [name, field] :
                 {std::pair{"margin", &u.margin},      {"goldWidth", &u.goldWidth},
                  {"goldHeight", &u.goldHeight},       {"levelHeight", &u.levelHeight},
                  {"waveWidth", &u.waveWidth},         {"waveHeight", &u.waveHeight},
                  {"killsHeight", &u.killsHeight},     {"pauseSize", &u.pauseSize},
                  {"bannerWidth", &u.bannerWidth},     {"bannerHeight", &u.bannerHeight},
                  {"bannerGap", &u.bannerGap},         {"upgradeWidth", &u.upgradeWidth},
                  {"upgradeHeight", &u.upgradeHeight}, {"upgradeSpacing", &u.upgradeSpacing},
                  {"driveTop", &u.driveTop},           {"driveWidth", &u.driveWidth},
                  {"driveHeight", &u.driveHeight},     {"finishWidth", &u.finishWidth},
                  {"finishHeight", &u.finishHeight},   {"nextWidth", &u.nextWidth},
                  {"nextHeight", &u.nextHeight},       {"titleSize", &u.titleSize},
                  {"valueSize", &u.valueSize},         {"bigSize", &u.bigSize}})
                h.Field(name, *field);
            for (auto [name, field] : {std::pair{"panelColor", &u.panelColor},
                                       {"textColor", &u.textColor},
                                       {"goldColor", &u.goldColor},
                                       {"buttonColor", &u.buttonColor},
                                       {"driveColor", &u.driveColor},
                                       {"driveAreaColor", &u.driveAreaColor},
                                       {"unActiveColor", &u.unActiveColor},
                                       {"EnoughColor", &u.enoughColor},
                                       {"NotEnoughColor", &u.notEnoughColor},
                                       {"tutorialColor", &u.tutorialColor},
                                       {"arrowColor", &u.arrowColor},
                                       {"dimColor", &u.dimColor},
                                       {"finishColor", &u.finishColor},
                                       {"loadingColor", &u.loadingColor}})
                h.Field(name, *field);
            for (auto [name, field] : {std::pair{"addTitle", &u.addTitle},
                                       {"mergeTitle", &u.mergeTitle},
                                       {"speedTitle", &u.speedTitle},
                                       {"damageTitle", &u.damageTitle},
                                       {"maxText", &u.maxText},
                                       {"driveText", &u.driveText},
                                       {"tutorialText", &u.tutorialText},
                                       {"finishTitle", &u.finishTitle},
                                       {"nextText", &u.nextText},
                                       {"loadingText", &u.loadingText}})
                h.Field(name, *field);
            // One Finish serves all three loops; put after the first, it would refuse every colour
            // and text the file sets.
            h.Finish();
        }
        root.Field("cameraOffset", s.cameraOffset);
        root.Field("cameraDamping", s.cameraDamping);
        {
            Overrides g = root.Section("enemyGround");
            EnemyGroundSettings& e = s.enemyGround;
            g.Field("tileMesh", e.tileMesh);
            g.Field("markMesh", e.markMesh);
            g.Field("tint", e.tint);
            g.Field("borderTint", e.borderTint);
            g.Field("borderShade", e.borderShade);
            g.Field("ringShade", e.ringShade);
            g.Field("height", e.height);
            g.Finish();
        }
        {
            Overrides c = root.Section("cameraFraming");
            CameraFramingSettings& f = s.cameraFraming;
            c.Field("frameField", f.frameField);
            c.Field("fieldOfView", f.fieldOfView);
            c.Field("enemyRing", f.enemyRing);
            c.Field("wholeRing", f.wholeRing);
            c.Field("minDistance", f.minDistance);
            c.Field("maxDistance", f.maxDistance);
            c.Finish();
        }
        // Section marks its name as asked for, so this accepts the sections read above and refuses
        // any other top-level member.
        root.Finish();
        // Runs on the merged result, so defaults are checked along with overrides. It stays inside
        // the try, because it reports a bad value by throwing.
        CheckRanges(file, s);
    } catch (const AssetErrorException& e) {
        return e.error;
    } catch (const Json::exception& e) {
        // An exception of the JSON library carries no member path of ours, so the fault is
        // reported with an empty one.
        return StrictJsonReader::LibraryFault(file, "", e);
    }
    return s;
}

namespace {

// The values every designer-set number may take, checked once everything is read; the same
// bounds stand in docs/assets.md. Sizes, speeds and times a component divides by or waits on
// are above 0, distances and counts are never negative, and nothing is so large that a
// frame could spend long on it.
void CheckRanges(const std::string& file, const SceneSettings& s) {
    using R = DesignerRange;
    // The value comes as a double, which holds floats and 32-bit integers exactly, so one check
    // serves both. The first value out of range throws, so a file with several is reported one at
    // a time.
    auto check = [&](const std::string& member, double value, const R& range) {
        if (!range.Contains(value))
            throw AssetErrorException(AssetError{file, member, range.Expected(value)});
    };
    // Adds the index to the name, so a bad height in the camera's offset is reported as
    // "cameraOffset[1]".
    auto checkVec = [&](const std::string& member, const Vec3& v, const R& range) {
        check(member + "[0]", v.x, range);
        check(member + "[1]", v.y, range);
        check(member + "[2]", v.z, range);
    };
    // Offsets and heights may point either way from their origin, so this shared range is even
    // about 0.
    const R offset = R::From(-100, 100);
    checkVec("field.straightPiece.scale", s.field.straightPiece.scale, R::Above(0, 100));
    checkVec("field.cornerPiece.scale", s.field.cornerPiece.scale, R::Above(0, 100));
    const PropsSettings& props = s.field.props;
    check("field.props.appearChance", props.appearChance, R::From(0, 100));
    check("field.props.maxCount", props.maxCount, R::Whole(0, 1000));
    check("field.props.RemoveDistance", props.removeDistance, R::From(0, 100));
    check("field.props.minSpawnDistance", props.minSpawnDistance, R::From(0, 100));
    // The lower bound is the minimum just checked, so the pair can't cross: with a minimum of 5, a
    // maximum of 4 fails. The fault names the maximum even when the file sets only a minimum above
    // the default maximum.
    check("field.props.maxSpawnDistance", props.maxSpawnDistance,
          R::From(props.minSpawnDistance, 100));
    check("field.props.trySpawnCount", props.trySpawnCount, R::Whole(0, 100));
    check("field.zonePlaneHeight", s.field.zonePlaneHeight, offset);
    const MonoZombieSettings& zombie = s.zombie.zombie;
    check("zombie.minBossScale", zombie.minBossScale, R::Above(0, 100));
    // Follows the same rule as the spawn distances: the smallest boss scale has to pass first, as
    // it is the lower bound here.
    check("zombie.maxBossScale", zombie.maxBossScale, R::From(zombie.minBossScale, 100));
    check("enemyLooks.minScale", s.enemyLooks.minScale, R::Above(0, 100));
    check("enemyLooks.scaleStep", s.enemyLooks.scaleStep, R::From(0, 10));
    check("projectile.Speed", s.projectile.speed, R::Above(0, 1000));
    check("projectile.hitDistance", s.projectile.hitDistance, R::Above(0, 100));
    check("hitFx.lifeTime", s.hitFx.lifeTime, R::Above(0, 60));
    // Unlike the prop counts, which may be 0, the pool has to start with at least one effect.
    check("hitFxPoolSize", s.hitFxPoolSize, R::Whole(1, 1000));
    // The length of the list is checked, not its colours. An empty list in the file was already
    // refused on reading, so for a file's list this adds the limit of 100.
    check("carriage.colorsBylevel", static_cast<double>(s.carriage.colorsByLevel.size()),
          R::Whole(1, 100));
    checkVec("carriage.levelTextOffset", s.carriage.levelTextOffset, offset);
    check("carriage.levelTextSize", s.carriage.levelTextSize, R::Above(0, 100));
    checkVec("carriage.canonOffset", s.carriage.cannonOffset, offset);
    checkVec("carriage.firePointOffset", s.carriage.firePointOffset, offset);
    // Reference pixels of the 540 x 960 canvas; gaps may be 0, boxes and letters may not.
    const HudSettings& u = s.hud;
    check("hud.margin", u.margin, R::From(0, 4096));
    check("hud.upgradeSpacing", u.upgradeSpacing, R::From(0, 4096));
    check("hud.bannerGap", u.bannerGap, R::From(0, 4096));
    // A share of the safe area's height; 1 would leave no area to hold.
    check("hud.driveTop", u.driveTop, R::From(0, 0.95));
    // The values are copied, as they are only read here, and the bare name gets its "hud." prefix
    // in the call. Members that may be 0 must stay out of this list, since its range begins above
    // 0.
    for (auto [name, value] : {std::pair{"goldWidth", u.goldWidth},
                               {"goldHeight", u.goldHeight},
                               {"waveWidth", u.waveWidth},
                               {"waveHeight", u.waveHeight},
                               {"killsHeight", u.killsHeight},
                               {"levelHeight", u.levelHeight},
                               {"pauseSize", u.pauseSize},
                               {"bannerWidth", u.bannerWidth},
                               {"bannerHeight", u.bannerHeight},
                               {"upgradeWidth", u.upgradeWidth},
                               {"upgradeHeight", u.upgradeHeight},
                               {"driveWidth", u.driveWidth},
                               {"driveHeight", u.driveHeight},
                               {"arrowSize", u.arrowSize},
                               {"finishWidth", u.finishWidth},
                               {"finishHeight", u.finishHeight},
                               {"nextWidth", u.nextWidth},
                               {"nextHeight", u.nextHeight},
                               {"titleSize", u.titleSize},
                               {"valueSize", u.valueSize},
                               {"bigSize", u.bigSize}})
        check(std::string("hud.") + name, value, R::Above(0, 4096));
    // Has a range of its own, ten times as wide as the shared one for offsets.
    checkVec("cameraOffset", s.cameraOffset, R::From(-1000, 1000));
    // 0 puts the camera straight on its place every frame.
    check("cameraDamping", s.cameraDamping, R::From(0, 10));
    const CameraFramingSettings& f = s.cameraFraming;
    check("cameraFraming.fieldOfView", f.fieldOfView, R::From(10, 120));
    check("cameraFraming.enemyRing", f.enemyRing, R::From(0, 100));
    check("cameraFraming.wholeRing", f.wholeRing, R::From(0, 100));
    check("cameraFraming.minDistance", f.minDistance, R::Above(0, 1000));
    // The far limit starts at the near one, so equal distances pass and hold the range to a single
    // value.
    check("cameraFraming.maxDistance", f.maxDistance, R::From(f.minDistance, 1000));
    const EnemyGroundSettings& g = s.enemyGround;
    // These four are shares from 0 to 1, both ends allowed; the height after them may be negative.
    check("enemyGround.tint", g.tint, R::From(0, 1));
    check("enemyGround.borderTint", g.borderTint, R::From(0, 1));
    check("enemyGround.borderShade", g.borderShade, R::From(0, 1));
    check("enemyGround.ringShade", g.ringShade, R::From(0, 1));
    check("enemyGround.height", g.height, R::From(-100, 100));
}

}  // namespace

}  // namespace rr
