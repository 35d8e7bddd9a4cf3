/*
 * Turns one line of text into at most one line of JSON. Handle skips blanks, measures the nesting,
 * parses, and gives the result to Dispatch, which checks the command and its fields against the
 * table before running it. Trouble travels as exceptions: a CommandError carries text meant for
 * the reader, and Handle turns it, like other standard exceptions, into an error answer. A Session
 * lasts for one line; only its quit flag is carried over into the driver.
 */
#include <algorithm>
#include <string>

#include "engine/automation/automation.h"
#include "engine/automation/commands.h"

namespace engine {
namespace {

// The outermost object counts as level 1, so 16 levels pass and 17 are refused.
constexpr int kDeepestNesting = 16;

std::string ListOfCommands() {
    std::string list;
    for (const CommandSpec& command : Commands())
        list += (list.empty() ? "" : ", ") + std::string(command.name);
    return list;
}

bool TakesField(const CommandSpec& command, std::string_view field) {
    // Compares whole words: in "id phase x y" the field "phase" matches, "ph" does not. When no
    // space is left, the npos length makes substr take the last word.
    std::string_view rest = command.fields;
    while (!rest.empty()) {
        const std::size_t space = rest.find(' ');
        if (rest.substr(0, space) == field) return true;
        rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
    }
    return false;
}

std::string FieldsOf(const CommandSpec& command) {
    return command.fields.empty() ? "no fields besides \"cmd\""
                                  : "\"" + std::string(command.fields) + "\"";
}

// The parser's own words without its exception prefix ("[json.exception.parse_error.101] ").
std::string ParserMessage(const nlohmann::json::exception& error) {
    const std::string what = error.what();
    const std::size_t end = what.find("] ");
    return end == std::string::npos ? what : what.substr(end + 2);
}

// How deep the line's arrays and objects nest, counted without parsing, so that a line built to
// nest a million deep is refused before anything walks it recursively.
int NestingDepth(std::string_view line) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // Brackets inside a string do not count. A backslash skips the character after it, so an
        // escaped quote does not end the string.
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            // Stray closing brackets can push the count below zero and hide later depth, but the
            // parser stops at the first of them and never reaches what follows.
            --depth;
        }
    }
    return deepest;
}

Answer Dispatch(Session& session, const nlohmann::json& line) {
    if (!line.is_object())
        throw CommandError("a command is a JSON object such as {\"cmd\":\"frames\",\"n\":1}, not " +
                           Excerpt(line));
    const auto cmd = line.find("cmd");
    if (cmd == line.end())
        throw CommandError("the command has no \"cmd\" field (commands: " + ListOfCommands() + ")");
    if (!cmd->is_string()) throw CommandError("\"cmd\" must be a string, not " + Excerpt(*cmd));
    const std::string& name = cmd->get_ref<const std::string&>();
    const CommandSpec* command = FindCommand(name);
    if (!command)
        throw CommandError("unknown command \"" + name + "\" (commands: " + ListOfCommands() + ")");
    // Checked before the command runs, so a misspelt field changes nothing in the game:
    // {"cmd":"frames","count":5} is refused and no frame runs.
    for (const auto& [field, value] : line.items()) {
        if (field != "cmd" && !TakesField(*command, field))
            throw CommandError(name + " does not take \"" + field + "\" (it takes " +
                               FieldsOf(*command) + ")");
    }
    Answer answer = Answer::object();
    answer["ok"] = true;
    // If the command throws, the half-filled answer is dropped and Handle builds an error line
    // afresh; whatever the command had already done to the game remains.
    command->run(session, Request(name, line), answer);
    return answer;
}

std::string Dump(const Answer& answer) {
    // Strings from outside (a hand-edited save) may not be UTF-8; they must not end the driver.
    return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string ErrorLine(const std::string& message) {
    Answer answer = Answer::object();
    answer["ok"] = false;
    answer["error"] = message;
    return Dump(answer);
}

AutomationDriver::AutomationDriver(Application& app) : app_(app) {}

bool AutomationDriver::Finished() const {
    return quitAnswered_ || app_.QuitRequested();
}

std::optional<std::string> AutomationDriver::Handle(std::string_view line) {
    if (line.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
    Session session{app_};
    try {
        if (NestingDepth(line) > kDeepestNesting)
            throw CommandError("the line nests deeper than " + std::to_string(kDeepestNesting) +
                               " levels; no command does");
        // Declared outside the inner try, so that only errors of parsing are worded as the line's
        // fault; those raised in Dispatch go to the outer handlers.
        nlohmann::json parsed;
        try {
            parsed = nlohmann::json::parse(line);
        } catch (const nlohmann::json::parse_error& error) {
            throw CommandError("the line is not JSON: " + ParserMessage(error));
        } catch (const nlohmann::json::exception& error) {
            // Reached by errors the library does not class as parse errors, such as the number
            // 1e999, which is too large for a double. The handler for parse_error has to come
            // first, being the more specific type.
            throw CommandError("the line cannot be read: " + ParserMessage(error));
        }
        const std::string answer = Dump(Dispatch(session, parsed));
        // Comes after the answer has been built, so a quit that fails does not end the run. The
        // flag is only ever raised, and later lines cannot clear it.
        quitAnswered_ = quitAnswered_ || session.quitAnswered;
        return answer;
    } catch (const CommandError& error) {
        // The message goes out unchanged, while the handler below puts "the driver failed: "
        // before its text, so a tester can tell a refused command from an unexpected error.
        return ErrorLine(error.what());
    } catch (const std::exception& error) {
        // Not a fault of the line's; still the driver answers and goes on.
        return ErrorLine(std::string("the driver failed: ") + error.what());
    }
}

}  // namespace engine
