// The QA console's built-in expressions (coins, money, now, pref, text, active, window ...).
#pragma once

class QaExpressions {
public:
    // Adds the built-in rows to QaConsole's expression table (done once, at program start).
    static void Register();
};
