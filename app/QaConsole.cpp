// Script reading, word splitting, the command and expression tables, and expect.
#include "QaConsole.h"

#include <cstdio>
#include <fstream>

#include "AppSession.h"

// Turns lines of text into calls through two name tables, one for commands and one for
// expressions. RunFile reads a script and hands each line to ExecuteLine, which cuts it into words
// with Split, looks up the first and passes the rest to the command. Commands that need a value
// call Evaluate, which does the same lookup for expressions. An empty result means success, and
// RunFile stops at the first error text. Both tables are created on first use, so other source
// files can add rows while the program starts.
std::map<std::string, QaConsole::Command>& QaConsole::Commands() {
    static std::map<std::string, Command> table;
    return table;
}

std::map<std::string, QaConsole::Expression>& QaConsole::Expressions() {
    static std::map<std::string, Expression> table;
    return table;
}

// Assigns the row, so a second command of the same name replaces the first.
void QaConsole::AddCommand(const std::string& name, std::string usage, std::string help, CommandFn run) {
    Commands()[name] = {std::move(usage), std::move(help), std::move(run)};
}

void QaConsole::AddExpression(const std::string& name, std::string usage, std::string help, ExpressionFn eval) {
    Expressions()[name] = {std::move(usage), std::move(help), std::move(eval)};
}

// Log capture begins with the console, so log-expect searches only lines logged from then on. out
// can be replaced to send the output elsewhere.
QaConsole::QaConsole(AppSession& app) : app_(app), log_(std::make_unique<engine::LogCapture>()) {
    out = [](const std::string& s) {
        std::fputs((s + "\n").c_str(), stdout);
        std::fflush(stdout);
    };
}

QaConsole::~QaConsole() = default;

std::optional<QaConsole::Args> QaConsole::Split(const std::string& line, std::string& error) {
    Args words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        std::string word;
        if (line[i] == '#') break;  // an unquoted word starting with # begins a comment
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                // Inside quotes a backslash takes the next character as it is: \" gives a quote
                // and \n a plain n.
                if (c == '\\' && i < line.size()) {
                    word += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    word += c;
                }
            }
            if (!closed) {
                error = "a quote is not closed";
                return std::nullopt;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
        }
        // A closing quote ends the word, so "a"b gives two words.
        words.push_back(std::move(word));
    }
    return words;
}

std::string QaConsole::Evaluate(const Args& words, std::string& error) {
    if (words.empty()) {
        error = "an expression is missing";
        return {};
    }
    auto it = Expressions().find(words[0]);
    if (it == Expressions().end()) {
        error = "unknown expression '" + words[0] + "'";
        return {};
    }
    return it->second.eval(*this, Args(words.begin() + 1, words.end()), error);
}

std::string QaConsole::ExecuteLine(const std::string& raw) {
    std::string line = raw;
    // getline leaves the carriage return of a Windows line ending, which would stick to the last
    // word.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') return {};
    std::string error;
    auto words = Split(line, error);
    if (!words) return error;
    if (words->empty()) return {};
    auto it = Commands().find((*words)[0]);
    if (it == Commands().end()) return "unknown command '" + (*words)[0] + "'";
    // An exception becomes error text, so RunFile can still report the script line.
    try {
        return it->second.run(*this, Args(words->begin() + 1, words->end()));
    } catch (const std::exception& e) {
        return std::string("failed: ") + e.what();
    }
}

namespace {

// Lines the game writes at error level on purpose, as progress notes: the ad manager's creation, the start
// after verification, the host's remote switches, the identity and channel services' addresses and answers.
constexpr std::string_view kErrorLevelNotices[] = {
    "创建广告SDK", "实名认证后的各种初始化", "云控", "aliyun请求地址：", "aliyun返回：", "aliyun验证返回-错误ID:",
    "斑鸠请求地址：", "斑鸠SDK-", "获取主包渠道号：",
};

// A line that holds a command (not blank, not only a comment).
bool IsCommandLine(const std::string& line) {
    size_t first = line.find_first_not_of(" \t\r");
    return first != std::string::npos && line[first] != '#';
}

// The first word of a command line.
std::string CommandWord(const std::string& line) {
    size_t first = line.find_first_not_of(" \t");
    size_t end = line.find_first_of(" \t\r#", first);
    return line.substr(first, end == std::string::npos ? std::string::npos : end - first);
}

}  // namespace

std::optional<std::string> QaConsole::UncheckedError() const {
    const auto& lines = log_->lines();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].level != engine::LogLevel::Error || checkedLog_.count(i)) continue;
        bool notice = false;
        for (std::string_view n : kErrorLevelNotices) notice = notice || lines[i].text.rfind(n, 0) == 0;
        if (!notice) return lines[i].text;
    }
    return std::nullopt;
}

int QaConsole::RunFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read the script\n", path.c_str());
        return 1;
    }
    std::string line;
    int number = 0;
    // The line during which the game quit by itself (a language switch, a start-up failure), or 0.
    int quitAt = 0;
    std::string quitLine;
    while (!quit_ && std::getline(in, line)) {
        ++number;
        if (quitAt) {
            if (!IsCommandLine(line)) continue;
            // A script that means the game to quit says so on the next line: `quit` ends it, `restart`
            // starts the game again. Anything else would not run, so the script fails there.
            std::string word = CommandWord(line);
            if (word != "quit" && word != "restart") {
                std::fprintf(stderr, "%s:%d: %s\n  -> not run: the game quit during line %d (%s); a script that "
                             "means it to quit says `quit` or `restart` next\n",
                             path.c_str(), number, line.c_str(), quitAt, quitLine.c_str());
                return 1;
            }
            quitAt = 0;
        }
        std::string error = ExecuteLine(line);
        if (!error.empty()) {
            std::fprintf(stderr, "%s:%d: %s\n  -> %s\n", path.c_str(), number, line.c_str(), error.c_str());
            return 1;
        }
        if (app_.quitRequested() && !quit_) {
            quitAt = number;
            quitLine = line;
        }
    }
    // `quit` ends the script: a line after it would never run.
    for (int after = number; quit_ && std::getline(in, line);) {
        ++after;
        if (!IsCommandLine(line)) continue;
        std::fprintf(stderr, "%s:%d: %s\n  -> not run: the script quit at line %d\n", path.c_str(), after,
                     line.c_str(), number);
        return 1;
    }
    if (quitAt) {
        std::fprintf(stderr, "%s:%d: %s\n  -> the game quit here and the script does not say it should (end it "
                     "with `quit`)\n", path.c_str(), quitAt, quitLine.c_str());
        return 1;
    }
    // An error the game logged is a fault unless the script looked for it.
    if (auto error = UncheckedError()) {
        std::fprintf(stderr, "%s: the game logged an error that no line checks (log-expect it if it is meant):\n  %s\n",
                     path.c_str(), error->c_str());
        return 1;
    }
    std::fprintf(stdout, "%s: %d lines, every expect held\n", path.c_str(), number);
    return 0;
}
