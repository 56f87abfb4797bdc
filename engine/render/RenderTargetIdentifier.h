/*
 * A tagged value in which kind decides what else counts: id for Temporary, target for Target,
 * neither for the rest. The converting constructors are implicit, so a property id, a name or a
 * shared render target can be passed wherever an identifier is expected.
 */
#pragma once
// Names an image a command buffer reads or draws into: the camera's colour or depth target, a
// temporary target by property id (GetTemporaryRT), or a render target object.

#include "engine/render/RenderTarget.h"
#include "engine/render/Shader.h"

#include <memory>
#include <string>
#include <string_view>

namespace fe {

struct RenderTargetIdentifier {
    enum class Kind { None, CameraTarget, CameraDepth, Temporary, Target };

    Kind kind = Kind::None;
    int id = -1;
    // Shared ownership keeps the render target alive as long as an identifier names it.
    std::shared_ptr<RenderTarget> target;

    RenderTargetIdentifier() = default;
    RenderTargetIdentifier(int propertyId) : kind(Kind::Temporary), id(propertyId) {}
    RenderTargetIdentifier(std::string_view name) : RenderTargetIdentifier(Shader::PropertyToID(name)) {}
    // A string literal would otherwise need two user-defined conversions, which C++ does not chain
    // implicitly.
    RenderTargetIdentifier(const char* name) : RenderTargetIdentifier(std::string_view(name)) {}
    RenderTargetIdentifier(std::shared_ptr<RenderTarget> t) : kind(Kind::Target), target(std::move(t)) {}

    static RenderTargetIdentifier CameraTarget() { return Make(Kind::CameraTarget); }
    static RenderTargetIdentifier CameraDepth() { return Make(Kind::CameraDepth); }
    static RenderTargetIdentifier None() { return {}; }

    bool operator==(const RenderTargetIdentifier& o) const {
        // Targets match by object, not by descriptor. Fields a kind does not use keep their
        // defaults, so two CameraTarget values are equal.
        return kind == o.kind && id == o.id && target == o.target;
    }
    std::string Describe() const {
        switch (kind) {
        case Kind::None:
            return "None";
        case Kind::CameraTarget:
            return "CameraTarget";
        case Kind::CameraDepth:
            return "CameraDepth";
        case Kind::Temporary:
            return Shader::PropertyName(id);
        case Kind::Target:
            return "RenderTarget";
        }
        // Reached only if kind holds a value outside the enum.
        return "?";
    }

private:
    static RenderTargetIdentifier Make(Kind kind) {
        RenderTargetIdentifier r;
        r.kind = kind;
        return r;
    }
};

} // namespace fe
