#include "bench/stage/DrawCounter.h"

#include "engine/render/gl/GlApi.h"

#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <sstream>

namespace frostova {

namespace {

DrawCounter* active = nullptr;

// epoxy's first entry point for a function resolves it, stores the result in the global pointer and
// calls through that pointer. So a wrapper puts the saved entry back for the call, keeps what the
// pointer holds afterwards (the resolved function) and then takes the pointer again.
template <class F, class... Args>
void CallSaved(F& global, F& saved, F wrapper, Args... args) {
    global = saved;
    saved(args...);
    saved = global;
    global = wrapper;
}

decltype(epoxy_glShaderSource) savedShaderSource;
decltype(epoxy_glAttachShader) savedAttachShader;
decltype(epoxy_glDrawElements) savedDrawElements;
decltype(epoxy_glDrawElementsInstanced) savedDrawElementsInstanced;

void ShaderSource(GLuint shader, GLsizei count, const GLchar* const* text, const GLint* length) {
    CallSaved(epoxy_glShaderSource, savedShaderSource, &ShaderSource, shader, count, text, length);
    std::string source;
    for (GLsizei i = 0; i < count; ++i)
        source +=
            length && length[i] >= 0 ? std::string(text[i], static_cast<std::size_t>(length[i])) : text[i];
    if (active) active->NoteSource(shader, source);
}

void AttachShader(GLuint program, GLuint shader) {
    CallSaved(epoxy_glAttachShader, savedAttachShader, &AttachShader, program, shader);
    if (active) active->NoteAttach(program, shader);
}

double Triangles(GLenum mode, GLsizei count) {
    if (mode == GL_TRIANGLES) return count / 3;
    if (mode == GL_TRIANGLE_STRIP || mode == GL_TRIANGLE_FAN) return std::max(count - 2, 0);
    return 0.0;
}

void DrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    if (active) active->BeforeDraw();
    CallSaved(epoxy_glDrawElements, savedDrawElements, &DrawElements, mode, count, type, indices);
    if (active) active->AfterDraw(Triangles(mode, count));
}

void DrawElementsInstanced(GLenum mode, GLsizei count, GLenum type, const void* indices, GLsizei instances) {
    if (active) active->BeforeDraw();
    CallSaved(epoxy_glDrawElementsInstanced, savedDrawElementsInstanced, &DrawElementsInstanced, mode, count,
              type, indices, instances);
    if (active) active->AfterDraw(Triangles(mode, count) * instances);
}

// The shader's own first comment line names it ("// The UI overlay: ...").
std::string NameOf(const std::string& source) {
    std::istringstream lines(source);
    std::string line;
    while (std::getline(lines, line))
        if (line.starts_with("// ")) return line.substr(3, line.find_first_of(":.") - 3);
    return "unnamed";
}

} // namespace

DrawCounter::DrawCounter() {
    active = this;
    savedShaderSource = std::exchange(epoxy_glShaderSource, &ShaderSource);
    savedAttachShader = std::exchange(epoxy_glAttachShader, &AttachShader);
    savedDrawElements = std::exchange(epoxy_glDrawElements, &DrawElements);
    savedDrawElementsInstanced = std::exchange(epoxy_glDrawElementsInstanced, &DrawElementsInstanced);
}

DrawCounter::~DrawCounter() {
    active = nullptr;
    epoxy_glShaderSource = savedShaderSource;
    epoxy_glAttachShader = savedAttachShader;
    epoxy_glDrawElements = savedDrawElements;
    epoxy_glDrawElementsInstanced = savedDrawElementsInstanced;
    if (query_) glDeleteQueries(1, &query_);
}

std::map<std::string, DrawTally> DrawCounter::TakeFrame() {
    return std::exchange(frame_, {});
}

void DrawCounter::NoteSource(unsigned shader, const std::string& source) {
    shaderNames_[shader] = NameOf(source);
    GLint type = 0;
    glGetShaderiv(shader, GL_SHADER_TYPE, &type);
    fragmentShaders_[shader] = type == GL_FRAGMENT_SHADER;
}

void DrawCounter::NoteAttach(unsigned program, unsigned shader) {
    programShaders_[program].push_back(shader);
}

void DrawCounter::BeforeDraw() {
    if (!query_) glGenQueries(1, &query_);
    glFinish();
    drawStart_ = std::chrono::steady_clock::now();
    glBeginQuery(GL_SAMPLES_PASSED, query_);
}

void DrawCounter::AfterDraw(double triangles) {
    glEndQuery(GL_SAMPLES_PASSED);
    GLuint64 samples = 0;
    glGetQueryObjectui64v(query_, GL_QUERY_RESULT, &samples);
    glFinish();
    std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - drawStart_;
    DrawTally& tally = frame_[Label()];
    tally.fragments += static_cast<double>(samples);
    tally.draws += 1.0;
    tally.triangles += triangles;
    tally.milliseconds += took.count();
}

std::string DrawCounter::Label() const {
    GLint program = 0, framebuffer = 0, viewport[4] = {};
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    std::string shader = "unnamed";
    if (auto found = programShaders_.find(static_cast<unsigned>(program)); found != programShaders_.end())
        for (unsigned s : found->second)
            if (auto f = fragmentShaders_.find(s); f != fragmentShaders_.end() && f->second)
                shader = shaderNames_.at(s);
    std::string target = framebuffer ? fmt::format("{}x{}", viewport[2], viewport[3]) : "screen";
    return shader + " -> " + target;
}

} // namespace frostova
