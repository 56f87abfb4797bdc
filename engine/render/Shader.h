#pragma once
// A GLSL program loaded from assets/shaders/<name>.glsl: one file with `#ifdef VERTEX` and
// `#ifdef FRAGMENT` sections, plus `#pragma fe ...` lines giving its default render state
// (queue, blend, zwrite, ztest, cull). `#include "file"` pulls in a shared part from the same folder
// (the full-screen vertex stage of the blits). `#pragma fe untextured _MainTex` gives it a variant
// compiled with FE_UNTEXTURED defined, for materials that leave that texture unset: a software
// rasteriser pays for every texel read, even of the white it would get. Also owns the table that
// turns property names into ids.

#include "engine/render/GpuResource.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fe {

enum class RenderQueue { Opaque = 2000, Transparent = 3000 };
enum class BlendMode { Off, Alpha, Premultiplied, Additive };
enum class DepthTest { LessEqual, Always };
enum class CullMode { Back, Front, Off };

struct RenderState {
    int queue = static_cast<int>(RenderQueue::Opaque);
    BlendMode blend = BlendMode::Off;
    bool depthWrite = true;
    DepthTest depthTest = DepthTest::LessEqual;
    CullMode cull = CullMode::Back;
    bool IsTransparent() const { return queue >= static_cast<int>(RenderQueue::Transparent); }
};

class Shader {
public:
    // Loads <search folder>/<name>.glsl once and caches it; a missing or unreadable file (or include)
    // logs an error naming the path and gives the magenta error shader, so the scene shows what is wrong.
    static std::shared_ptr<Shader> Find(const std::string& name);
    // Find for the renderer's own shaders: a missing file (or include) throws, naming it, since
    // without them there is no picture at all. Compile errors still fall back to magenta.
    static std::shared_ptr<Shader> Require(const std::string& name);
    static std::shared_ptr<Shader> FromSource(std::string name, std::string source);
    // Flat magenta: stands in for shaders that are missing or do not compile.
    static std::shared_ptr<Shader> Error();
    static void SetSearchFolder(std::filesystem::path folder);
    static const std::filesystem::path& SearchFolder();

    // Names of shader properties and targets map to small integer ids, shared project-wide.
    static int PropertyToID(std::string_view name);
    static const std::string& PropertyName(int id);

    const std::string& Name() const { return name_; }
    // With the pragma lines blanked and includes spliced in (each numbered as its own source string).
    const std::string& Source() const { return source_; }
    const std::string& Origin() const { return origin_; } // the file it came from, for errors
    // The included files; the i-th is source string i + 1 in compiler messages.
    const std::vector<std::string>& Includes() const { return includes_; }
    const RenderState& DefaultState() const { return state_; }
    bool IsErrorShader() const { return error_; }
    GpuSlot& Gpu() const { return gpu_; }
    // The lines the compiler sees before the source: a variant's defines.
    const std::string& Defines() const { return defines_; }
    // The variant for materials that leave the texture `UntexturedProperty()` unset, if it has one.
    const std::shared_ptr<Shader>& Untextured() const { return untextured_; }
    int UntexturedProperty() const { return untexturedProperty_; }

    Shader(std::string name, std::string source, std::string origin);

private:
    Shader(const Shader& base, std::string defines); // a variant of an expanded shader
    void Preprocess();
    // Blanks pragma lines (applying them) and splices includes; logs problems as origin:line.
    std::string Expand(const std::string& text, const std::string& origin, int sourceNumber, int depth);
    std::string Include(const std::string& line, const std::string& origin, int lineNumber, int depth);

    std::string name_;
    std::string source_;
    std::string origin_;
    std::vector<std::string> includes_;
    RenderState state_;
    bool error_ = false;
    bool broken_ = false; // an include could not be read
    std::string defines_;
    int untexturedProperty_ = -1;
    std::shared_ptr<Shader> untextured_;
    mutable GpuSlot gpu_;
};

} // namespace fe
