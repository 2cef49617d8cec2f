// SPDX-License-Identifier: Apache-2.0
#include "records/SceneRows.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <tuple>

#include "shading/SceneError.h"

namespace kavintor::records {
namespace {

using paradox::FieldType;
using paradox::Null;
using paradox::Record;

// The order is that of the table's columns: sceneTableSchema places the fields by these numbers,
// and records are written and read by them. The header's kSceneIdColumn is 0 to match kScene, so
// the two must change together. kColumnCount has to stay last, since it sizes the schema and each
// new record.
enum Column : int {
  kScene,
  kKind,
  kItem,
  kCorner,
  kName,
  kStatus,
  kX,
  kY,
  kZ,
  kClosed,
  kBase,
  kTop,
  kCrownCentre,
  kCrownRadius,
  kCrownHalfHeight,
  kLeafOn,
  kLeafOff,
  kFirstLeafMonth,
  kLastLeafMonth,
  kAzimuth,
  kElevation,
  kFacing,
  kRoom,
  kHeight,
  kSpacing,
  kUnit,
  kGroundLevel,
  kColumnCount
};

// The case numbers are positions in the ObstructionShape variant, so reordering its alternatives
// would mislabel rows without a compile error. Each name must also stand in kindOrder of
// sceneFromRows and have a branch in addItem, or the written scene can't be read back.
const char* kindName(const shading::ObstructionShape& shape) {
  switch (shape.index()) {
    case 0: return "outline";
    case 1: return "block";
    case 2: return "tree";
    default: return "horizon";
  }
}

// These are the words statusFrom accepts. "existing" and "proposed" fill the eight characters of
// the Status column exactly, so a longer word needs a wider column.
const char* statusName(shading::ObstructionStatus status) {
  switch (status) {
    case shading::ObstructionStatus::Proposed: return "proposed";
    case shading::ObstructionStatus::Removed: return "removed";
    default: return "existing";
  }
}

// Builds the rows of one item: the first carries the item's own values.
class ItemRows {
 public:
  ItemRows(std::vector<Record>& out, std::int32_t id, const char* kind, int item)
      : out_(out), id_(id), kind_(kind), item_(item) {}

  // Appends a row with every column null except the five that place it: scene, kind, item, corner,
  // and whatever the caller then sets. The reference is good only until the next row is added to
  // the same vector, which may move its records.
  Record& row(int corner) {
    Record record(kColumnCount, Null{});
    record[kScene] = id_;
    record[kKind] = std::string(kind_);
    record[kItem] = item_;
    record[kCorner] = corner;
    out_.push_back(std::move(record));
    return out_.back();
  }
  // Looked up by index on each call, not kept as a reference, because adding further corners may
  // have moved the rows. It needs markStart before the item's first row; otherwise start_ is 0 and
  // this is the first row of the whole vector.
  Record& first() { return out_[start_]; }
  void markStart() { start_ = out_.size(); }
  bool any() const { return out_.size() > start_; }

 private:
  std::vector<Record>& out_;
  std::int32_t id_;
  const char* kind_;
  int item_;
  std::size_t start_ = 0;
};

// Writes the shape's rows first and the item's own values afterwards into the first of them. An
// outline of four corners becomes rows with Corner 1 to 4, with Closed, Name and Status only in
// row 1.
void obstructionRows(std::vector<Record>& out, std::int32_t id, int item,
                     const shading::Obstruction& obstruction) {
  ItemRows rows(out, id, kindName(obstruction.shape), item);
  rows.markStart();
  if (const auto* outline = std::get_if<shading::OutlineShape>(&obstruction.shape)) {
    for (std::size_t i = 0; i < outline->corners.size(); ++i) {
      Record& r = rows.row(static_cast<int>(i + 1));
      r[kX] = outline->corners[i].x, r[kY] = outline->corners[i].y, r[kZ] = outline->corners[i].z;
    }
    rows.first()[kClosed] = outline->closed;
  } else if (const auto* block = std::get_if<shading::BlockShape>(&obstruction.shape)) {
    for (std::size_t i = 0; i < block->footprint.size(); ++i) {
      Record& r = rows.row(static_cast<int>(i + 1));
      r[kX] = block->footprint[i].x, r[kY] = block->footprint[i].y;
    }
    rows.first()[kBase] = block->base;
    rows.first()[kTop] = block->top;
  } else if (const auto* tree = std::get_if<shading::TreeShape>(&obstruction.shape)) {
    // A tree has a single position, so its one row gets corner number 0, while the corners of the
    // other shapes count from 1.
    Record& r = rows.row(0);
    r[kX] = tree->at.x, r[kY] = tree->at.y;
    r[kCrownCentre] = tree->crownCentre;
    r[kCrownRadius] = tree->crownRadius;
    // An unset half height stays null in the row, and addItem takes the null back as unset. The
    // leaf months below work the same way.
    if (tree->crownHalfHeight) r[kCrownHalfHeight] = *tree->crownHalfHeight;
    r[kLeafOn] = tree->leafOnTransmission;
    r[kLeafOff] = tree->leafOffTransmission;
    if (tree->leafOnMonths) {
      r[kFirstLeafMonth] = static_cast<std::int32_t>(tree->leafOnMonths->first);
      r[kLastLeafMonth] = static_cast<std::int32_t>(tree->leafOnMonths->second);
    }
  } else if (const auto* horizon = std::get_if<shading::FarHorizonShape>(&obstruction.shape)) {
    for (std::size_t i = 0; i < horizon->profile.size(); ++i) {
      Record& r = rows.row(static_cast<int>(i + 1));
      r[kAzimuth] = horizon->profile[i].azimuth;
      r[kElevation] = horizon->profile[i].elevation;
    }
  }
  if (!rows.any()) return;  // a checked scene has no obstruction without corners
  rows.first()[kName] = obstruction.name;
  rows.first()[kStatus] = std::string(statusName(obstruction.status));
}

// Reading: each accessor names the row's item when a value is missing or of another kind.
class RowReader {
 public:
  // Holds the row by reference, so the record must outlive the reader. The columns are indexed
  // without a check, which is why sceneFromRows compares the row's size before it makes one.
  RowReader(const Record& row, std::string item) : row_(row), item_(std::move(item)) {}
  [[noreturn]] void fail(const std::string& what) const { throw shading::SceneError(item_, what); }
  bool has(int column) const { return !paradox::isNull(row_[column]); }
  // A whole number is taken too and widened to double. The message counts columns from 1: a
  // missing X, index 6 here, is reported as column 7.
  double number(int column) const {
    if (const auto* d = std::get_if<double>(&row_[column])) return *d;
    if (const auto* i = std::get_if<std::int32_t>(&row_[column])) return *i;
    fail("the scene table has no number in column " + std::to_string(column + 1));
  }
  // Stricter than number: a double is refused even when it has no fraction, because items, corners
  // and months are numbered in Long columns.
  std::int32_t whole(int column) const {
    if (const auto* i = std::get_if<std::int32_t>(&row_[column])) return *i;
    fail("the scene table has no whole number in column " + std::to_string(column + 1));
  }
  // Null and a value of another kind both read as empty text, so a missing name or room is no
  // error.
  std::string text(int column) const {
    if (const auto* s = std::get_if<std::string>(&row_[column])) return *s;
    return "";
  }
  bool truth(int column) const {
    const auto* b = std::get_if<bool>(&row_[column]);
    return b && *b;
  }

 private:
  const Record& row_;
  std::string item_;
};

// An empty status counts as existing, so a row without one still loads. The match is exact,
// including the case of the letters.
shading::ObstructionStatus statusFrom(const RowReader& first, const std::string& text) {
  if (text == "existing" || text.empty()) return shading::ObstructionStatus::Existing;
  if (text == "proposed") return shading::ObstructionStatus::Proposed;
  if (text == "removed") return shading::ObstructionStatus::Removed;
  first.fail("the status \"" + text + "\" is not existing, proposed or removed");
}

// Adds one item to the scene from its rows, which must be at least one and already sorted by
// corner: the item's own values are read from the front row, where sceneRows put them. `label`,
// such as "tree 3", is the name that errors carry.
void addItem(shading::Scene& scene, const std::string& kind, const std::string& label,
             const std::vector<const Record*>& rows) {
  const RowReader first(*rows.front(), label);
  const auto corner = [&](std::size_t i) { return RowReader(*rows[i], label); };
  if (kind == "scene") {
    const std::string unit = first.text(kUnit);
    // Only "ft" means feet; every other text, a null included, is read as metres. A null ground
    // level becomes 0.
    scene.unit = unit == "ft" ? shading::LengthUnit::Foot : shading::LengthUnit::Metre;
    scene.groundLevel = first.has(kGroundLevel) ? first.number(kGroundLevel) : 0;
    return;
  }
  if (kind == "point") {
    shading::ScenePoint point{first.text(kName),
                              {first.number(kX), first.number(kY), first.number(kZ)},
                              std::nullopt,
                              first.text(kRoom)};
    if (first.has(kFacing)) point.facing = first.number(kFacing);
    scene.points.push_back(point);
    return;
  }
  if (kind == "area") {
    shading::SceneArea area{first.text(kName), {}, first.number(kHeight), first.number(kSpacing)};
    for (std::size_t i = 0; i < rows.size(); ++i)
      area.polygon.push_back({corner(i).number(kX), corner(i).number(kY)});
    scene.areas.push_back(area);
    return;
  }
  // Name and status are read before the shape, so a bad status is reported ahead of a missing
  // coordinate.
  shading::Obstruction obstruction{first.text(kName), statusFrom(first, first.text(kStatus)), {}};
  if (kind == "outline") {
    shading::OutlineShape outline;
    for (std::size_t i = 0; i < rows.size(); ++i)
      outline.corners.push_back({corner(i).number(kX), corner(i).number(kY), corner(i).number(kZ)});
    outline.closed = first.truth(kClosed);
    obstruction.shape = outline;
  } else if (kind == "block") {
    shading::BlockShape block;
    for (std::size_t i = 0; i < rows.size(); ++i)
      block.footprint.push_back({corner(i).number(kX), corner(i).number(kY)});
    block.base = first.number(kBase);
    block.top = first.number(kTop);
    obstruction.shape = block;
  } else if (kind == "tree") {
    shading::TreeShape tree;
    tree.at = {first.number(kX), first.number(kY)};
    tree.crownCentre = first.number(kCrownCentre);
    tree.crownRadius = first.number(kCrownRadius);
    if (first.has(kCrownHalfHeight)) tree.crownHalfHeight = first.number(kCrownHalfHeight);
    tree.leafOnTransmission = first.number(kLeafOn);
    tree.leafOffTransmission = first.number(kLeafOff);
    // The first month decides whether there is a leaf season. Once it is present the last month is
    // required, and a null there is refused.
    if (first.has(kFirstLeafMonth))
      tree.leafOnMonths = std::pair{first.whole(kFirstLeafMonth), first.whole(kLastLeafMonth)};
    obstruction.shape = tree;
  } else if (kind == "horizon") {
    shading::FarHorizonShape horizon;
    for (std::size_t i = 0; i < rows.size(); ++i)
      horizon.profile.push_back({corner(i).number(kAzimuth), corner(i).number(kElevation)});
    obstruction.shape = horizon;
  } else {
    // sceneFromRows has refused unknown kinds already; this stops a kind that was added to
    // kindOrder but has no branch here.
    first.fail("the kind \"" + kind + "\" is not one the scene table holds");
  }
  scene.obstructions.push_back(obstruction);
}

}  // namespace

std::string sceneTablePath(const std::string& siteTablePath) {
  const std::filesystem::path path(siteTablePath);
  // The site table's own extension is kept as spelled: "Sites.DB" gives "Sites-scene.DB", and a
  // name without an extension, "Sites", gives "Sites-scene.db".
  const std::string extension = path.has_extension() ? path.extension().string() : ".db";
  return (path.parent_path() / (path.stem().string() + "-scene" + extension)).string();
}

// Built once on the first call and shared afterwards, so the reference stays good for the rest of
// the program.
const paradox::Schema& sceneTableSchema() {
  static const paradox::Schema schema = [] {
    const auto number = [](const char* name) {
      return paradox::FieldSpec{name, FieldType::Number};
    };
    const auto whole = [](const char* name) { return paradox::FieldSpec{name, FieldType::Long}; };
    // Sized from the enum and filled by index, so a new Column entry needs its line here as well.
    paradox::Schema s(kColumnCount);
    s[kScene] = whole("Scene");
    s[kKind] = {"Kind", FieldType::Alpha, 8};
    s[kItem] = whole("Item");
    s[kCorner] = whole("Corner");
    s[kName] = {"Name", FieldType::Alpha, 64};
    s[kStatus] = {"Status", FieldType::Alpha, 8};
    s[kX] = number("X"), s[kY] = number("Y"), s[kZ] = number("Z");
    s[kClosed] = {"Closed", FieldType::Logical};
    s[kBase] = number("Base"), s[kTop] = number("Top");
    s[kCrownCentre] = number("Crown Centre"), s[kCrownRadius] = number("Crown Radius");
    s[kCrownHalfHeight] = number("Crown Half Height");
    s[kLeafOn] = number("Leaf On"), s[kLeafOff] = number("Leaf Off");
    s[kFirstLeafMonth] = whole("First Leaf Month"), s[kLastLeafMonth] = whole("Last Leaf Month");
    s[kAzimuth] = number("Azimuth"), s[kElevation] = number("Elevation");
    s[kFacing] = number("Facing");
    s[kRoom] = {"Room", FieldType::Alpha, 64};
    s[kHeight] = number("Height"), s[kSpacing] = number("Spacing");
    s[kUnit] = {"Unit", FieldType::Alpha, 2};
    s[kGroundLevel] = number("Ground Level");
    return s;
  }();
  return schema;
}

// Rows come out in the order scene, obstructions, points, areas, each list counted from 1 on its
// own: two trees and one point give tree 1, tree 2 and point 1.
std::vector<Record> sceneRows(std::int32_t id, const shading::Scene& scene) {
  std::vector<Record> out;
  if (scene.empty()) return out;
  ItemRows sceneRow(out, id, "scene", 0);
  // This reference must be finished with before the obstructions below add rows to `out`.
  Record& first = sceneRow.row(0);
  first[kUnit] = std::string(scene.unit == shading::LengthUnit::Foot ? "ft" : "m");
  first[kGroundLevel] = scene.groundLevel;
  for (std::size_t i = 0; i < scene.obstructions.size(); ++i)
    obstructionRows(out, id, static_cast<int>(i + 1), scene.obstructions[i]);
  for (std::size_t i = 0; i < scene.points.size(); ++i) {
    const auto& point = scene.points[i];
    // The temporary ItemRows ends with this statement, but the record lies in `out`, so the
    // reference stays usable until the next row is added.
    Record& r = ItemRows(out, id, "point", static_cast<int>(i + 1)).row(0);
    r[kName] = point.name;
    r[kX] = point.at.x, r[kY] = point.at.y, r[kZ] = point.at.z;
    if (point.facing) r[kFacing] = *point.facing;
    // An empty room is left null, which reads back as the same empty text.
    if (!point.room.empty()) r[kRoom] = point.room;
  }
  for (std::size_t i = 0; i < scene.areas.size(); ++i) {
    const auto& area = scene.areas[i];
    ItemRows rows(out, id, "area", static_cast<int>(i + 1));
    rows.markStart();
    for (std::size_t c = 0; c < area.polygon.size(); ++c) {
      Record& r = rows.row(static_cast<int>(c + 1));
      r[kX] = area.polygon[c].x, r[kY] = area.polygon[c].y;
    }
    rows.first()[kName] = area.name;
    rows.first()[kHeight] = area.height;
    rows.first()[kSpacing] = area.spacing;
  }
  return out;
}

shading::Scene sceneFromRows(const std::vector<Record>& rows) {
  // Kinds in the order of the scene's lists; items and corners by number.
  const std::map<std::string, int> kindOrder{{"scene", 0}, {"outline", 1}, {"block", 1},
                                             {"tree", 1},  {"horizon", 1}, {"point", 2},
                                             {"area", 3}};
  using Key = std::tuple<int, std::int32_t, std::string>;
  // The key sorts by place in the scene, then item number, then kind. The four obstruction kinds
  // share place 1, so outline 1, tree 2 and block 3 return in that order instead of grouped by
  // kind. The values point into `rows`, which isn't changed meanwhile.
  std::map<Key, std::vector<std::pair<std::int32_t, const Record*>>> items;
  for (const Record& row : rows) {
    // Only the number of columns is compared, not their names or types; a wrong type shows up
    // later, when a reader asks for the value.
    if (row.size() != kColumnCount)
      throw shading::SceneError("the scene table", "has other columns");
    const RowReader reader(row, "a row of the scene table");
    const std::string kind = reader.text(kKind);
    const auto order = kindOrder.find(kind);
    if (order == kindOrder.end()) reader.fail("the kind \"" + kind + "\" is unknown");
    items[{order->second, reader.whole(kItem), kind}].push_back({reader.whole(kCorner), &row});
  }
  shading::Scene scene;
  for (auto& [key, corners] : items) {
    // Puts the corners in drawing order however the table returned them, and brings the row with
    // the item's own values to the front. Rows with equal corner numbers keep the order they had
    // in the table.
    std::stable_sort(corners.begin(), corners.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const Record*> ordered;
    for (const auto& corner : corners) ordered.push_back(corner.second);
    const std::string& kind = std::get<2>(key);
    addItem(scene, kind, kind + " " + std::to_string(std::get<1>(key)), ordered);
  }
  return scene;
}

}  // namespace kavintor::records
