// The QA script console: runs commands one a line against a running game and checks expectations.
// Commands and expressions are rows of two tables; any part of the app registers its own rows
// (QaConsole::AddCommand / AddExpression, usually from a static initialiser). Grammar: docs/qa-console.md.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"

class AppSession;

class QaConsole {
public:
    using Args = std::vector<std::string>;
    // A command's result: empty when it worked, else why it failed (the script stops there).
    using CommandFn = std::function<std::string(QaConsole&, const Args&)>;
    // An expression's value as text; a failure sets `error`.
    using ExpressionFn = std::function<std::string(QaConsole&, const Args&, std::string& error)>;

    struct Command {
        std::string usage;
        std::string help;
        CommandFn run;
    };
    struct Expression {
        std::string usage;
        std::string help;
        ExpressionFn eval;
    };

    static std::map<std::string, Command>& Commands();
    static std::map<std::string, Expression>& Expressions();
    // A later row under the same name replaces the earlier one (a part that lands replaces its stand-in).
    static void AddCommand(const std::string& name, std::string usage, std::string help, CommandFn run);
    static void AddExpression(const std::string& name, std::string usage, std::string help, ExpressionFn eval);

    explicit QaConsole(AppSession& app);
    ~QaConsole();

    // Runs a script file; returns the exit code (0 all good, 1 a failed line) and writes what failed.
    int RunFile(const std::string& path);
    // Runs one line (testers' console); empty when it worked, else the failure.
    std::string ExecuteLine(const std::string& line);
    // Splits a line into words; "double quotes" keep blanks, \" and \\ inside them escape; an unquoted word
    // starting with # begins a comment.
    static std::optional<Args> Split(const std::string& line, std::string& error);

    std::string Evaluate(const Args& words, std::string& error);
    AppSession& app() { return app_; }
    bool quitRequested() const { return quit_; }
    void RequestQuit() { quit_ = true; }
    // Log lines, and where the next log-expect starts looking (just after the line the last one matched).
    engine::LogCapture& log() { return *log_; }
    size_t logCursor = 0;
    // A log line a script looked at (log-expect, logged): an error line the script checks is one it expects.
    void MarkLogChecked(size_t line) { checkedLog_.insert(line); }
    // The first error line that is neither one of the game's notices at error level nor checked; none when
    // every error line is accounted for.
    std::optional<std::string> UncheckedError() const;
    // Where print writes (stdout unless a test swaps it).
    std::function<void(const std::string&)> out;

private:
    AppSession& app_;
    std::unique_ptr<engine::LogCapture> log_;
    bool quit_ = false;
    std::set<size_t> checkedLog_;
};
