#include "field/LevelStartData.h"

#include <fmt/format.h>

#include <stdexcept>

namespace rr {

namespace {

// Lists missing from a text stay empty; a null list counts as missing.
void ReadCells(const Json& j, const char* name, std::vector<Int2>& out) {
    out.clear();
    const auto it = j.find(name);
    if (it == j.end() || it->is_null())
        return;
    if (!it->is_array())
        throw std::runtime_error(fmt::format("'{}' is not a list", name));
    it->get_to(out);
}

}  // namespace

void to_json(Json& j, const LevelStartData& v) {
    j = Json{{"StartWavePositions", v.StartWavePositions},
             {"StartIgnoreCells", v.StartIgnoreCells},
             {"startTraincell", v.startTraincell}};
}

void from_json(const Json& j, LevelStartData& v) {
    if (!j.is_object())
        throw std::runtime_error("the start data is not an object");
    ReadCells(j, "StartWavePositions", v.StartWavePositions);
    ReadCells(j, "StartIgnoreCells", v.StartIgnoreCells);
    const auto it = j.find("startTraincell");
    v.startTraincell = it == j.end() ? Int2{0, 0} : it->get<Int2>();
}

LevelStartDataParse ParseLevelStartData(std::string_view text, std::string_view source) {
    LevelStartDataParse result;
    auto data = std::make_shared<LevelStartData>();
    try {
        Json::parse(text.begin(), text.end()).get_to(*data);
    } catch (const std::exception& e) {
        result.error = fmt::format("{}: the start data text does not parse: {}", source, e.what());
        return result;
    }
    result.data = std::move(data);
    return result;
}

std::string SerializeLevelStartData(const LevelStartData& data) {
    return Json(data).dump();
}

}  // namespace rr
