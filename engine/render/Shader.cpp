#include "engine/render/Shader.h"

#include "engine/core/Log.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace fe {

namespace {

std::filesystem::path& Folder() {
    static std::filesystem::path folder = std::filesystem::path(FROSTOVA_SOURCE_ASSET_DIR) / "shaders";
    return folder;
}

// Keyed by name alone. A failed name is stored too, mapped to the error shader, so its failure is
// logged once and the file is not tried again until the cache is cleared.
std::map<std::string, std::shared_ptr<Shader>>& Cache() {
    static std::map<std::string, std::shared_ptr<Shader>> cache;
    return cache;
}

// An id is the index of its name in names, and ids maps the other way. Entries are never removed,
// so an id stays valid for the whole run; the first name asked for gets 0, the next new one 1.
struct PropertyTable {
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};

PropertyTable& Properties() {
    static PropertyTable table;
    return table;
}

const char* kErrorSource = R"(
#ifdef VERTEX
layout(location = 0) in vec3 fe_Position;
uniform mat4 fe_Model;
uniform mat4 fe_ViewProjection;
void main() { gl_Position = fe_ViewProjection * fe_Model * vec4(fe_Position, 1.0); }
#endif
#ifdef FRAGMENT
out vec4 fe_FragColor;
void main() { fe_FragColor = vec4(1.0, 0.0, 1.0, 1.0); }
#endif
)";

} // namespace

Shader::Shader(std::string name, std::string source, std::string origin)
    : name_(std::move(name)), source_(std::move(source)), origin_(std::move(origin)) {
    Preprocess();
    if (untexturedProperty_ >= 0 && !broken_)
        untextured_ = std::shared_ptr<Shader>(new Shader(*this, "#define FE_UNTEXTURED\n"));
}

Shader::Shader(const Shader& base, std::string defines)
    : name_(base.name_ + " (untextured)"), source_(base.source_), origin_(base.origin_),
      includes_(base.includes_), state_(base.state_), defines_(std::move(defines)) {}

// The cache is dropped because its keys do not include the folder; shaders already handed out live
// on with their holders.
void Shader::SetSearchFolder(std::filesystem::path folder) {
    Folder() = std::move(folder);
    Cache().clear();
}

const std::filesystem::path& Shader::SearchFolder() {
    return Folder();
}

std::shared_ptr<Shader> Shader::Error() {
    static std::shared_ptr<Shader> shader = [] {
        auto s = std::make_shared<Shader>("error", kErrorSource, "<built-in error shader>");
        s->error_ = true;
        return s;
    }();
    return shader;
}

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto path = Folder() / (name + ".glsl");
    std::ifstream in(path, std::ios::binary);
    std::shared_ptr<Shader> shader;
    if (!in) {
        Log::Error("shader '{}': cannot read {}", name, path.string());
        shader = Error();
    } else {
        std::stringstream text;
        text << in.rdbuf();
        shader = std::make_shared<Shader>(name, text.str(), path.string());
        if (shader->broken_) shader = Error(); // the include problem is logged
    }
    cache[name] = shader;
    return shader;
}

std::shared_ptr<Shader> Shader::Require(const std::string& name) {
    auto path = Folder() / (name + ".glsl");
    auto shader = Find(name);
    // Failures are recognised by identity with the one shared error object, so a name that already
    // failed in Find throws here too.
    if (shader == Error())
        throw std::runtime_error("the built-in shader " + path.string() + " is missing or incomplete");
    return shader;
}

std::shared_ptr<Shader> Shader::FromSource(std::string name, std::string source) {
    auto shader = std::make_shared<Shader>(std::move(name), std::move(source), "<source>");
    return shader->broken_ ? Error() : shader;
}

int Shader::PropertyToID(std::string_view name) {
    auto& table = Properties();
    std::string key(name);
    if (auto it = table.ids.find(key); it != table.ids.end()) return it->second;
    int id = static_cast<int>(table.names.size());
    table.names.push_back(key);
    table.ids.emplace(std::move(key), id);
    return id;
}

const std::string& Shader::PropertyName(int id) {
    static const std::string unknown = "<unknown>";
    auto& names = Properties().names;
    return id >= 0 && static_cast<std::size_t>(id) < names.size() ? names[id] : unknown;
}

void Shader::Preprocess() {
    source_ = Expand(source_, origin_, 0, 0);
}

std::string Shader::Expand(const std::string& text, const std::string& origin, int sourceNumber, int depth) {
    std::istringstream in(text);
    std::string line, out;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        std::istringstream words(line);
        std::string hash, fe, key, value;
        words >> hash >> fe >> key >> value;
        if (hash == "#include") {
            out += Include(line, origin, lineNumber, depth);
            // Lines after it are numbered as in this file again.
            out += "#line " + std::to_string(lineNumber + 1) + " " + std::to_string(sourceNumber) + "\n";
            continue;
        }
        if (hash != "#pragma" || fe != "fe") {
            out += line + '\n';
            continue;
        }
        auto bad = [&] {
            Log::Error("shader '{}' ({}:{}): unknown setting '{} {}'", name_, origin, lineNumber, key, value);
        };
        if (key == "queue") {
            if (value == "opaque")
                state_.queue = static_cast<int>(RenderQueue::Opaque);
            else if (value == "transparent")
                state_.queue = static_cast<int>(RenderQueue::Transparent);
            else
                bad();
        } else if (key == "blend") {
            if (value == "off")
                state_.blend = BlendMode::Off;
            else if (value == "alpha")
                state_.blend = BlendMode::Alpha;
            else if (value == "premultiplied")
                state_.blend = BlendMode::Premultiplied;
            else if (value == "additive")
                state_.blend = BlendMode::Additive;
            else
                bad();
        } else if (key == "zwrite") {
            state_.depthWrite = value != "off";
        } else if (key == "ztest") {
            state_.depthTest = value == "always" ? DepthTest::Always : DepthTest::LessEqual;
        } else if (key == "cull") {
            if (value == "back")
                state_.cull = CullMode::Back;
            else if (value == "front")
                state_.cull = CullMode::Front;
            else if (value == "off")
                state_.cull = CullMode::Off;
            else
                bad();
        } else if (key == "untextured" && !value.empty()) {
            untexturedProperty_ = PropertyToID(value);
        } else {
            bad();
        }
        out += '\n'; // keep line numbers of compiler messages right
    }
    return out;
}

std::string Shader::Include(const std::string& line, const std::string& origin, int lineNumber, int depth) {
    constexpr int kMaximumDepth = 8; // deeper is an include cycle
    // Records the failure and yields a blank line, so expansion goes on and later problems are
    // logged too.
    auto fail = [&](const std::string& why) {
        Log::Error("shader '{}' ({}:{}): {}", name_, origin, lineNumber, why);
        broken_ = true;
        return std::string("\n");
    };
    auto open = line.find('"'), close = line.rfind('"');
    if (open == std::string::npos || close <= open + 1) return fail("expected #include \"file\"");
    std::string file = line.substr(open + 1, close - open - 1);
    // The main file is at depth 0, so eight levels of includes pass and a ninth fails.
    if (depth >= kMaximumDepth) return fail("includes nest too deep at \"" + file + "\" (a cycle?)");
    auto path = Folder() / file;
    std::ifstream in(path, std::ios::binary);
    if (!in) return fail("cannot include \"" + file + "\": " + path.string() + " cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    // Recorded before the recursion so that this file's number is fixed first: an include inside
    // the first one gets 2, and the main file's next one 3.
    includes_.push_back(path.string());
    // The included lines count in a source string of their own (1 = the first include...).
    int number = static_cast<int>(includes_.size());
    return "#line 1 " + std::to_string(number) + "\n" + Expand(text.str(), path.string(), number, depth + 1);
}

} // namespace fe
