// SPDX-License-Identifier: Apache-2.0
#include "shading/SceneJson.h"

#include <nlohmann/json.hpp>
#include <set>

#include "shading/SceneError.h"

namespace kavintor::shading {
namespace {

using Json = nlohmann::ordered_json;

// Reads one JSON object as one item of the scene: each read names the item and the key.
class ItemReader {
 public:
  // All keys are checked before any is read, so a misspelt optional key is reported instead of
  // quietly taking its default. The object is kept by reference and must outlive the reader.
  ItemReader(std::string label, const Json& object, std::set<std::string> known)
      : label_(std::move(label)), object_(object) {
    if (!object_.is_object()) fail("is not a JSON object");
    for (const auto& [key, value] : object_.items())
      if (!known.count(key)) fail("unknown key \"" + key + "\"");
  }

  // Being noreturn lets a function such as statusOf end in a call to this without returning a
  // value.
  [[noreturn]] void fail(const std::string& what) const { throw SceneError(label_, what); }

  // A key whose value is null counts as absent, so "facing": null is the same as no facing. The
  // `contains` test must come first, because indexing a const object with a missing key is
  // undefined.
  bool has(const char* key) const { return object_.contains(key) && !object_[key].is_null(); }
  // For required keys: absent and null are both refused, and the reference returned points into
  // the object being read.
  const Json& at(const char* key) const {
    if (!has(key)) fail("\"" + std::string(key) + "\" is missing");
    return object_[key];
  }
  double number(const char* key) const { return numberOf(key, at(key)); }
  // The default stands in only for an absent or null key; a value of the wrong type is still
  // refused.
  double number(const char* key, double absent) const { return has(key) ? number(key) : absent; }
  std::string text(const char* key, const std::string& absent) const {
    if (!has(key)) return absent;
    if (!object_[key].is_string()) fail("\"" + std::string(key) + "\" is not a text");
    return object_[key].get<std::string>();
  }
  bool truth(const char* key, bool absent) const {
    if (!has(key)) return absent;
    if (!object_[key].is_boolean()) fail("\"" + std::string(key) + "\" is not true or false");
    return object_[key].get<bool>();
  }
  // An array of `size` numbers.
  std::vector<double> tuple(const std::string& what, const Json& value, std::size_t size) const {
    // The length must match exactly: [1, 2, 3] is refused where two numbers are wanted. Callers
    // rely on this when they index the result without checking.
    if (!value.is_array() || value.size() != size)
      fail(what + " is not a list of " + std::to_string(size) + " numbers");
    std::vector<double> numbers;
    for (const auto& element : value) numbers.push_back(numberOf(what, element));
    return numbers;
  }
  // An array of arrays of `size` numbers each.
  std::vector<std::vector<double>> tuples(const char* key, std::size_t size) const {
    // The key itself is required, but an empty list passes and gives no entries.
    const Json& list = at(key);
    if (!list.is_array()) fail("\"" + std::string(key) + "\" is not a list");
    std::vector<std::vector<double>> out;
    // Entries are counted from 1 in messages, so a bad third corner is reported as "corners" entry
    // 3.
    for (std::size_t i = 0; i < list.size(); ++i)
      out.push_back(
          tuple("\"" + std::string(key) + "\" entry " + std::to_string(i + 1), list[i], size));
    return out;
  }

 private:
  // Whole and fractional numbers both pass and become doubles; a number written as text, such as
  // "3", does not.
  double numberOf(const std::string& what, const Json& value) const {
    if (!value.is_number()) fail("\"" + what + "\" is not a number");
    return value.get<double>();
  }
  std::string label_;
  const Json& object_;
};

// Runs before an ItemReader has checked the object, so it must itself cope with a value that is
// not an object or a name that is not text. Index 1 with the name Garage gives: obstruction 2
// 'Garage'.
std::string label(const char* kind, std::size_t index, const Json& object) {
  std::string text = std::string(kind) + " " + std::to_string(index + 1);
  if (object.is_object() && object.contains("name") && object["name"].is_string())
    text += " '" + object["name"].get<std::string>() + "'";
  return text;
}

std::vector<Xy> xyList(const ItemReader& reader, const char* key) {
  std::vector<Xy> points;
  for (const auto& p : reader.tuples(key, 2)) points.push_back({p[0], p[1]});
  return points;
}

// The match is exact, so "Existing" with a capital is refused.
ObstructionStatus statusOf(const ItemReader& reader) {
  const std::string status = reader.text("status", "existing");
  if (status == "existing") return ObstructionStatus::Existing;
  if (status == "proposed") return ObstructionStatus::Proposed;
  if (status == "removed") return ObstructionStatus::Removed;
  reader.fail("status \"" + status + "\" is not existing, proposed or removed");
}

Obstruction readObstruction(std::size_t index, const Json& object) {
  // The kind is read by hand because it decides which keys the reader will accept. A missing or
  // non-text kind matches none of the four. It is refused either by the reader, for the first key
  // outside name, status and kind, or by the last branch below.
  const std::string kind =
      object.is_object() && object.contains("kind") && object["kind"].is_string()
          ? object["kind"].get<std::string>()
          : "";
  // Only the keys of the object's own kind are added, so a block with a "crownRadius" is refused.
  std::set<std::string> keys{"name", "status", "kind"};
  if (kind == "outline") keys.insert({"corners", "closed"});
  if (kind == "block") keys.insert({"footprint", "base", "top"});
  if (kind == "tree")
    keys.insert(
        {"at", "crownCentre", "crownRadius", "crownHalfHeight", "transmission", "leafOnMonths"});
  if (kind == "horizon") keys.insert("profile");
  const ItemReader reader(label("obstruction", index, object), object, keys);
  // The shape starts as the variant's default and is replaced by the branch for the kind.
  Obstruction obstruction{reader.text("name", ""), statusOf(reader), {}};
  if (kind == "outline") {
    OutlineShape outline;
    for (const auto& p : reader.tuples("corners", 3)) outline.corners.push_back({p[0], p[1], p[2]});
    outline.closed = reader.truth("closed", false);
    obstruction.shape = outline;
  } else if (kind == "block") {
    // Braced values are evaluated from left to right, so a bad footprint is reported before a
    // missing top. The base may be left out, the top may not.
    obstruction.shape =
        BlockShape{xyList(reader, "footprint"), reader.number("base", 0), reader.number("top")};
  } else if (kind == "tree") {
    TreeShape tree;
    const auto at = reader.tuple("\"at\"", reader.at("at"), 2);
    tree.at = {at[0], at[1]};
    tree.crownCentre = reader.number("crownCentre");
    tree.crownRadius = reader.number("crownRadius");
    // Left unset when absent, not filled in here; crownOf later takes the crown's radius for it,
    // which makes the crown a sphere.
    if (reader.has("crownHalfHeight")) tree.crownHalfHeight = reader.number("crownHalfHeight");
    // The nested object gets a reader of its own, so its messages read like: obstruction 3 'Oak'
    // transmission. Both shares are required once the kind is tree.
    const ItemReader transmission(label("obstruction", index, object) + " transmission",
                                  reader.at("transmission"), {"leafOn", "leafOff"});
    tree.leafOnTransmission = transmission.number("leafOn");
    tree.leafOffTransmission = transmission.number("leafOff");
    if (reader.has("leafOnMonths")) {
      const auto months = reader.tuple("\"leafOnMonths\"", reader.at("leafOnMonths"), 2);
      // Casting to int drops the fraction, so 4.5 becomes 4, differs and is refused. Only
      // wholeness is tested here; 13 would pass.
      for (double month : months)
        if (month != static_cast<int>(month))
          reader.fail("leaf-on month " + Json(month).dump() + " is not a whole month");
      // The first month may be later than the last: 11 and 4 mean November through April.
      tree.leafOnMonths = std::pair{static_cast<int>(months[0]), static_cast<int>(months[1])};
    }
    obstruction.shape = tree;
  } else if (kind == "horizon") {
    FarHorizonShape horizon;
    for (const auto& p : reader.tuples("profile", 2)) horizon.profile.push_back({p[0], p[1]});
    obstruction.shape = horizon;
  } else {
    reader.fail("kind \"" + kind + "\" is not outline, block, tree or horizon");
  }
  return obstruction;
}

ScenePoint readPoint(std::size_t index, const Json& object) {
  const ItemReader reader(label("point", index, object), object, {"name", "at", "facing", "room"});
  ScenePoint point;
  point.name = reader.text("name", "");
  const auto at = reader.tuple("\"at\"", reader.at("at"), 3);
  point.at = {at[0], at[1], at[2]};
  // No facing is kept apart from a facing of 0, which is a real direction.
  if (reader.has("facing")) point.facing = reader.number("facing");
  point.room = reader.text("room", "");
  return point;
}

SceneArea readArea(std::size_t index, const Json& object) {
  const ItemReader reader(label("area", index, object), object,
                          {"name", "polygon", "height", "spacing"});
  // The polygon is required, though it may be an empty list; height and spacing have defaults.
  return {reader.text("name", ""), xyList(reader, "polygon"), reader.number("height", 0),
          reader.number("spacing", 0.5)};
}

const Json& listOf(const ItemReader& scene, const Json& root, const char* key) {
  // The function returns a reference, so the empty list for an absent key must outlive the call.
  // Hence the static.
  static const Json empty = Json::array();
  // `scene` must be the reader made for this same `root`: its check is what makes indexing `root`
  // by the key valid.
  if (!scene.has(key)) return empty;
  if (!root[key].is_array()) scene.fail("\"" + std::string(key) + "\" is not a list");
  return root[key];
}

Json xy(const Xy& p) { return Json::array({p.x, p.y}); }
Json xyz(const Xyz& p) { return Json::array({p.x, p.y, p.z}); }

const char* statusName(ObstructionStatus status) {
  switch (status) {
    case ObstructionStatus::Existing: return "existing";
    case ObstructionStatus::Proposed: return "proposed";
    case ObstructionStatus::Removed: return "removed";
  }
  // Reached only by a value outside the three listed, since each case returns.
  return "existing";
}

// The item arrives with its name and status already set. The ordered JSON type keeps keys as they
// were added, so the kind and its keys print after them.
Json shapeJson(Json item, const ObstructionShape& shape) {
  if (const auto* outline = std::get_if<OutlineShape>(&shape)) {
    item["kind"] = "outline";
    // Set to an empty array first so that an outline without corners still prints the key, which
    // the reader requires.
    item["corners"] = Json::array();
    for (const auto& p : outline->corners) item["corners"].push_back(xyz(p));
    item["closed"] = outline->closed;
  } else if (const auto* block = std::get_if<BlockShape>(&shape)) {
    item["kind"] = "block";
    item["footprint"] = Json::array();
    for (const auto& p : block->footprint) item["footprint"].push_back(xy(p));
    item["base"] = block->base;
    item["top"] = block->top;
  } else if (const auto* tree = std::get_if<TreeShape>(&shape)) {
    item["kind"] = "tree";
    item["at"] = xy(tree->at);
    item["crownCentre"] = tree->crownCentre;
    item["crownRadius"] = tree->crownRadius;
    // Written only when set. Printing the fallback would turn a default into a fixed value when
    // the text is read back.
    if (tree->crownHalfHeight) item["crownHalfHeight"] = *tree->crownHalfHeight;
    item["transmission"] = {{"leafOn", tree->leafOnTransmission},
                            {"leafOff", tree->leafOffTransmission}};
    // As with the half height, unset months stay out, so the hemisphere's default still applies
    // after a round trip.
    if (tree->leafOnMonths)
      item["leafOnMonths"] = Json::array({tree->leafOnMonths->first, tree->leafOnMonths->second});
  } else if (const auto* horizon = std::get_if<FarHorizonShape>(&shape)) {
    item["kind"] = "horizon";
    item["profile"] = Json::array();
    for (const auto& s : horizon->profile)
      item["profile"].push_back(Json::array({s.azimuth, s.elevation}));
  }
  return item;
}

}  // namespace

Scene sceneFromJson(std::string_view text) {
  Json root;
  try {
    // Only syntax errors are turned into a SceneError here, with the byte where parsing stopped.
    // Wrong types and keys are caught by the readers below.
    root = Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& error) {
    throw SceneError("the scene's JSON", "cannot be read at byte " + std::to_string(error.byte));
  }
  const ItemReader reader("the scene", root,
                          {"unit", "groundLevel", "obstructions", "points", "areas"});
  Scene scene;
  const std::string unit = reader.text("unit", "m");
  if (unit != "m" && unit != "ft") reader.fail("unit \"" + unit + "\" is not m or ft");
  scene.unit = unit == "ft" ? LengthUnit::Foot : LengthUnit::Metre;
  scene.groundLevel = reader.number("groundLevel", 0);
  // Items are read in the order of the text, and the first bad one ends the whole read, so no
  // half-read scene is returned.
  const Json& obstructions = listOf(reader, root, "obstructions");
  for (std::size_t i = 0; i < obstructions.size(); ++i)
    scene.obstructions.push_back(readObstruction(i, obstructions[i]));
  const Json& points = listOf(reader, root, "points");
  for (std::size_t i = 0; i < points.size(); ++i) scene.points.push_back(readPoint(i, points[i]));
  const Json& areas = listOf(reader, root, "areas");
  for (std::size_t i = 0; i < areas.size(); ++i) scene.areas.push_back(readArea(i, areas[i]));
  return scene;
}

std::string sceneToJson(const Scene& scene) {
  // Starts as null and becomes an object at the first key set. The order of the assignments is the
  // order of the printed keys.
  Json root;
  root["unit"] = scene.unit == LengthUnit::Foot ? "ft" : "m";
  root["groundLevel"] = scene.groundLevel;
  root["obstructions"] = Json::array();
  for (const auto& obstruction : scene.obstructions) {
    Json item;
    item["name"] = obstruction.name;
    item["status"] = statusName(obstruction.status);
    root["obstructions"].push_back(shapeJson(std::move(item), obstruction.shape));
  }
  root["points"] = Json::array();
  for (const auto& point : scene.points) {
    // A braced list of pairs that each begin with a text becomes an object, not an array.
    Json item{{"name", point.name}, {"at", xyz(point.at)}};
    if (point.facing) item["facing"] = *point.facing;
    if (!point.room.empty()) item["room"] = point.room;
    root["points"].push_back(std::move(item));
  }
  root["areas"] = Json::array();
  // The polygon goes in empty at first to hold its place between name and height; the next loop
  // fills it by the same index.
  for (const auto& area : scene.areas)
    root["areas"].push_back({{"name", area.name},
                             {"polygon", Json::array()},
                             {"height", area.height},
                             {"spacing", area.spacing}});
  for (std::size_t i = 0; i < scene.areas.size(); ++i)
    for (const auto& p : scene.areas[i].polygon) root["areas"][i]["polygon"].push_back(xy(p));
  // The dump throws if a name or room is not valid UTF-8.
  return root.dump(2) + "\n";
}

}  // namespace kavintor::shading
