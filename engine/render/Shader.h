#pragma once
// A GLSL program loaded from assets/shaders/<name>.glsl: one file with `#ifdef VERTEX` and
// `#ifdef FRAGMENT` sections, plus `#pragma fe ...` lines giving its default render state
// (queue, blend, zwrite, ztest, cull). Also owns the table that turns property names into ids.

#include "engine/render/GpuResource.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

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
    // Loads <search folder>/<name>.glsl once and caches it; a missing or unreadable file logs an error
    // naming the path and gives the magenta error shader, so the scene still shows what is wrong.
    static std::shared_ptr<Shader> Find(const std::string& name);
    static std::shared_ptr<Shader> FromSource(std::string name, std::string source);
    // Flat magenta: stands in for shaders that are missing or do not compile.
    static std::shared_ptr<Shader> Error();
    static void SetSearchFolder(std::filesystem::path folder);
    static const std::filesystem::path& SearchFolder();

    // Names of shader properties and targets map to small integer ids, shared project-wide.
    static int PropertyToID(std::string_view name);
    static const std::string& PropertyName(int id);

    const std::string& Name() const { return name_; }
    const std::string& Source() const { return source_; } // with the pragma lines blanked
    const std::string& Origin() const { return origin_; } // the file it came from, for errors
    const RenderState& DefaultState() const { return state_; }
    bool IsErrorShader() const { return error_; }
    GpuSlot& Gpu() const { return gpu_; }

    Shader(std::string name, std::string source, std::string origin);

private:
    void ParseState();

    std::string name_;
    std::string source_;
    std::string origin_;
    RenderState state_;
    bool error_ = false;
    mutable GpuSlot gpu_;
};

} // namespace fe
