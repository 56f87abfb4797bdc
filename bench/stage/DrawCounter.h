#pragma once
// Where a frame's cost goes: counts the draw calls, triangles and samples of every draw by shader and
// target, through the GL entry points of libepoxy (which the bench swaps for counting ones while it is
// alive). Every draw then runs alone (the work before it finished, its count waited for), which makes
// its time its own but the frame times measured meanwhile meaningless.

#include <chrono>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace frostova {

struct DrawTally {
    double fragments = 0.0, draws = 0.0, triangles = 0.0, milliseconds = 0.0;
};

class DrawCounter {
public:
    DrawCounter(); // before the GL context exists, so every shader is seen
    ~DrawCounter();
    DrawCounter(const DrawCounter&) = delete;
    DrawCounter& operator=(const DrawCounter&) = delete;

    // What was drawn since the previous call, by "shader -> target".
    std::map<std::string, DrawTally> TakeFrame();

    // Called from the swapped entry points.
    void NoteSource(unsigned shader, const std::string& source);
    void NoteAttach(unsigned program, unsigned shader);
    void BeforeDraw();
    void AfterDraw(double triangles);

private:
    std::string Label() const;

    unsigned query_ = 0;
    std::chrono::steady_clock::time_point drawStart_;
    std::map<unsigned, std::string> shaderNames_;
    std::map<unsigned, std::vector<unsigned>> programShaders_;
    std::map<unsigned, bool> fragmentShaders_;
    std::map<std::string, DrawTally> frame_;
};

} // namespace frostova
