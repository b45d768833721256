// Demo wiring: every widget reports to the status line; list rows are built from the row template and pooled.
#include "engine/ui/DemoWindow.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateContext.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LoopList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

// Wires a window from its template: Read links the named widgets and adds listeners that report to
// the status line, and Start then hands the list two callbacks, one providing rows and one taking
// them back. Released rows wait in a pool, and a new row is built only when the pool has none to
// give. A row's click listener is added once, when it is built, and so has to serve whatever index
// the row shows later.
LK_REGISTER_COMPONENT(DemoWindow);

namespace {
std::string LabelOf(GameObject* go) {
    if (Text* t = go ? go->GetComponentInChildren<Text>() : nullptr) return t->text();
    return go ? go->name() : "";
}
}  // namespace

// The text is remembered even when there is no status label to show it.
void DemoWindow::SetStatus(const std::string& text) {
    lastStatus_ = text;
    if (Text* t = status_.get()) t->setText(text);
}

std::string DemoWindow::RowText(int index) const {
    std::string s = rowFormat, n = std::to_string(index + 1);
    // Replaces every placeholder with the one-based number: index 4 turns "Row {0}" into "Row 5".
    // The loop ends because the inserted digits can't form a new placeholder.
    for (size_t p; (p = s.find("{0}")) != std::string::npos;) s.replace(p, 3, n);
    return s;
}

GameObject* DemoWindow::ProvideRow(LoopList& list, int index) {
    GameObject* row = nullptr;
    // Pooled entries whose object is gone read as null; they are dropped until a live row turns up
    // or the pool is empty.
    while (!pool_.empty() && !row) {
        row = pool_.back().get();
        pool_.pop_back();
    }
    if (!row) {
        if (!row_) return nullptr;
        ScrollRect* scroll = list.gameObject()->GetComponent<ScrollRect>();
        // New rows are parented to the scroll content, so without it there is nowhere to build
        // one.
        if (!scroll || !scroll->content) return nullptr;
        row = scroll->content->AddChild(Resources::BuildTree(*row_));
        Ref<GameObject> self = row;
        Ref<LoopList> listRef = &list;
        Ref<DemoWindow> window = this;
        if (auto* b = row->GetComponent<Button>())
            b->onClick.Add([window, self, listRef] {
                // The listener may outlive any of these three, so each Ref is checked before use.
                if (!window || !listRef || !self) return;
                // Looks the index up at click time, since a pooled row may have moved to another
                // index since it was built.
                for (int i : listRef->ShownIndices())
                    if (listRef->ShownItem(i) == self.get()) window->SetStatus(window->RowText(i));
            });
    }
    // Runs for reused rows too, which still carry the text of their previous index.
    if (GameObject* label = row->FindChild("Label"))
        if (Text* t = label->GetComponent<Text>()) t->setText(RowText(index));
    return row;
}

void DemoWindow::Start() {
    if (LoopList* list = list_.get())
        list->InitListView(
            rowCount, [this](LoopList& l, int i) { return ProvideRow(l, i); },
            [this](LoopList&, GameObject* row, int) {
                // Hidden before pooling, so a released row doesn't stay visible in the content
                // while it waits.
                row->SetActive(false);
                pool_.push_back(row);
            });
}

void DemoWindow::Read(const Json& f, TemplateContext& ctx) {
    if (f.contains("rowCount")) rowCount = f["rowCount"].get<int>();
    if (f.contains("rowFormat")) rowFormat = f["rowFormat"].get<std::string>();
    // Kept as a template rather than built here, because ProvideRow builds from it repeatedly.
    if (f.contains("row") && f["row"].is_object()) row_ = std::make_shared<Template>("DemoWindow/row", f["row"]);
    if (f.contains("status"))
        ctx.Link(f["status"].get<std::string>(), [this](GameObject* go) { status_ = go ? go->GetComponent<Text>() : nullptr; });
    if (f.contains("list"))
        ctx.Link(f["list"].get<std::string>(), [this](GameObject* go) { list_ = go ? go->GetComponent<LoopList>() : nullptr; });
    // The widgets outlive nothing here, but their listeners still hold the window by Ref.
    Ref<DemoWindow> self = this;
    auto status = [self](const std::string& s) {
        if (self) self->SetStatus(s);
    };
    ctx.LinkList(f.value("buttons", Json::array()), [status](std::vector<GameObject*> gos) {
        for (GameObject* go : gos)
            if (Button* b = go ? go->GetComponent<Button>() : nullptr) {
                // The label is copied when the listener is added, so later changes to the button's
                // text don't reach the message.
                std::string label = LabelOf(go);
                b->onClick.Add([status, label] { status("点击 Clicked: " + label); });
            }
    });
    ctx.LinkList(f.value("toggles", Json::array()), [status](std::vector<GameObject*> gos) {
        for (GameObject* go : gos)
            if (Toggle* t = go ? go->GetComponent<Toggle>() : nullptr) {
                std::string label = LabelOf(go);
                t->onValueChanged.Add([status, label](bool on) { status(label + (on ? ": 开 on" : ": 关 off")); });
            }
    });
    if (f.contains("input"))
        ctx.Link(f["input"].get<std::string>(), [status](GameObject* go) {
            if (InputField* in = go ? go->GetComponent<InputField>() : nullptr)
                in->onEndEdit.Add([status](const std::string& v) { status("你好 Hello, " + v); });
        });
    if (f.contains("close"))
        ctx.Link(f["close"].get<std::string>(), [](GameObject* go) {
            if (Button* b = go ? go->GetComponent<Button>() : nullptr)
                b->onClick.Add([] {
                    if (Engine* e = Engine::Current()) e->RequestQuit();
                });
        });
}

}  // namespace engine
