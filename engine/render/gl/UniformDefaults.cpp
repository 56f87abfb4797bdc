/*
 * Walks the declarations in one pass, copying the text between them unchanged and writing each
 * matched one back without its value, while a second regex reads the numbers.
 */
#include "engine/render/gl/UniformDefaults.h"

#include <regex>

namespace fe::gl {

namespace {

// "vec4(1.0, 0.5, 0.5, 1.0)", "vec3(1.0)" or "0.75" as `components` floats.
std::vector<float> Values(const std::string& text, std::size_t components) {
    static const std::regex number(R"([-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)");
    std::string inside = text;
    // Starts after the parenthesis, or the digit in "vec4" would be read as a value.
    if (auto open = text.find('('); open != std::string::npos) inside = text.substr(open + 1);
    std::vector<float> values;
    for (std::sregex_iterator it(inside.begin(), inside.end(), number), end; it != end; ++it)
        values.push_back(std::stof(it->str()));
    // One number fills every component: "vec3(0.5)" becomes 0.5, 0.5, 0.5.
    if (values.size() == 1) values.resize(components, values[0]);
    return values;
}

} // namespace

std::string UniformDefaults::Strip(const std::string& source, std::vector<UniformDefault>& defaults) {
    static const std::regex declaration(R"(uniform\s+(float|vec([234]))\s+(\w+)\s*=\s*([^;]+);)");
    std::string out;
    auto last = source.cbegin();
    for (std::sregex_iterator it(source.begin(), source.end(), declaration), end; it != end; ++it) {
        const auto& m = *it;
        // Group 2 is the digit of vecN; a plain float leaves it unmatched.
        std::size_t components = m[2].matched ? static_cast<std::size_t>(std::stoi(m[2].str())) : 1;
        auto values = Values(m[4].str(), components);
        out.append(last, m[0].first);
        out += "uniform " + m[1].str() + " " + m[3].str() + ";";
        last = m[0].second;
        // Only a matching count is recorded, so each entry has one value per component.
        if (values.size() == components) defaults.push_back({m[3].str(), std::move(values)});
    }
    out.append(last, source.cend());
    return out;
}

} // namespace fe::gl
