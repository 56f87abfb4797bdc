#include "engine/render/gl/GlResources.h"

#include "engine/core/Log.h"
#include "engine/render/gl/UniformDefaults.h"

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

namespace fe::gl {

// Starts false, so destructors that check it make no GL calls until it is set. Callers get the
// variable itself and can assign to it.
bool& ContextAlive() {
    static bool alive = false;
    return alive;
}

// Tells contexts apart: DropStale compares it with the number stored in a GPU object and discards
// the object when they differ.
std::uint64_t& Generation() {
    static std::uint64_t generation = 0;
    return generation;
}

namespace {

// Drops a GPU copy that belongs to an earlier context (its names mean nothing now).
template <class T>
void DropStale(GpuSlot& slot) {
    if (slot.resource && static_cast<T&>(*slot.resource).generation != Generation()) {
        slot.resource.reset();
        slot.uploadedVersion = 0;
    }
}

std::map<std::pair<GLuint, GLuint>, GLuint>& Framebuffers() {
    static std::map<std::pair<GLuint, GLuint>, GLuint> fbos;
    return fbos;
}

GLuint Compile(GLenum stage, const std::string& source, const Shader& shader, std::string& error) {
    const char* stageDefine = stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "#define FRAGMENT\n";
    std::string full = std::string(ShaderPrelude()) + stageDefine + shader.Defines() + "#line 1\n" + source;
    GLuint id = glCreateShader(stage);
    const char* text = full.c_str();
    glShaderSource(id, 1, &text, nullptr);
    glCompileShader(id);
    GLint ok = 0;
    glGetShaderiv(id, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[4096];
        glGetShaderInfoLog(id, sizeof log, nullptr, log);
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " stage of " +
                shader.Origin() + ": " + log;
        const auto& includes = shader.Includes();
        for (std::size_t i = 0; i < includes.size(); ++i)
            error += "(source " + std::to_string(i + 1) + " is " + includes[i] + ")\n";
        glDeleteShader(id);
        return 0;
    }
    return id;
}

// Sets the defaults that ES could not take in the source; the caller's program stays bound.
void ApplyDefaults(GLuint program, const std::vector<UniformDefault>& defaults) {
    GLint bound = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &bound);
    glUseProgram(program);
    for (const auto& d : defaults) {
        GLint at = glGetUniformLocation(program, d.name.c_str());
        if (at < 0) continue;
        const float* v = d.values.data();
        switch (d.values.size()) {
        case 1:
            glUniform1fv(at, 1, v);
            break;
        case 2:
            glUniform2fv(at, 1, v);
            break;
        case 3:
            glUniform3fv(at, 1, v);
            break;
        default:
            glUniform4fv(at, 1, v);
            break;
        }
    }
    glUseProgram(static_cast<GLuint>(bound));
}

GLuint Link(const Shader& shader, std::string& error) {
    std::vector<UniformDefault> defaults;
    // On ES the initialisers are taken out of the source and collected in defaults; elsewhere that
    // list stays empty and the GLSL compiler applies them itself.
    const std::string source = IsEs() ? UniformDefaults::Strip(shader.Source(), defaults) : shader.Source();
    GLuint vs = Compile(GL_VERTEX_SHADER, source, shader, error);
    if (!vs) return 0;
    GLuint fs = Compile(GL_FRAGMENT_SHADER, source, shader, error);
    if (!fs) {
        glDeleteShader(vs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Attribute locations take effect at link time, so they are bound before glLinkProgram. The
    // numbers match the slots in MeshVertexLayout: 0 position, 1 normal, 2 UV, 3 colour.
    glBindAttribLocation(program, 0, "fe_Position");
    glBindAttribLocation(program, 1, "fe_Normal");
    glBindAttribLocation(program, 2, "fe_UV");
    glBindAttribLocation(program, 3, "fe_Color");
    BindFragmentOutput(program, "fe_FragColor");
    glLinkProgram(program);
    // An attached shader is only marked for deletion and goes when the program does, so both can
    // be released whether or not linking worked.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[4096];
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        error = "linking " + shader.Origin() + ": " + log;
        glDeleteProgram(program);
        return 0;
    }
    // This has to happen before Reflect, which reads the values back as the material defaults.
    if (!defaults.empty()) ApplyDefaults(program, defaults);
    return program;
}

bool EndsWith(const std::string& s, const std::string& suffix) {
    // The strict comparison wants something in front of the suffix: "_MainTex_ST" matches but a
    // bare "_ST" does not, so Reflect never cuts a property name down to nothing.
    return s.size() > suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void Reflect(GlProgram& p) {
    auto& e = p.engine;
    auto loc = [&](const char* name) { return glGetUniformLocation(p.id, name); };
    e.model = loc("fe_Model");
    e.normalMatrix = loc("fe_NormalMatrix");
    e.view = loc("fe_View");
    e.projection = loc("fe_Projection");
    e.viewProjection = loc("fe_ViewProjection");
    e.cameraPosition = loc("fe_CameraPosition");
    e.lightDirection = loc("fe_LightDirection");
    e.lightColor = loc("fe_LightColor");
    e.ambientSky = loc("fe_AmbientSky");
    e.ambientGround = loc("fe_AmbientGround");
    e.time = loc("fe_Time");
    e.screenParams = loc("fe_ScreenParams");
    e.flipV = loc("fe_FlipV");
    e.blitRect = loc("fe_BlitRect");

    GLint count = 0;
    glGetProgramiv(p.id, GL_ACTIVE_UNIFORMS, &count);
    int unit = 0;
    // Needed for the glUniform1i calls below. The program is left current, so callers select their
    // own with glUseProgram after Program returns.
    glUseProgram(p.id);
    for (GLint i = 0; i < count; ++i) {
        char name[256];
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(p.id, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
        std::string n = name;
        if (n.rfind("fe_", 0) == 0 || n.rfind("gl_", 0) == 0) continue;
        MaterialUniform u;
        u.name = n;
        u.location = glGetUniformLocation(p.id, name);
        switch (type) {
        case GL_FLOAT:
            u.kind = MaterialUniform::Kind::Float;
            break;
        case GL_FLOAT_VEC2:
            u.kind = MaterialUniform::Kind::Vec2;
            break;
        case GL_FLOAT_VEC3:
            u.kind = MaterialUniform::Kind::Vec3;
            break;
        case GL_FLOAT_VEC4:
            u.kind = MaterialUniform::Kind::Vec4;
            break;
        case GL_SAMPLER_2D:
            u.kind = MaterialUniform::Kind::Sampler;
            break;
        default:
            u.kind = MaterialUniform::Kind::Other;
            break;
        }
        if (u.kind == MaterialUniform::Kind::Sampler) {
            // Samplers get units 0, 1, 2 and so on in the order GL lists them. The unit is stored
            // in the program once, so drawing only has to bind textures to those units.
            u.unit = unit++;
            glUniform1i(u.location, u.unit);
            u.property = Shader::PropertyToID(n);
        } else if (u.kind == MaterialUniform::Kind::Vec4 && EndsWith(n, "_TexelSize")) {
            // The size is filed under the texture's own property: "_MainTex_TexelSize" loses 10
            // characters and becomes "_MainTex". The "_ST" case below drops 3 in the same way.
            u.kind = MaterialUniform::Kind::TexelSize;
            u.property = Shader::PropertyToID(n.substr(0, n.size() - 10));
        } else if (u.kind == MaterialUniform::Kind::Vec4 && EndsWith(n, "_ST")) {
            u.kind = MaterialUniform::Kind::TilingOffset;
            u.property = Shader::PropertyToID(n.substr(0, n.size() - 3));
        } else {
            u.property = Shader::PropertyToID(n);
            // The GLSL initialiser is the default for materials that do not set the property.
            if (u.kind != MaterialUniform::Kind::Other) glGetUniformfv(p.id, u.location, u.initial.data());
        }
        p.uniforms.push_back(u);
    }
}

} // namespace

GlMesh::~GlMesh() {
    if (!Live()) return;
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ibo);
    glDeleteVertexArrays(1, &vao);
}

GlTexture::~GlTexture() {
    if (!Live()) return;
    // Framebuffers go first: GL may hand the freed name to a new texture, and a leftover entry
    // would then match it by mistake.
    ForgetTexture(id);
    glDeleteTextures(1, &id);
}

GlProgram::~GlProgram() {
    if (Live() && id) glDeleteProgram(id);
}

void VertexAttribute(GLuint index, GLint size, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(static_cast<std::uintptr_t>(offset)));
}

void MeshVertexLayout() {
    auto stride = static_cast<GLsizei>(sizeof(Vertex));
    VertexAttribute(0, 3, stride, offsetof(Vertex, position));
    VertexAttribute(1, 3, stride, offsetof(Vertex, normal));
    VertexAttribute(2, 2, stride, offsetof(Vertex, uv));
    VertexAttribute(3, 4, stride, offsetof(Vertex, color));
}

// Leaves the mesh's vertex array bound when it creates or uploads, and the caller's otherwise, so
// callers bind what they need afterwards. The returned object belongs to the mesh's slot.
GlMesh& UploadMesh(const Mesh& mesh) {
    GpuSlot& slot = mesh.Gpu();
    DropStale<GlMesh>(slot);
    if (!slot.resource) {
        auto created = std::make_unique<GlMesh>();
        glGenVertexArrays(1, &created->vao);
        glGenBuffers(1, &created->vbo);
        glGenBuffers(1, &created->ibo);
        glBindVertexArray(created->vao);
        glBindBuffer(GL_ARRAY_BUFFER, created->vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, created->ibo);
        MeshVertexLayout();
        slot.resource = std::move(created);
        slot.uploadedVersion = 0;
    }
    auto& gm = static_cast<GlMesh&>(*slot.resource);
    if (slot.uploadedVersion != mesh.Version()) {
        glBindVertexArray(gm.vao);
        std::size_t vb = mesh.Vertices().size() * sizeof(Vertex),
                    ib = mesh.Indices().size() * sizeof(std::uint32_t);
        glBindBuffer(GL_ARRAY_BUFFER, gm.vbo);
        // vertexBytes is the capacity: after 4000 bytes, a 3000-byte version reuses the storage
        // and a 5000-byte one reallocates it. The buffer keeps its name, so vertex arrays that
        // point at it remain valid.
        if (vb > gm.vertexBytes) {
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vb), mesh.Vertices().data(),
                         GL_DYNAMIC_DRAW);
            gm.vertexBytes = vb;
        } else if (vb) {
            glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vb), mesh.Vertices().data());
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gm.ibo);
        if (ib > gm.indexBytes) {
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(ib), mesh.Indices().data(),
                         GL_STATIC_DRAW);
            gm.indexBytes = ib;
        } else if (ib) {
            glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ib), mesh.Indices().data());
        }
        slot.uploadedVersion = mesh.Version();
    }
    return gm;
}

GLuint TextureId(const Texture& texture) {
    GpuSlot& slot = texture.Gpu();
    DropStale<GlTexture>(slot);
    bool fresh = false;
    if (!slot.resource) {
        auto created = std::make_unique<GlTexture>();
        glGenTextures(1, &created->id);
        slot.resource = std::move(created);
        fresh = true;
    }
    auto& gt = static_cast<GlTexture&>(*slot.resource);
    if (!fresh && slot.uploadedVersion == texture.Version()) return gt.id;
    glBindTexture(GL_TEXTURE_2D, gt.id);
    bool linear = texture.filter == FilterMode::Bilinear;
    GLint wrap = texture.wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    bool mips = texture.mipmaps && texture.HasPixels();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mips ? GL_LINEAR_MIPMAP_LINEAR : (linear ? GL_LINEAR : GL_NEAREST));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    int w = texture.Width(), h = texture.Height();
    const void* pixels = texture.HasPixels() ? texture.Pixels().data() : nullptr;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    switch (texture.Format()) {
    case TextureFormat::RGBA8:
        if (pixels)
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        else
            RenderTargetStorageRgba8(w, h);
        break;
    case TextureFormat::RGBA16F:
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, w, h, 0, GL_RGBA, GL_HALF_FLOAT, nullptr);
        break;
    case TextureFormat::R8:
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        break;
    case TextureFormat::Depth24:
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, w, h, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                     nullptr);
        break;
    }
    if (mips) glGenerateMipmap(GL_TEXTURE_2D);
    slot.uploadedVersion = texture.Version();
    return gt.id;
}

GlProgram& Program(const Shader& shader) {
    GpuSlot& slot = shader.Gpu();
    DropStale<GlProgram>(slot);
    // A filled slot is returned as it is. A shader that failed therefore keeps the error program
    // within this context instead of being compiled and logged again on the next call.
    if (slot.resource) return static_cast<GlProgram&>(*slot.resource);
    auto program = std::make_unique<GlProgram>();
    std::string error;
    program->id = Link(shader, error);
    if (!program->id) {
        Log::Error("shader '{}': {}", shader.Name(), error);
        program->id = Link(*Shader::Error(), error);
    }
    if (program->id) Reflect(*program);
    slot.resource = std::move(program);
    return static_cast<GlProgram&>(*slot.resource);
}

GLuint Framebuffer(GLuint color, GLuint depth) {
    auto& fbos = Framebuffers();
    auto key = std::make_pair(color, depth);
    if (auto it = fbos.find(key); it != fbos.end()) return it->second;
    // Making one must not disturb the caller's bindings (it may be about to blit between two).
    GLint read = 0, draw = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw);
    GLuint fbo = 0;
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    if (color) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
        const GLenum attachment = GL_COLOR_ATTACHMENT0;
        glDrawBuffers(1, &attachment);
        glReadBuffer(GL_COLOR_ATTACHMENT0);
    } else {
        // With depth alone there is no colour image, and OpenGL 3.3 treats a framebuffer as
        // incomplete if its draw or read buffer names a missing one.
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
    }
    if (depth) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // An incomplete framebuffer is still cached and returned, so the error is logged once for the
    // pair and not on each use.
    if (status != GL_FRAMEBUFFER_COMPLETE) Log::Error("render target incomplete (status 0x{:x})", status);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(draw));
    fbos[key] = fbo;
    return fbo;
}

// The id must be a real texture name: 0 marks a missing attachment in the keys, so passing it
// would remove each pair that lacks one.
void ForgetTexture(GLuint id) {
    auto& fbos = Framebuffers();
    for (auto it = fbos.begin(); it != fbos.end();) {
        if (it->first.first == id || it->first.second == id) {
            glDeleteFramebuffers(1, &it->second);
            it = fbos.erase(it);
        } else {
            ++it;
        }
    }
}

void ClearFramebufferCache() {
    // Names are deleted only while the context lives, but the map is emptied either way, since a
    // later context could give the same texture names to other images.
    for (auto& [key, fbo] : Framebuffers())
        if (ContextAlive()) glDeleteFramebuffers(1, &fbo);
    Framebuffers().clear();
}

} // namespace fe::gl
