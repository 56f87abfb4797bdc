#pragma once
// Where a frame's fragments go: counts the samples of every draw call by shader and target, through
// the GL entry points of libepoxy (which the bench swaps for counting ones while it is alive). Every
// draw then waits for its count, so frame times measured meanwhile mean nothing.

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace frostova {

class DrawCounter {
public:
    DrawCounter(); // before the GL context exists, so every shader is seen
    ~DrawCounter();
    DrawCounter(const DrawCounter&) = delete;
    DrawCounter& operator=(const DrawCounter&) = delete;

    // The fragments counted since the previous call, by "shader on target".
    std::map<std::string, double> TakeFrame();

    // Called from the swapped entry points.
    void NoteSource(unsigned shader, const std::string& source);
    void NoteAttach(unsigned program, unsigned shader);
    void BeforeDraw();
    void AfterDraw();

private:
    std::string Label() const;

    unsigned query_ = 0;
    std::map<unsigned, std::string> shaderNames_;
    std::map<unsigned, std::vector<unsigned>> programShaders_;
    std::map<unsigned, bool> fragmentShaders_;
    std::map<std::string, double> frame_;
};

} // namespace frostova
