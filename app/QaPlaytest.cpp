// QA rows for looking over finished screens: whether a label's text fits its box.
#include <string>

#include "QaCommands.h"
#include "QaConsole.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace {

std::string Fits(QaConsole&, const QaConsole::Args& a, std::string& error) {
    if (a.size() != 1) {
        error = "usage: fits PATH";
        return {};
    }
    engine::GameObject* go = QaCommands::FindPath(a[0]);
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    if (!text) {
        error = "no text at '" + a[0] + "'";
        return {};
    }
    // Half a unit of slack: the layout's widths are fractional.
    const engine::Vec2 box = go->rect().Size();
    const bool fits = text->wrap ? text->PreferredHeight() <= box.y + 0.5f : text->PreferredWidth() <= box.x + 0.5f;
    return fits ? "true" : "false";
}

const bool registered = [] {
    QaConsole::AddExpression("fits", "fits PATH",
                             "true when the label's text fits its box at the size it is drawn, else false", Fits);
    return true;
}();

}  // namespace
