/*
 * Turns the text of a script into a flat list of steps. Each line is split into words and becomes
 * one step, except that an include line is replaced on the spot by the steps of the file it names.
 * Reading a file and reading its lines call each other for this, passing on a depth that stops
 * endless nesting. A failure ends the whole load.
 */
#include "playtest/script/Script.h"

#include <fmt/format.h>

#include <fstream>
#include <iostream>

namespace Playtest {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Blanks = " \t\r";
// The first script has depth 0, so 16 includes may nest; the 17th fails, which also stops a file
// that includes itself.
constexpr int DeepestInclude = 16;

std::string TakeQuoted(std::string_view& rest) {
    std::string text;
    // Starts at 1 because the opening quote is at 0. A backslash at the very end of the line
    // escapes nothing, and the text then has no end.
    for (std::size_t at = 1; at < rest.size(); ++at) {
        if (rest[at] == '"') {
            rest.remove_prefix(at + 1);
            return text;
        }
        if (rest[at] == '\\' && at + 1 < rest.size())
            text += rest[++at] == 'n' ? '\n' : rest[at];
        else
            text += rest[at];
    }
    throw Failure("a quoted text has no end");
}

std::string TakeWord(std::string_view& rest) {
    std::string word{rest.substr(0, rest.find_first_of(Blanks))};
    rest.remove_prefix(word.size());
    return word;
}

std::vector<Argument> SplitLine(std::string_view rest) {
    std::vector<Argument> words;
    for (;;) {
        rest.remove_prefix(std::min(rest.find_first_not_of(Blanks), rest.size()));
        if (rest.empty())
            return words;
        const bool isQuoted = rest.starts_with('"');
        std::string text = isQuoted ? TakeQuoted(rest) : TakeWord(rest);
        // Later words may begin with #: `press #3` has the argument #3, while `press # 3` has
        // none.
        if (!isQuoted && (text == "#" || (words.empty() && text.starts_with('#'))))
            return words;
        words.push_back({std::move(text), isQuoted});
    }
}

void AppendFile(Script& script, const fs::path& path, int depth);

void AppendLines(Script& script, std::istream& lines, const fs::path& path, int depth) {
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        std::string place = fmt::format("{}:{}", path.string(), ++number);
        try {
            const std::vector<Argument> words = SplitLine(line);
            if (words.empty())
                continue;
            if (words[0].text != "include")
                script.push_back({std::move(place), words[0].text, {words.begin() + 1, words.end()}});
            else if (words.size() == 2)
                AppendFile(script, (path.parent_path() / words[1].text).lexically_normal(), depth + 1);
            else
                throw Failure("usage: include FILE");
        } catch (const Failure& failure) {
            // Each including file puts its own place in front, as in "a:3: b:7: a quoted text has
            // no end".
            throw Failure(fmt::format("{}:{}: {}", path.string(), number, failure.what()));
        }
    }
}

void AppendFile(Script& script, const fs::path& path, int depth) {
    if (depth > DeepestInclude)
        throw Failure("scripts include each other without end");
    std::ifstream file{path};
    if (!file || fs::is_directory(path))
        throw Failure(fmt::format("cannot read the script {}", path.string()));
    AppendLines(script, file, path, depth);
}

} // namespace

Script LoadScript(const fs::path& path) {
    Script script;
    if (path == "-")
        AppendLines(script, std::cin, "stdin", 0);
    else
        AppendFile(script, path, 0);
    return script;
}

} // namespace Playtest
