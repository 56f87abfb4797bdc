#include "game/setup/Script.h"

#include "game/setup/FlowEventWatch.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace frostova {

namespace {

struct Token {
    std::string text;
    std::size_t begin; // offset in the line's code (its leading blanks trimmed)
};

// Thrown inside the parser only; Parse turns it into a ScriptError for the line.
struct LineError {
    std::string message;
};

std::string_view Trim(std::string_view s) {
    std::size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// Cuts the comment off (a `#` outside double quotes) and splits on blanks; quotes group words.
std::vector<Token> Tokenize(std::string_view line, std::string_view& code) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            std::size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) throw LineError{"unterminated quote"};
            tokens.push_back({std::string(line.substr(i + 1, close - i - 1)), i});
            i = close + 1;
        } else {
            std::size_t end = line.find_first_of(" \t\r#\"", i);
            if (end == std::string_view::npos) end = line.size();
            tokens.push_back({std::string(line.substr(i, end - i)), i});
            i = end;
        }
    }
    code = Trim(line.substr(0, i));
    // Offsets count from the trimmed code, which the rest-of-line readers cut from.
    std::size_t lead = code.empty() ? 0 : std::size_t(code.data() - line.data());
    for (Token& token : tokens)
        token.begin -= lead;
    return tokens;
}

std::optional<float> ToFloat(const std::string& s) {
    float value = 0.0f;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be used up, so 1.5s is refused; from_chars also reads inf and nan, which
    // the finite test turns away.
    if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> ToInt(const std::string& s) {
    int value = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // 3.5 stops at the point and a number too big for an int sets the error, so both give nothing.
    if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// Reads one line's tokens after the step word; every reader names the step in its message.
class Line {
public:
    // tokens must hold at least the step word, or Size would wrap round; ParseLine returns early
    // on an empty line.
    Line(std::vector<Token> tokens, std::string usage)
        : tokens_(std::move(tokens)), usage_(std::move(usage)) {}

    std::size_t Size() const { return tokens_.size() - 1; }
    // Counts from the word after the step: in tap Slot 2, Word(0) is Slot, Word(1) is 2 and Size
    // is 2.
    const std::string& Word(std::size_t i) const { return tokens_.at(i + 1).text; }
    std::size_t Begin(std::size_t i) const { return tokens_.at(i + 1).begin; }
    const std::string& Step() const { return tokens_.front().text; }

    void Expect(std::size_t count) const {
        if (Size() != count) Usage();
    }
    [[noreturn]] void Usage() const { throw LineError{fmt::format("{}: expected \"{}\"", Step(), usage_)}; }
    [[noreturn]] void Bad(const std::string& message) const {
        throw LineError{fmt::format("{}: {}", Step(), message)};
    }

    float Number(std::size_t i) const {
        auto value = ToFloat(Word(i));
        if (!value) Bad(fmt::format("\"{}\" is not a number", Word(i)));
        return *value;
    }
    float Seconds(std::size_t i) const {
        auto value = ToFloat(Word(i));
        if (!value) Bad(fmt::format("\"{}\" is not a number of seconds", Word(i)));
        if (*value < 0.0f) Bad(fmt::format("seconds must not be negative, got {}", Word(i)));
        return *value;
    }
    int WholeNumber(std::size_t i) const {
        auto value = ToInt(Word(i));
        if (!value || *value < 0) Bad(fmt::format("\"{}\" is not a whole number of 0 or more", Word(i)));
        return *value;
    }
    bool IsNumber(std::size_t i) const { return ToFloat(Word(i)).has_value(); }

private:
    std::vector<Token> tokens_;
    std::string usage_;
};

// `... timeout SECONDS` after `fixed` words.
float Timeout(const Line& line, std::size_t fixed) {
    // For wait-for scene Gameplay timeout 10, fixed is 2: word 2 must be timeout and word 3 is
    // read as the 10 seconds.
    if (line.Size() == fixed) return Script::kDefaultTimeout;
    if (line.Size() != fixed + 2 || line.Word(fixed) != "timeout") line.Usage();
    return line.Seconds(fixed + 1);
}

void ParseWaitFor(const Line& line, ScriptStep& step) {
    if (line.Size() < 2) line.Usage();
    const std::string& what = line.Word(0);
    if (what == "scene")
        step.kind = ScriptStep::Kind::WaitForScene;
    else if (what == "widget")
        step.kind = ScriptStep::Kind::WaitForWidget;
    else if (what == "event")
        step.kind = ScriptStep::Kind::WaitForEvent;
    else
        line.Bad(fmt::format("expected scene, widget or event, got \"{}\"", what));
    // Of the three kinds only event names are checked while parsing; a misspelt scene or widget
    // shows up in play, as a timeout.
    step.name = line.Word(1);
    if (step.kind == ScriptStep::Kind::WaitForEvent && !FlowEventWatch::IsKnown(step.name))
        line.Bad(fmt::format("unknown event \"{}\"", step.name));
    step.timeout = Timeout(line, 2);
}

void ParseTap(const Line& line, ScriptStep& step) {
    // The first word decides: tap 100 200 is a point, while tap Slot 2 is the widget Slot with
    // index 2. A widget whose name reads as a number can't be tapped by name, even in quotes,
    // since tokens drop them.
    if (line.Size() == 2 && line.IsNumber(0)) {
        step.kind = ScriptStep::Kind::TapAt;
        step.point = {line.Number(0), line.Number(1)};
        return;
    }
    if (line.Size() < 1 || line.Size() > 2 || line.IsNumber(0)) line.Usage();
    step.kind = ScriptStep::Kind::Tap;
    step.name = line.Word(0);
    if (line.Size() == 2) step.index = line.WholeNumber(1);
}

void ParseExpect(const Line& line, std::string_view code, ScriptStep& step) {
    if (line.Size() < 2) line.Usage();
    const std::string& what = line.Word(0);
    if (what == "pref") {
        line.Expect(3);
        step.kind = ScriptStep::Kind::ExpectPref;
        step.name = line.Word(1);
        // Kept as text, since the kind of value the preference holds is known only when the step
        // runs.
        step.value = line.Word(2);
    } else if (what == "file") {
        line.Expect(2);
        step.kind = ScriptStep::Kind::ExpectFile;
        step.name = line.Word(1);
    } else if (what == "log") {
        step.kind = ScriptStep::Kind::ExpectLog;
        // The rest of the line, so the text needs no quotes unless it holds a `#`.
        step.name = line.Size() == 2 ? line.Word(1) : std::string(Trim(code.substr(line.Begin(1))));
    } else if (what == "widget") {
        line.Expect(3);
        step.kind = ScriptStep::Kind::ExpectWidget;
        step.name = line.Word(1);
        const std::string& state = line.Word(2);
        if (state != "shown" && state != "hidden")
            line.Bad(fmt::format("expected shown or hidden, got \"{}\"", state));
        step.shown = state == "shown";
    } else {
        line.Bad(fmt::format("expected pref, file, log or widget, got \"{}\"", what));
    }
}

const char* UsageOf(const std::string& word) {
    // A step needs an entry here and a branch in ParseLine: a word listed here without its own
    // branch would reach the last else and be read as quit. The tap entry carries inner quotes
    // because Usage puts quotes round the whole text.
    static const std::pair<const char*, const char*> usages[] = {
        {"wait", "wait SECONDS"},
        {"wait-frames", "wait-frames N"},
        {"wait-for", "wait-for scene|widget|event NAME [timeout SECONDS]"},
        {"tap", "tap NAME [INDEX]\" or \"tap X Y"},
        {"press", "press X Y"},
        {"release", "release"},
        {"drag", "drag NAME DX DY SECONDS"},
        {"hold", "hold NAME SECONDS"},
        {"expect", "expect pref KEY VALUE | file GLOB | log TEXT | widget NAME shown|hidden"},
        {"screenshot", "screenshot PATH"},
        {"quit", "quit"},
    };
    for (auto [name, usage] : usages)
        if (word == name) return usage;
    return nullptr;
}

ScriptStep ParseLine(std::string_view text, int number, bool& empty) {
    std::string_view code;
    std::vector<Token> tokens = Tokenize(text, code);
    empty = tokens.empty();
    ScriptStep step;
    if (empty) return step;
    step.line = number;
    step.text = std::string(code);
    const std::string& word = tokens.front().text;
    const char* usage = UsageOf(word);
    if (!usage) throw LineError{fmt::format("unknown step \"{}\"", word)};
    // word still refers to its token after the move: moving a vector hands over its elements in
    // place, so the reference stays good while line lives.
    Line line(std::move(tokens), usage);
    using Kind = ScriptStep::Kind;
    if (word == "wait") {
        line.Expect(1);
        step.kind = Kind::Wait;
        step.seconds = line.Seconds(0);
    } else if (word == "wait-frames") {
        line.Expect(1);
        step.kind = Kind::WaitFrames;
        step.frames = line.WholeNumber(0);
    } else if (word == "wait-for") {
        ParseWaitFor(line, step);
    } else if (word == "tap") {
        ParseTap(line, step);
    } else if (word == "press") {
        line.Expect(2);
        step.kind = Kind::Press;
        step.point = {line.Number(0), line.Number(1)};
    } else if (word == "release") {
        line.Expect(0);
        step.kind = Kind::Release;
    } else if (word == "drag") {
        line.Expect(4);
        step.kind = Kind::Drag;
        step.name = line.Word(0);
        step.point = {line.Number(1), line.Number(2)};
        step.seconds = line.Seconds(3);
    } else if (word == "hold") {
        line.Expect(2);
        step.kind = Kind::Hold;
        step.name = line.Word(0);
        step.seconds = line.Seconds(1);
    } else if (word == "expect") {
        ParseExpect(line, code, step);
    } else if (word == "screenshot") {
        line.Expect(1);
        step.kind = Kind::Screenshot;
        step.name = line.Word(0);
    } else {
        line.Expect(0);
        step.kind = Kind::Quit;
    }
    return step;
}

} // namespace

// Gives play.txt:12: message for a line, and play.txt: message when line is 0.
std::string ScriptError::What() const {
    return line > 0 ? fmt::format("{}:{}: {}", file, line, message) : fmt::format("{}: {}", file, message);
}

std::variant<Script, ScriptError> Script::Parse(std::string_view text, std::string fileName) {
    Script script;
    script.fileName_ = std::move(fileName);
    int number = 0;
    while (!text.empty()) {
        // With no newline left, end is npos and substr takes the rest, so a last line without one
        // is still read; a closing newline adds no extra line.
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        try {
            bool empty = false;
            ScriptStep step = ParseLine(line, number, empty);
            // Blank and comment lines are counted but not stored, so step.line matches the file.
            if (!empty) script.steps_.push_back(std::move(step));
        } catch (const LineError& e) {
            return ScriptError{script.fileName_, number, e.message};
        }
    }
    return script;
}

std::variant<Script, ScriptError> Script::Load(const std::filesystem::path& file) {
    // Binary mode leaves line endings as they are; Tokenize treats the carriage return of a CRLF
    // file as a blank.
    std::ifstream in(file, std::ios::binary);
    if (!in) return ScriptError{file.string(), 0, "cannot be read"};
    std::ostringstream text;
    text << in.rdbuf();
    // Steps own copies of their text, so the temporary string may go once Parse returns.
    return Parse(text.str(), file.string());
}

} // namespace frostova
