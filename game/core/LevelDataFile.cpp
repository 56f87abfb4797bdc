#include "game/core/LevelDataFile.h"

#include "game/core/LevelDataError.h"

#include "engine/platform/AtomicFile.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <set>

namespace frostova {

using nlohmann::json;
using ojson = nlohmann::ordered_json; // written files keep the authored field order

namespace {

// Walks the document with the path of the current entry, so every error can say where it is.
class Reader {
public:
    // Keeps references to the file label and the JSON value, so both must outlive the reader;
    // Parse holds them until it returns. The path is owned, because each child builds its own.
    Reader(const std::string& file, const json& value, std::string path)
        : file_(file), value_(value), path_(std::move(path)) {}

    [[noreturn]] void Fail(const std::string& expected) const {
        throw LevelDataError(file_, path_, expected);
    }

    // at() throws the JSON library's own error, not a LevelDataError, when the key is absent, so
    // callers go through Require or Has first.
    Reader Field(const char* key) const { return Reader(file_, value_.at(key), Join(key)); }
    bool Has(const char* key) const { return value_.contains(key); }

    // Refuses unknown fields so that a misspelt optional field cannot quietly fall back to its
    // default. The set serves the lookup, while the message lists the names in the order the
    // caller gave them.
    void ExpectObject(std::initializer_list<const char*> known) const {
        if (!value_.is_object()) Fail("expected an object");
        std::set<std::string> names(known.begin(), known.end());
        for (auto& [key, unused] : value_.items()) {
            if (!names.count(key)) {
                std::string list;
                for (const char* k : known)
                    list += (list.empty() ? "" : ", ") + std::string(k);
                throw LevelDataError(file_, Join(key.c_str()), "unknown field; expected one of: " + list);
            }
        }
    }
    void Require(const char* key) const {
        if (!value_.contains(key)) throw LevelDataError(file_, Join(key), "missing; this field is required");
    }

    std::string Text() const {
        if (!value_.is_string()) Fail("expected a text");
        return value_.get<std::string>();
    }
    std::string Name() const {
        std::string text = Text();
        if (text.empty()) Fail("expected a non-empty name");
        return text;
    }
    bool Flag() const {
        if (!value_.is_boolean()) Fail("expected true or false");
        return value_.get<bool>();
    }
    int Integer() const {
        if (!value_.is_number_integer()) Fail("expected a whole number");
        // Read as 64 bits first: get<int>() would wrap 4294967297 round to 1.
        bool fits = value_.is_number_unsigned()
                        ? value_.get<std::uint64_t>() <= INT_MAX
                        : value_.get<std::int64_t>() >= INT_MIN && value_.get<std::int64_t>() <= INT_MAX;
        if (!fits) Fail("expected a whole number that fits in 32 bits, got " + value_.dump());
        return value_.get<int>();
    }
    float Number() const {
        if (!value_.is_number()) Fail("expected a number");
        return value_.get<float>();
    }
    glm::vec4 Colour() const {
        if (!value_.is_array() || value_.size() != 4)
            Fail("expected a colour [r, g, b, a] with channels 0 to 1");
        glm::vec4 c;
        for (int i = 0; i < 4; ++i) {
            c[i] = Element(i).Number();
            if (c[i] < 0.0f || c[i] > 1.0f) Element(i).Fail("expected a colour channel from 0 to 1");
        }
        return c;
    }
    template <class E>
    E Enum() const {
        if (!value_.is_string()) Fail("expected one of: " + EnumNameList<E>());
        auto parsed = ParseEnum<E>(value_.get<std::string>());
        if (!parsed) Fail("'" + value_.get<std::string>() + "' is not one of: " + EnumNameList<E>());
        return *parsed;
    }

    // Keeps the file order, which matters because catalogue positions double as enum values.
    // Callers spell out T, since it cannot be deduced from a lambda or a function name through
    // std::function.
    template <class T>
    std::vector<T> Array(const std::function<T(const Reader&)>& element) const {
        if (!value_.is_array()) Fail("expected an array");
        std::vector<T> items;
        for (std::size_t i = 0; i < value_.size(); ++i)
            items.push_back(element(Element(i)));
        return items;
    }
    std::vector<std::string> Names() const {
        return Array<std::string>([](const Reader& r) { return r.Name(); });
    }
    template <class E>
    std::vector<E> Enums() const {
        return Array<E>([](const Reader& r) { return r.Enum<E>(); });
    }

private:
    Reader Element(std::size_t i) const {
        return Reader(file_, value_.at(i), path_ + "[" + std::to_string(i) + "]");
    }
    // The root has an empty path, so top-level fields get no leading dot. Together with Element
    // this builds paths such as LevelData[3].correctCreams.
    std::string Join(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }

    const std::string& file_;
    const json& value_;
    std::string path_;
};

// The range check applies just to a LayerCount that is written, where 1 passes and 0 is refused;
// absent fields keep the defaults of CakeItemData.
CakeItemData ReadCakeItem(const Reader& r) {
    r.ExpectObject({"LayerCount", "Decorations", "canHaveGlitter"});
    CakeItemData item;
    if (r.Has("LayerCount")) {
        item.LayerCount = r.Field("LayerCount").Integer();
        if (item.LayerCount < 1) r.Field("LayerCount").Fail("expected a layer count of at least 1");
    }
    if (r.Has("Decorations")) item.Decorations = r.Field("Decorations").Names();
    if (r.Has("canHaveGlitter")) item.canHaveGlitter = r.Field("canHaveGlitter").Flag();
    return item;
}

CakeModel ReadCakeModel(const Reader& r) {
    r.ExpectObject({"name", "shape", "CakeItem"});
    r.Require("name");
    r.Require("shape");
    CakeModel model;
    model.name = r.Field("name").Name();
    model.shape = r.Field("shape").Enum<CakeType>();
    // A cake without an item is accepted here; ToJson tests cakeItem for this case and writes the
    // field just when it is set.
    if (r.Has("CakeItem")) model.cakeItem = ReadCakeItem(r.Field("CakeItem"));
    return model;
}

LevelDataContainer::BackgroundColor ReadBackground(const Reader& r) {
    r.ExpectObject({"groundColor", "wallColor"});
    r.Require("groundColor");
    r.Require("wallColor");
    return {r.Field("groundColor").Colour(), r.Field("wallColor").Colour()};
}

LevelDataContainer::CreamOptionData ReadCream(const Reader& r) {
    r.ExpectObject({"_name", "CreamType", "creamMaterial", "creamPourMaterial", "color", "creamButton"});
    // The required keys are checked before the first value is read, so a missing field is reported
    // ahead of a bad value in another. creamPourMaterial may be absent or blank.
    for (const char* key : {"CreamType", "creamMaterial", "color", "creamButton"})
        r.Require(key);
    LevelDataContainer::CreamOptionData cream;
    if (r.Has("_name")) cream._name = r.Field("_name").Text();
    cream.CreamType = r.Field("CreamType").Enum<IngredientType>();
    cream.creamMaterial = r.Field("creamMaterial").Name();
    if (r.Has("creamPourMaterial")) cream.creamPourMaterial = r.Field("creamPourMaterial").Text();
    cream.color = r.Field("color").Colour();
    cream.creamButton = r.Field("creamButton").Name();
    return cream;
}

// The file keeps one RGBA key per time; the engine's gradient splits colour and alpha keys.
fe::Gradient ReadGradient(const Reader& r) {
    struct Key {
        float time;
        glm::vec4 color;
    };
    std::vector<Key> keys = r.Array<Key>([](const Reader& key) {
        key.ExpectObject({"time", "color"});
        key.Require("time");
        key.Require("color");
        Key k{key.Field("time").Number(), key.Field("color").Colour()};
        if (k.time < 0.0f || k.time > 1.0f) key.Field("time").Fail("expected a key time from 0 to 1");
        return k;
    });
    if (keys.empty()) r.Fail("expected at least one colour key");
    // The test is strict, so equal neighbours pass: times 0, 0.5, 0.5, 1 are accepted, while 0,
    // 0.5, 0.4 are refused.
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (keys[i].time < keys[i - 1].time) r.Fail("expected colour keys in rising time order");
    std::vector<fe::GradientColorKey> colors;
    std::vector<fe::GradientAlphaKey> alphas;
    // Each key is split into a colour key and an alpha key at the same time, so both lists have
    // equal length and ToJson can rebuild one RGBA key per time.
    for (const Key& k : keys) {
        colors.push_back({glm::vec3(k.color), k.time});
        alphas.push_back({k.color.a, k.time});
    }
    return fe::Gradient(std::move(colors), std::move(alphas));
}

LevelDataContainer::GlitterOptionData ReadGlitter(const Reader& r) {
    r.ExpectObject({"_name", "GlitterType", "color", "glitterButton"});
    for (const char* key : {"GlitterType", "color", "glitterButton"})
        r.Require(key);
    LevelDataContainer::GlitterOptionData glitter;
    if (r.Has("_name")) glitter._name = r.Field("_name").Text();
    glitter.GlitterType = r.Field("GlitterType").Enum<IngredientType>();
    glitter.color = ReadGradient(r.Field("color"));
    glitter.glitterButton = r.Field("glitterButton").Name();
    return glitter;
}

// Only the cake is required. The link to the container is not set here; AddLevel does that when
// the level moves in.
LevelData ReadLevel(const Reader& r) {
    r.ExpectObject({"name", "TargetThumbnail", "cake", "hasDress", "DessPrefab", "hasWings",
                    "BackgroundMaterial", "StickerItem", "CreamOptions", "hasGlitters", "GlitterOptions",
                    "correctCreams", "correctGlitter", "correctBgColor", "correctEffect"});
    r.Require("cake");
    LevelData level;
    // These helpers write through the reference just when the key is present: an absent key leaves
    // the member's initial value, while a blank text that is present replaces it.
    auto text = [&](const char* key, std::string& out) {
        if (r.Has(key)) out = r.Field(key).Text();
    };
    auto flag = [&](const char* key, bool& out) {
        if (r.Has(key)) out = r.Field(key).Flag();
    };
    text("name", level.name);
    text("TargetThumbnail", level.TargetThumbnail);
    level.cake = r.Field("cake").Name();
    flag("hasDress", level.hasDress);
    text("DessPrefab", level.DessPrefab);
    flag("hasWings", level.hasWings);
    text("BackgroundMaterial", level.BackgroundMaterial);
    text("StickerItem", level.StickerItem);
    if (r.Has("CreamOptions")) level.CreamOptions = r.Field("CreamOptions").Enums<IngredientType>();
    flag("hasGlitters", level.hasGlitters);
    if (r.Has("GlitterOptions")) level.GlitterOptions = r.Field("GlitterOptions").Enums<IngredientType>();
    if (r.Has("correctCreams")) level.correctCreams = r.Field("correctCreams").Enums<IngredientType>();
    if (r.Has("correctGlitter")) level.correctGlitter = r.Field("correctGlitter").Enum<IngredientType>();
    if (r.Has("correctBgColor")) level.correctBgColor = r.Field("correctBgColor").Enum<BackgroundColorType>();
    if (r.Has("correctEffect")) level.correctEffect = r.Field("correctEffect").Enum<EffectType>();
    return level;
}

// Floats as authored ("0.96", not "0.9599999785").
double Tidy(float value) {
    char text[32];
    // Six significant digits: 0.96f widens to 0.9599999785, prints as 0.96 and is parsed back as
    // the double nearest to 0.96, which the JSON writer prints as 0.96. Further digits are
    // dropped, so 0.1234567 is written as 0.123457.
    std::snprintf(text, sizeof text, "%.6g", static_cast<double>(value));
    return std::strtod(text, nullptr);
}

// The order must match Colour, which reads the channels back by index with red first and alpha
// last.
ojson ColourJson(const glm::vec4& c) {
    return ojson::array({Tidy(c.r), Tidy(c.g), Tidy(c.b), Tidy(c.a)});
}

template <class E>
ojson EnumsJson(const std::vector<E>& values) {
    // Starts as an explicit array so that an empty list is written as []; a default-constructed
    // ojson would be null, which Array refuses on load.
    ojson list = ojson::array();
    for (E v : values)
        list.push_back(EnumName(v));
    return list;
}

} // namespace

std::shared_ptr<LevelDataContainer> LevelDataFile::Load(const std::filesystem::path& file) {
    auto text = fe::AtomicFile::Read(file);
    if (!text) throw LevelDataError(file.string(), "", "cannot be read; expected the master level data file");
    return Parse(*text, file.string());
}

std::shared_ptr<LevelDataContainer> LevelDataFile::Parse(const std::string& text,
                                                         const std::string& fileLabel) {
    json document;
    try {
        document = json::parse(text);
    } catch (const json::exception& e) { // also a number too large for a double (out_of_range)
        throw LevelDataError(fileLabel, "", std::string("expected valid JSON (") + e.what() + ")");
    }
    Reader root(fileLabel, document, "");
    root.ExpectObject({"LevelData", "cakePrefabs", "BackgroundColors", "backgroundMaterials",
                       "stickerPrefabs", "ClientPrefabs", "CreamOptions", "GlitterOptions", "DummyObject",
                       "shouldSaveScreenshotInProject"});
    for (const char* key : {"LevelData", "cakePrefabs", "BackgroundColors", "backgroundMaterials",
                            "stickerPrefabs", "ClientPrefabs", "CreamOptions", "GlitterOptions"})
        root.Require(key);

    auto container = std::make_shared<LevelDataContainer>();
    container->cakePrefabs = root.Field("cakePrefabs").Array<CakeModel>(ReadCakeModel);
    container->BackgroundColors =
        root.Field("BackgroundColors").Array<LevelDataContainer::BackgroundColor>(ReadBackground);
    container->backgroundMaterials = root.Field("backgroundMaterials").Names();
    container->stickerPrefabs = root.Field("stickerPrefabs").Names();
    container->ClientPrefabs = root.Field("ClientPrefabs").Names();
    container->CreamOptions =
        root.Field("CreamOptions").Array<LevelDataContainer::CreamOptionData>(ReadCream);
    container->GlitterOptions =
        root.Field("GlitterOptions").Array<LevelDataContainer::GlitterOptionData>(ReadGlitter);
    if (root.Has("DummyObject")) container->DummyObject = root.Field("DummyObject").Names();
    if (root.Has("shouldSaveScreenshotInProject"))
        container->shouldSaveScreenshotInProject = root.Field("shouldSaveScreenshotInProject").Flag();
    for (LevelData& level : root.Field("LevelData").Array<LevelData>(ReadLevel))
        container->AddLevel(std::move(level));
    if (container->LevelData.empty()) root.Field("LevelData").Fail("expected at least one level");
    return container;
}

// Fields appear in the file in the order they are inserted here. A field added to a Read function
// must be added here too, or saving drops it; one added just here would be refused by ExpectObject
// on the next load.
std::string LevelDataFile::ToJson(const LevelDataContainer& c) {
    ojson doc;
    ojson levels = ojson::array();
    for (const LevelData& l : c.LevelData) {
        ojson level{{"name", l.name},
                    {"TargetThumbnail", l.TargetThumbnail},
                    {"cake", l.cake},
                    {"hasDress", l.hasDress},
                    {"DessPrefab", l.DessPrefab},
                    {"hasWings", l.hasWings},
                    {"BackgroundMaterial", l.BackgroundMaterial},
                    {"StickerItem", l.StickerItem},
                    {"CreamOptions", EnumsJson(l.CreamOptions)},
                    {"hasGlitters", l.hasGlitters},
                    {"GlitterOptions", EnumsJson(l.GlitterOptions)},
                    {"correctCreams", EnumsJson(l.correctCreams)},
                    {"correctGlitter", EnumName(l.correctGlitter)},
                    {"correctBgColor", EnumName(l.correctBgColor)},
                    {"correctEffect", EnumName(l.correctEffect)}};
        levels.push_back(std::move(level));
    }
    doc["LevelData"] = std::move(levels);
    ojson cakes = ojson::array();
    for (const CakeModel& m : c.cakePrefabs) {
        ojson cake{{"name", m.name}, {"shape", EnumName(m.shape)}};
        if (m.cakeItem)
            cake["CakeItem"] = {{"LayerCount", m.cakeItem->LayerCount},
                                {"Decorations", m.cakeItem->Decorations},
                                {"canHaveGlitter", m.cakeItem->canHaveGlitter}};
        cakes.push_back(std::move(cake));
    }
    doc["cakePrefabs"] = std::move(cakes);
    ojson backgrounds = ojson::array();
    // Each inner pair starts with a string, so the library builds an object from the braces and
    // not an array of arrays.
    for (auto& b : c.BackgroundColors)
        backgrounds.push_back(
            {{"groundColor", ColourJson(b.groundColor)}, {"wallColor", ColourJson(b.wallColor)}});
    doc["BackgroundColors"] = std::move(backgrounds);
    doc["backgroundMaterials"] = c.backgroundMaterials;
    doc["stickerPrefabs"] = c.stickerPrefabs;
    doc["ClientPrefabs"] = c.ClientPrefabs;
    ojson creams = ojson::array();
    for (auto& o : c.CreamOptions)
        creams.push_back({{"_name", o._name},
                          {"CreamType", EnumName(o.CreamType)},
                          {"creamMaterial", o.creamMaterial},
                          {"creamPourMaterial", o.creamPourMaterial},
                          {"color", ColourJson(o.color)},
                          {"creamButton", o.creamButton}});
    doc["CreamOptions"] = std::move(creams);
    ojson glitters = ojson::array();
    for (auto& g : c.GlitterOptions) {
        ojson keys = ojson::array();
        // Joins the split keys again: Evaluate gives colour and alpha together at the key's time.
        // A gradient from ReadGradient has an alpha key at each of these times.
        for (auto& k : g.color.ColorKeys())
            keys.push_back({{"time", Tidy(k.time)}, {"color", ColourJson(g.color.Evaluate(k.time))}});
        glitters.push_back({{"_name", g._name},
                            {"GlitterType", EnumName(g.GlitterType)},
                            {"color", std::move(keys)},
                            {"glitterButton", g.glitterButton}});
    }
    doc["GlitterOptions"] = std::move(glitters);
    doc["DummyObject"] = c.DummyObject;
    doc["shouldSaveScreenshotInProject"] = c.shouldSaveScreenshotInProject;
    return doc.dump(2) + "\n";
}

void LevelDataFile::Save(const LevelDataContainer& container, const std::filesystem::path& file) {
    // The text is complete before Write is called, so an exception while building it leaves the
    // existing file untouched.
    if (!fe::AtomicFile::Write(file, ToJson(container)))
        throw LevelDataError(file.string(), "", "could not be written");
}

} // namespace frostova
